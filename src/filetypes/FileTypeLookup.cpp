/*
 * Maps an entry to the index of its file type for one gesture. For a file, ByKey tries first. With
 * ARCHIVEAUTOCHECK on and an archive recognised by content, it matches only the type whose key
 * equals the archive key. Otherwise it matches the first type whose key ends the name. A type with
 * an empty action for the gesture is never taken. When nothing matches, DefaultType gives the last
 * "*!D" or "*!F" type that has an action.
 */
#include "filetypes/FileTypeLookup.h"

#include <array>

#include "core/TextUtil.h"

namespace tarvex {

namespace {

// Keys by the archive type codes of the content check (1..6).
constexpr std::array<std::string_view, 7> kArchiveKeys = {"",     ".ZIP", ".CAB", ".ARJ",
                                                          ".RAR", ".LHA", ".J"};

bool HasAction(const FileTypeDef& type, int gesture) {
    return !type.Actions[static_cast<size_t>(gesture)].empty();
}

std::optional<int> ByKey(const App& app, std::string_view name, std::string_view archiveKey,
                         int gesture) {
    // The name is upper-cased for the suffix test, e.g. "readme.txt" ends with ".TXT"; types with
    // an empty key never match by name.
    std::string upperName = UpperCase(name);
    const auto& types = app.fileTypes.Types;
    for (size_t t = 0; t < types.size(); ++t) {
        const FileTypeDef& type = types[t];
        bool matches = archiveKey.empty() ? !type.Key.empty() && EndsWithNoCase(upperName, type.Key)
                                          : UpperCase(type.Key) == archiveKey;
        if (matches && HasAction(type, gesture))
            return static_cast<int>(t);
    }
    return std::nullopt;
}

std::optional<int> DefaultType(const App& app, bool isDir, int gesture) {
    std::string_view key = isDir ? "*!D" : "*!F";
    const auto& types = app.fileTypes.Types;
    // The search runs backwards, so the last catch-all type with an action wins.
    for (size_t t = types.size(); t-- > 0;) {
        if (UpperCase(types[t].Key) == key && HasAction(types[t], gesture))
            return static_cast<int>(t);
    }
    return std::nullopt;
}

} // namespace

std::string ArchiveKey(std::string_view drivePath, ArchiveTypeTest test) {
    // Without a test the code is 0; any code outside 1..6 gives an empty key.
    int code = test != nullptr ? test(drivePath) : 0;
    if (code < 1 || code >= static_cast<int>(kArchiveKeys.size()))
        return "";
    return std::string(kArchiveKeys[static_cast<size_t>(code)]);
}

std::optional<int> FindFileType(const App& app, std::string_view name, bool isDir,
                                std::string_view drivePath, int gesture, ArchiveTypeTest test) {
    // The range check comes before any Actions array is indexed.
    if (gesture < 0 || gesture >= kGestureCount)
        return std::nullopt;
    if (!isDir) {
        std::string archiveKey;
        if (app.options.On(Opt::ARCHIVEAUTOCHECK))
            archiveKey = ArchiveKey(drivePath, test);
        if (auto found = ByKey(app, name, archiveKey, gesture))
            return found;
    }
    return DefaultType(app, isDir, gesture);
}

} // namespace tarvex
