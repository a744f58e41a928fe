#pragma once
// The configuration's repeated sections: file types and user-defined paths.
#include "config/ConfigStream.h"
#include "core/App.h"

namespace tarvex {

// "Filetypes", five lines per type, "End Filetypes".
void FileTypeSection(ConfigStream& stream, App& app);
// Actions 1 to 4 of every type, in table order.
void FileTypeActions(ConfigStream& stream, App& app);
// UseShell 0 to 4 of every type, in table order.
void FileTypeShellFlags(ConfigStream& stream, App& app);
// "Userdefined paths", one line per path, "End userdefined paths".
void UserPathSection(ConfigStream& stream, App& app);
// After loading: "path>label" lines become path and label where the path is sound.
void SplitUserPathLabels(App& app);
// The line a user-defined path is written as.
std::string UserPathLine(const PathEntry& entry);

} // namespace tarvex
