#pragma once
// Which file type an entry belongs to for a gesture.
#include <optional>
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

// The archive type of the file at a drive path by its content (0 for none). The archive
// layer owns the test; the caller hands it in.
using ArchiveTypeTest = int (*)(std::string_view drivePath);

// The key an archive's content gives ("." and the archive type's name, ".J" for a JAR),
// empty when the file at `drivePath` is no archive.
std::string ArchiveKey(std::string_view drivePath, ArchiveTypeTest test);

// The index of the type whose action for `gesture` applies to an entry named `name`
// (a directory when `isDir`) at `drivePath`: with ARCHIVEAUTOCHECK an archive matches by
// its content's key, anything else by the end of its name; types with an empty action
// for the gesture do not count; the last "*!F" (files) or "*!D" (directories) type with
// an action catches the rest. None when no type applies.
std::optional<int> FindFileType(const App& app, std::string_view name, bool isDir,
                                std::string_view drivePath, int gesture, ArchiveTypeTest test);

} // namespace tarvex
