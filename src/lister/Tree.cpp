#include "lister/Tree.h"

#include <vector>

#include "core/TextUtil.h"
#include "lister/DirectoryReader.h"
#include "lister/LineLayout.h"
#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

constexpr size_t kTreeLineLength = 85;

// Adds every directory below `path` to `paths`, depth first in the order found. Stops
// early when the user asks for it (Shift+Escape).
void Walk(App& app, const std::string& path, std::vector<std::string>& paths) {
    app.ui.Pump();
    if (app.ScriptAbort)
        return;
    std::vector<std::string> found;
    for (const platform::FindData& data : platform::FindFiles(platform::JoinPath(path, "*.*"))) {
        if (data.attributes & platform::Attr::Directory) {
            found.push_back(platform::JoinPath(path, data.name));
            paths.push_back(found.back());
        }
    }
    for (const std::string& sub : found)
        Walk(app, sub, paths);
}

DirEntry TreeEntry(const std::string& current, const std::string& path) {
    DirEntry entry;
    entry.IsDir = true;
    std::string relative;
    if (path.size() > current.size()) {
        relative = path.substr(current.size());
        if (!relative.empty() && relative[0] == '\\')
            relative.erase(0, 1);
    }
    entry.Name = relative;
    entry.NameLength = CharCount(relative);
    std::string shortPath = platform::ShortPathName(path);
    entry.ShortName = shortPath.empty() ? path : shortPath;
    return entry;
}

} // namespace

std::string TreeLine(std::string_view current, std::string_view relative) {
    std::string line = relative.empty() ? std::string(current) : "  +" + IndentForm(relative);
    if (line.size() < kTreeLineLength)
        line.resize(kTreeLineLength, ' ');
    return line;
}

std::string IndentForm(std::string_view relative) {
    size_t slash = relative.find('\\');
    if (slash == std::string_view::npos)
        return "-" + std::string(relative);
    return " +" + IndentForm(relative.substr(slash + 1));
}

void BuildTree(App& app) {
    Side& side = app.Active();
    app.ui.SetBusy(true);
    std::string current = side.CurrentPath;
    std::vector<std::string> paths{current};
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        if (!entry.IsDir)
            continue;
        paths.push_back(platform::JoinPath(current, entry.Name));
        Walk(app, paths.back(), paths);
    }
    std::vector<DirEntry> read;
    read.reserve(paths.size() + 1);
    read.emplace_back();
    for (const std::string& path : paths)
        read.push_back(TreeEntry(current, path));
    side.TreeMode = true;
    side.MaxNameLength = app.settings.NameWidth;
    CompleteListing(app, read);
    app.ui.SetBusy(false);
}

} // namespace tarvex
