/*
 * Builds the tree view of the active side. Starting from the directory entries of the current
 * listing, Walk and Descend collect every directory below into TreeWalk.paths, skipping links and
 * directories already visited by id. BuildTree turns those paths into directory entries named
 * relative to the current path. It then hands them to CompleteListing with TreeMode set. The walk
 * pumps UI events, so ScriptAbort can stop it part way. TreeLine and IndentForm draw a relative
 * path as an indented line.
 */
#include "lister/Tree.h"

#include <cerrno>
#include <set>
#include <vector>

#include "core/CharWidth.h"
#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/DirectoryReader.h"
#include "lister/LineLayout.h"
#include "platform/Attributes.h"
#include "platform/DirectoryWalk.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

constexpr size_t kTreeLineLength = 85;

struct TreeWalk {
    App& app;
    std::vector<std::string> paths;
    // Ids of walked directories: one reached again under another path is not walked twice, which
    // also keeps a cycle from recursing forever.
    std::set<platform::DirectoryId> visited;
    // Set when an open failed for lack of handles; reported once after the listing is built.
    bool outOfHandles = false;
};

void Walk(TreeWalk& walk, const platform::WalkDirectory& dir, const std::string& path);

// An unreadable folder is passed over like in any listing; running out of handles is not
// the folder's fault and is told at the end.
void NoteFailure(TreeWalk& walk, int error) {
    if (error == EMFILE || error == ENFILE)
        walk.outOfHandles = true;
}

// Walks the subdirectory `name` of `parent` unless it is a link (opening refuses those)
// or was walked before under another path.
void Descend(TreeWalk& walk, const platform::WalkDirectory& parent, const std::string& path,
             std::string_view name) {
    platform::WalkDirectory child = parent.Child(name);
    if (!child.IsOpen()) {
        NoteFailure(walk, child.Error());
        return;
    }
    // insert(...).second is false for an id seen before, so only the first path to a directory
    // descends.
    if (walk.visited.insert(child.Id()).second)
        Walk(walk, child, path);
}

// Adds every directory below `dir` (at `path`) to the list, depth first in the order
// found. Stops early when the user asks for it (Shift+Escape).
void Walk(TreeWalk& walk, const platform::WalkDirectory& dir, const std::string& path) {
    walk.app.ui.Pump();
    if (walk.app.ScriptAbort)
        return;
    std::optional<std::vector<platform::Subdirectory>> subs = dir.Subdirectories();
    if (!subs) {
        NoteFailure(walk, errno);
        return;
    }
    std::vector<std::string> found;
    for (const platform::Subdirectory& sub : *subs) {
        // A level's subdirectories are all listed before any is walked; links are listed but not
        // entered. Example: A and B, with A\C, give A, B, A\C.
        walk.paths.push_back(platform::JoinPath(path, sub.name));
        if (!sub.isLink)
            found.push_back(sub.name);
    }
    for (const std::string& name : found)
        Descend(walk, dir, platform::JoinPath(path, name), name);
}

DirEntry TreeEntry(const std::string& current, const std::string& path) {
    DirEntry entry;
    entry.IsDir = true;
    std::string relative;
    // The path relative to current, without a leading backslash: current C:\X and path C:\X\A\B
    // give A\B, and current itself gives an empty name.
    if (path.size() > current.size()) {
        relative = path.substr(current.size());
        if (!relative.empty() && relative[0] == '\\')
            relative.erase(0, 1);
    }
    entry.Name = relative;
    entry.NameLength = TextColumns(relative);
    std::string shortPath = platform::ShortPathName(path);
    // ShortName falls back to the full path when no short form comes back.
    entry.ShortName = shortPath.empty() ? path : shortPath;
    return entry;
}

} // namespace

std::string TreeLine(std::string_view current, std::string_view relative) {
    // A non-empty relative path gets "  +" before its indent form: A\B gives "  + +-B".
    std::string line = relative.empty() ? std::string(current) : "  +" + IndentForm(relative);
    if (line.size() < kTreeLineLength)
        line.resize(kTreeLineLength, ' ');
    return line;
}

std::string IndentForm(std::string_view relative) {
    size_t slash = relative.find('\\');
    if (slash == std::string_view::npos)
        return "-" + std::string(relative);
    // Each level above the last adds " +" by recursing on the rest after the first backslash.
    return " +" + IndentForm(relative.substr(slash + 1));
}

void BuildTree(App& app) {
    Side& side = app.Active();
    app.ui.SetBusy(true);
    std::string current = side.CurrentPath;
    // paths starts with current itself, which becomes the entry with the empty relative name.
    TreeWalk walk{app, {current}, {}, false};
    platform::WalkDirectory root = platform::WalkDirectory::Open(current);
    // The root's id is marked first, so no path below can walk it again.
    walk.visited.insert(root.Id());
    // Each directory entry of the listing is added before its own subtree is walked.
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        if (!entry.IsDir)
            continue;
        std::string path = platform::JoinPath(current, entry.Name);
        walk.paths.push_back(path);
        Descend(walk, root, path, entry.Name);
    }
    std::vector<DirEntry> read;
    read.reserve(walk.paths.size() + 1);
    read.emplace_back();
    for (const std::string& path : walk.paths)
        read.push_back(TreeEntry(current, path));
    side.TreeMode = true;
    side.MaxNameLength = app.settings.NameWidth;
    CompleteListing(app, read);
    app.ui.SetBusy(false);
    if (walk.outOfHandles)
        ShowMessage(app, std::string(fixed::kTreeTooDeep));
}

} // namespace tarvex
