/*
 * Refreshes listings after changes. ReReadActive reads the active side again, keeping tree mode
 * and optionally the scroll position; ReReadOther and ReReadSide apply it to a given side.
 * ApplyReReadIfSame mirrors the result into the other side when both show the same directory.
 * CheckAndReRead refreshes each side showing a path's folder. UpdateAfterRemoval drops removed
 * entries without reading again when the listing stays long enough.
 */
#include "lister/ReRead.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/InstallListing.h"
#include "lister/SideCopy.h"
#include "lister/Sorting.h"
#include "lister/Tree.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {} // namespace

void ReReadActive(App& app) {
    Side& side = app.Active();
    // Saved before the read so that tree mode and the first shown entry can be applied to the new
    // listing.
    int top = side.TopIndex;
    bool tree = side.TreeMode;
    ReadDirectory(app, side.CurrentPath);
    if (tree)
        BuildTree(app);
    ApplyReReadIfSame(app);
    if (app.options.On(Opt::STICKATPOSONREREAD))
        ShowFrom(app, top); // the first shown entry stays, within the new range
}

void ReReadOther(App& app) {
    {
        SideSwitch other(app, 1 - app.ActiveSide);
        ReReadActive(app);
    }
    FocusActivePathField(app);
}

void ReReadSide(App& app, int side) {
    ActivateSide(app, side);
    ReReadActive(app);
}

void ApplyReReadIfSame(App& app) {
    if (!app.options.On(Opt::REREADIFSAME))
        return;
    Side& active = app.Active();
    Side& other = app.Other();
    if (!EqualsNoCase(other.CurrentPath, active.CurrentPath) || other.TreeMode != active.TreeMode)
        return;
    // Set whenever the paths match (ignoring case) and the tree modes match, even if the copy
    // below is skipped.
    other.RearmRequested = true;
    bool sameOrder =
        other.SortMethod == active.SortMethod && other.SortGrouping == active.SortGrouping;
    // Copying replaces the other side's listing, so it is skipped when that side has selected
    // entries or a different order, or when either side is in an archive.
    if (!AnySelected(other) && sameOrder && !active.InArchiveFlag && !other.InArchiveFlag)
        CopySide(app);
}

void CheckAndReRead(App& app, std::string_view path) {
    for (int s = 0; s < 2; ++s) {
        const std::string& current = app.Sides[s].CurrentPath;
        // A side is refreshed when the path is its directory or a direct child, ignoring case;
        // with current "C:\A", "C:\A\f.txt" leaves "f.txt" and rereads, while "C:\A\B\f" leaves
        // "B\f" and is skipped. Both sides may be reread.
        if (!StartsWithNoCase(path, current))
            continue;
        std::string_view rest = path.substr(current.size());
        if (!rest.empty() && rest[0] == '\\')
            rest.remove_prefix(1);
        if (rest.find('\\') != std::string_view::npos)
            continue;
        if (s == app.ActiveSide)
            ReReadActive(app);
        else
            ReReadOther(app);
    }
}

void UpdateAfterRemoval(App& app, const OperationList& done) {
    Side& side = app.Active();
    // A full read is used when the option is set, when the last buffer show was refused, or when
    // the side is empty.
    if (app.options.On(Opt::REREADALWAYS) || side.LastShowBufferRefused || side.IsEmpty) {
        ReReadActive(app);
        return;
    }
    // Only the entries chosen in the lister stand in it, in listing order; an entry
    // found again consumes its operation whatever its result, and is dropped when done.
    std::vector<const OperationEntry*> chosen;
    for (const OperationEntry& entry : done) {
        if (entry.TopLevel)
            chosen.push_back(&entry);
    }
    std::vector<DirEntry> kept;
    size_t next = 0;
    for (int i = 0; i <= side.LastIndex; ++i) {
        DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        std::string path = platform::JoinPath(side.CurrentPath, EntryName(app, entry));
        // Status 0 marks a removed entry, which is dropped; any other status keeps the entry and
        // still uses up its operation.
        if (next < chosen.size() && EqualsNoCase(path, chosen[next]->Source)) {
            bool removed = chosen[next]->Status == 0;
            ++next;
            if (removed)
                continue;
        }
        kept.push_back(std::move(entry));
    }
    // A listing shorter than the visible rows is read again in full.
    if (static_cast<int>(kept.size()) < side.VisibleRows) {
        ReReadActive(app);
        return;
    }
    // Regrouping the kept entries in the side's grouping order.
    std::vector<DirEntry> read;
    read.reserve(kept.size() + 1);
    // read starts with a default entry, and n counts only the kept entries that follow it.
    read.emplace_back();
    for (DirEntry& entry : kept)
        read.push_back(std::move(entry));
    int n = static_cast<int>(read.size()) - 1;
    InstallListing(side, GroupListing(app, read, n));
    // The first shown entry is clamped to the scroll maximum, and the cursor is pulled back onto
    // the last entry when the listing is shown from its top.
    side.TopIndex = std::min(side.TopIndex, side.VerticalScroll.Max);
    side.VerticalScroll.Value = side.TopIndex;
    if (side.TopIndex == 0 && side.CursorRow > side.LastIndex)
        side.CursorRow = side.LastIndex;
    side.StatusStale = true;
    RedisplayActive(app);
    ApplyReReadIfSame(app);
}

} // namespace tarvex
