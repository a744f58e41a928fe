/*
 * Reads a folder from disk into the active side. ReadDirectory resolves named paths first, then
 * BeginRead resets the side, marks the window busy and shows a reading status. A file search then
 * fills a vector whose position 0 is a blank record. CompleteListing sorts, groups, installs and
 * shows the result, and EndRead restores the path field and asks the change watch to re-arm.
 * DirectoryExists is a separate gate that callers use before showing or reading a stored path.
 */
#include "lister/DirectoryReader.h"

#include <algorithm>
#include <array>

#include "core/CharWidth.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/Filter.h"
#include "lister/InstallListing.h"
#include "lister/Scrolling.h"
#include "lister/Sorting.h"
#include "platform/Attributes.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

std::string JoinOrKeep(std::string_view folder, std::string_view rest) {
    // An empty rest gives the folder unchanged, with no separator added.
    return rest.empty() ? std::string(folder) : platform::JoinPath(folder, rest);
}

void BeginRead(App& app, Side& side, const std::string& path) {
    app.window.StatusLine = app.Text(50);
    app.ui.Changed(ViewPart::StatusLine, -1);
    side.Reading = true;
    app.ui.SetBusy(true);
    // Each read leaves archive and tree mode and ends any filter, so the new listing starts
    // unfiltered.
    side.InArchiveFlag = false;
    side.TreeMode = false;
    EndFilteredState(side);
    // MaxNameLength starts from the configured name width and only grows as entries arrive.
    side.MaxNameLength = app.settings.NameWidth;
    side.CursorFrame = false;
    side.CursorRow = 0;
    side.CurrentPath = path;
}

void EndRead(App& app, Side& side) {
    side.PathText = side.CurrentPath;
    side.PathMode = PathFieldMode::Browse;
    app.ui.Changed(ViewPart::PathField, app.ActiveSide);
    side.Reading = false;
    // The poller sees RearmRequested and reopens the watch on the new CurrentPath.
    side.RearmRequested = true;
}

} // namespace

std::string ResolveNamedPath(const App& app, std::string_view path) {
    if (!path.empty() && path[0] == '/')
        return platform::FromTypedPath(path);
    // For example, "Backup:\docs" splits into prefix "Backup" and rest "docs". A path without ":\"
    // is used whole as the prefix.
    size_t mark = path.find(":\\");
    std::string_view prefix = mark == std::string_view::npos ? path : path.substr(0, mark);
    std::string_view rest =
        mark == std::string_view::npos ? std::string_view() : path.substr(mark + 2);
    // A path that starts with ":\" has an empty prefix and is returned as typed.
    if (prefix.empty())
        return std::string(path);
    std::string bracketed = "[" + std::string(prefix) + "]";
    for (const PathEntry& entry : app.pathList.Entries) {
        if (entry.Name.empty())
            continue;
        // A path-list entry matches by its bare name or by the name in square brackets, without
        // regard to case. "Backup:\docs" then becomes that entry's path joined with "docs", and
        // "Backup:\" becomes the path alone.
        if (EqualsNoCase(entry.Name, prefix) || EqualsNoCase(entry.Name, bracketed))
            return JoinOrKeep(entry.Path, rest);
    }
    return std::string(path);
}

bool DirectoryExists(const App& app, std::string_view path) {
    if (path.empty())
        return false;
    std::string resolved = ResolveNamedPath(app, path);
    if (resolved.empty())
        return false;
    // Text of at most three characters, such as "d:\", is taken as a drive root. It exists when
    // its upper-cased first letter starts the path of one of the first DriveCount entries.
    if (CharCount(resolved) <= 3) {
        char letter = UpperCase(resolved.substr(0, 1))[0];
        for (int d = 0; d < app.pathList.DriveCount && d < app.pathList.Count(); ++d) {
            if (app.pathList.Entries[static_cast<size_t>(d)].Path[0] == letter)
                return true;
        }
    }
    // A folder that cannot be listed is no place to go: the user stays where they were.
    return platform::IsListableDirectory(resolved);
}

DirEntry MakeEntry(platform::FindData&& found) {
    DirEntry entry;
    entry.Name = std::move(found.name);
    entry.NameLength = TextColumns(entry.Name);
    entry.Size = static_cast<double>(found.size);
    entry.Attributes = AttributeText(found.attributes);
    entry.Date = platform::FileTimeToLocalDate(found.lastWriteTime);
    // When the search reports no short name, ShortName repeats the long name, so the 8.3 option
    // still shows a name.
    entry.ShortName = found.shortName.empty() ? entry.Name : std::move(found.shortName);
    // IsDir comes from the directory attribute bit alone.
    entry.IsDir = (found.attributes & platform::Attr::Directory) != 0;
    return entry;
}

void CompleteListing(App& app, std::vector<DirEntry>& read) {
    Side& side = app.Active();
    // n counts the entries without the blank record; for example, one blank and 5 entries give n =
    // 5.
    int n = static_cast<int>(read.size()) - 1;
    // The page step is at least 1, even when no rows are visible.
    side.VerticalScroll.LargeChange = std::max(1, side.VisibleRows);
    std::vector<uint32_t> order = SortedOrder(app, read, n);
    AutosenseNameWidth(app);
    std::vector<DirEntry> entries;
    // An empty folder (n = 0) installs an empty listing and skips grouping and arranging.
    if (n > 0) {
        GroupOrder(app, read, order);
        entries = ArrangeListing(std::move(read), std::move(order));
    }
    InstallListing(side, std::move(entries));
    // A fresh read shares nothing with the ring; the next store compares against slots or copies.
    side.Stored.reset();
    read.clear();
    app.ui.SetBusy(false);
    side.HorizontalOffset = 0;
    FitHorizontalRange(side);
    side.TopIndex = 0;
    side.VerticalScroll.Value = 0;
    side.StatusStale = true;
    Redisplay(app, 0);
}

void ReadDirectory(App& app, std::string path) {
    path = ResolveNamedPath(app, path);
    Side& side = app.Active();
    BeginRead(app, side, path);
    // Entries are made once, straight from the search; the listing is arranged in place.
    std::vector<DirEntry> read;
    // This is the blank record at position 0 that CompleteListing expects.
    read.emplace_back();
    platform::VisitFiles(JoinOrKeep(path, "*.*"), [&](platform::FindData& found, size_t total) {
        // Storage is reserved once from the total the search reports, capped at kMaxEntries + 1.
        if (read.capacity() < total + 1)
            read.reserve(std::min<size_t>(total, kMaxEntries) + 1);
        // The listing keeps at most kMaxEntries real entries after the blank one; later results
        // are skipped but the search still visits them.
        if (static_cast<int>(read.size()) > kMaxEntries)
            return;
        read.push_back(MakeEntry(std::move(found)));
        side.MaxNameLength = std::max(side.MaxNameLength, read.back().NameLength);
    });
    CompleteListing(app, read);
    // EndRead runs after the listing is installed, so the path field shows the path that was
    // actually read.
    EndRead(app, side);
}

} // namespace tarvex
