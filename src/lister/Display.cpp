/*
 * Turns the active side's listing into row views and status text. Redisplay is the central step:
 * it builds Rows from a top index, with colours and captions per entry. When the status is stale
 * it also queries the drive, recounts the selection and rebuilds the status line. Each entry
 * caches its file-type index in TypeIndex on first colouring. ForgetFileTypeLookups resets that
 * cache in the listing, in its unfiltered copy and in every buffered set. RedisplayActive and
 * RedisplaySide redraw from a side's own TopIndex.
 */
#include "lister/Display.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "core/VisibleText.h"
#include "lister/DriveList.h"
#include "lister/LineLayout.h"
#include "lister/Tree.h"
#include "platform/Drives.h"
#include "platform/Volumes.h"

namespace tarvex {

namespace {

// Captions take ten characters more than the visible width.
constexpr int kExtraCaptionChars = 10;

void QueryDrive(Side& side) {
    side.DiskSize = 0;
    side.DiskFree = 0;
    // The root is the first character of CurrentPath plus ":\", so "D:\Work" gives "D:\". An empty
    // path gives an empty root.
    std::string root =
        side.CurrentPath.empty() ? std::string() : side.CurrentPath.substr(0, 1) + ":\\";
    // If the query fails, size and free space stay 0.
    if (auto space = platform::GetDiskFreeSpace(root)) {
        // For example, 8 sectors of 512 bytes make 4096-byte clusters, so 1000 free clusters give
        // 4,096,000 bytes free.
        double cluster = static_cast<double>(space->sectorsPerCluster * space->bytesPerSector);
        side.DiskSize = static_cast<double>(space->totalClusters) * cluster;
        side.DiskFree = static_cast<double>(space->freeClusters) * cluster;
    }
    side.DriveType = static_cast<int>(platform::GetDriveType(root));
}

int LookUpTypeIndex(const App& app, const DirEntry& entry) {
    // Matching uses the displayed name, so the 8.3 option changes which type is found. The first
    // type whose non-empty key ends the name wins, so the order of Types matters.
    std::string upper = UpperCase(EntryName(app, entry));
    const auto& types = app.fileTypes.Types;
    for (size_t t = 0; t < types.size(); ++t) {
        const std::string& key = types[t].Key;
        if (!key.empty() && EndsWithNoCase(upper, key))
            return static_cast<int>(t);
    }
    // kNoFileType is cached as well, so an untyped entry is not searched again.
    return kNoFileType;
}

void ForgetLookups(Listing& listing) {
    for (DirEntry& entry : listing.Entries)
        entry.TypeIndex = kTypeNotLookedUp;
}

// Buffers share their entries read-only: each shared set is copied once with its lookups
// cleared, and the slots that shared it go on sharing the copy. The set the side was last
// stored as follows its copy too, so the next store cannot bring old lookups back.
void ForgetBufferedLookups(Side& side) {
    using Entries = std::shared_ptr<const std::vector<DirEntry>>;
    // The map is keyed by the old vector's address, so every slot sharing one set receives the
    // same copy.
    std::map<const std::vector<DirEntry>*, Entries> fresh;
    for (DirBuffer& buffer : side.Buffers) {
        if (!buffer.Entries)
            continue;
        Entries& copy = fresh[buffer.Entries.get()];
        if (!copy) {
            auto entries = std::make_shared<std::vector<DirEntry>>(*buffer.Entries);
            for (DirEntry& entry : *entries)
                entry.TypeIndex = kTypeNotLookedUp;
            copy = std::move(entries);
        }
        buffer.Entries = copy;
    }
    auto stored = fresh.find(side.Stored.get());
    // A Stored set that no slot holds is dropped rather than kept with old lookups.
    side.Stored = stored == fresh.end() ? nullptr : stored->second;
}

} // namespace

void ForgetFileTypeLookups(App& app) {
    for (Side& side : app.Sides) {
        ForgetLookups(side);
        ForgetLookups(side.Unfiltered);
        ForgetBufferedLookups(side);
    }
}

const std::string& EntryName(const App& app, const DirEntry& entry) {
    return app.options.On(Opt::USEDOS83NAMES) ? entry.ShortName : entry.Name;
}

const std::string& EntryName(const App& app, int side, int index) {
    return EntryName(app, app.Sides[side].Entries[static_cast<size_t>(index)]);
}

std::string EntryLine(const Side& side, const DirEntry& entry) {
    if (side.TreeMode)
        return TreeLine(side.CurrentPath, entry.Name);
    // The side's Names setting chooses the short or long name for the line, apart from the 8.3
    // option.
    const std::string& name = side.Names == LineNames::Short ? entry.ShortName : entry.Name;
    return BuildLine(entry, name, side.ColumnWidth, side.Form);
}

int ListingLineLength(const Side& side) {
    if (side.IsEmpty || side.Entries.empty())
        return 0;
    if (side.TreeMode)
        return CharCount(EntryLine(side, side.Entries[0]));
    return LineLength(side.ColumnWidth, side.Form);
}

std::string FormatSize(const App& app, double value) {
    int unit = app.settings.SizeUnit;
    // The value is divided by 1024 at most twice. Units above 2 are divided twice but get no
    // suffix.
    for (int k = 0; k < unit && k < 2; ++k)
        value /= 1024.0;
    // The fraction is truncated: 1536 bytes with unit 1 give 1.5, shown as 1K.
    std::string text = CGMK(std::trunc(value));
    if (unit == 1)
        text += "K";
    else if (unit == 2)
        text += "M";
    return text;
}

// The entry is taken as non-const because its TypeIndex is filled in on first use.
RowView RowColors(const App& app, DirEntry& entry) {
    const auto& colors = app.settings.EntryColors;
    RowView row;
    if (entry.IsDir) {
        // Folders use colours 2 and 6, or 3 and 7 when selected, and never a file type.
        row.Fore = entry.Selected ? colors[3] : colors[2];
        row.Back = entry.Selected ? colors[7] : colors[6];
        return row;
    }
    row.Fore = colors[0];
    row.Back = colors[4];
    if (entry.TypeIndex == kTypeNotLookedUp)
        entry.TypeIndex = LookUpTypeIndex(app, entry);
    const auto& types = app.fileTypes.Types;
    if (entry.TypeIndex >= 0 && entry.TypeIndex < static_cast<int>(types.size())) {
        const FileTypeDef& type = types[static_cast<size_t>(entry.TypeIndex)];
        row.Fore = type.ForeColor;
        // A file type's back colour of -1 means the normal back colour 4.
        row.Back = type.BackColor == -1 ? colors[4] : type.BackColor;
    }
    if (entry.Selected) {
        row.Back = colors[5];
        // Selected files always get back colour 5. They keep their type's fore colour only with
        // USEFILETYPECOLOR on; otherwise they use colour 1.
        if (!app.options.On(Opt::USEFILETYPECOLOR))
            row.Fore = colors[1];
    }
    return row;
}

int VerticalScrollEnd(const Side& side) {
    // For example, LastIndex 49 means 50 entries; with 20 visible rows the scroll end is 30.
    int entries = side.IsEmpty ? 0 : side.LastIndex + 1;
    return std::max(0, entries - side.VisibleRows);
}

void ShowFrom(App& app, int top) {
    Side& side = app.Active();
    side.VerticalScroll.Value = std::clamp(top, 0, VerticalScrollEnd(side));
    Redisplay(app, side.VerticalScroll.Value);
}

int FirstSelectedIndex(const Side& side) {
    // An empty listing ends the loop at once and gives -1.
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        if (side.Entries[static_cast<size_t>(i)].Selected)
            return i;
    }
    return -1;
}

bool AnySelected(const Side& side) {
    return FirstSelectedIndex(side) >= 0;
}

void CountSelection(Side& side) {
    side.SelectedCount = 0;
    side.SelectedBytes = 0;
    if (side.IsEmpty)
        return;
    for (int i = 0; i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        if (entry.Selected) {
            ++side.SelectedCount;
            // Folders' sizes are added too, whatever value their entries hold.
            side.SelectedBytes += entry.Size;
        }
    }
}

std::string BuildStatusText(const App& app, int sideIndex) {
    const Side& side = app.Sides[sideIndex];
    int count = side.IsEmpty ? 0 : side.LastIndex + 1;
    std::string text = app.Text(74) + Str(side.SelectedCount) + " / " + Str(count) +
                       "  Bytes: " + CGMK(side.SelectedBytes) + " / " + CGMK(side.TotalBytes);
    std::string letter = side.CurrentPath.substr(0, 1);
    // A drive type outside 0 to 7 uses type name 0.
    int type = side.DriveType >= 0 && side.DriveType < 8 ? side.DriveType : 0;
    text += app.Text(75) + letter + ": " + GetDriveName(app, side.CurrentPath) + " (" +
            FormatSize(app, side.DiskSize) + app.Text(76) + FormatSize(app, side.DiskFree) + " <" +
            app.settings.DriveTypeNames[static_cast<size_t>(type)] + ">" + app.Text(77) +
            Str(side.BufferPointer);
    return text;
}

void Redisplay(App& app, int top) {
    Side& side = app.Active();
    // Clearing Notified lets the change poll watch this side again.
    side.Notified = false;
    side.TopIndex = top;
    if (side.StatusStale)
        QueryDrive(side);
    // The row count is capped at kMaxRows and never goes negative.
    int rows = std::max(0, std::min(side.VisibleRows, kMaxRows));
    side.Rows.assign(static_cast<size_t>(rows), RowView{});
    for (int r = 0; r < rows; ++r) {
        int i = top + r;
        RowView& row = side.Rows[static_cast<size_t>(r)];
        // Rows past the end of the listing get the default colours and no caption.
        if (!side.IsEmpty && i >= 0 && i <= side.LastIndex) {
            DirEntry& entry = side.Entries[static_cast<size_t>(i)];
            row = RowColors(app, entry);
            // The caption is cut from HorizontalOffset, so horizontal scrolling needs no line
            // rebuild.
            row.Caption = VisibleText(CharMid(EntryLine(side, entry), side.HorizontalOffset,
                                              side.VisibleChars + kExtraCaptionChars));
            row.ToolTip = VisibleText(entry.Name) + "    " + SizeText(entry);
        } else {
            row.Fore = app.settings.EntryColors[0];
            row.Back = app.settings.EntryColors[4];
        }
    }
    if (side.StatusStale) {
        CountSelection(side);
        // Status text is always built for the active side, the only side this function draws.
        side.StatusText = BuildStatusText(app, app.ActiveSide);
        app.window.StatusLine = side.StatusText;
        side.StatusStale = false;
        app.ui.Changed(ViewPart::StatusLine, -1);
    }
    app.ui.Changed(ViewPart::Rows, app.ActiveSide);
}

void RedisplayActive(App& app) {
    Redisplay(app, app.Active().TopIndex);
}

// Redraws `side` from its own TopIndex by running RedisplayActive while the SideSwitch object is
// in scope.
void RedisplaySide(App& app, int side) {
    SideSwitch on(app, side);
    RedisplayActive(app);
}

} // namespace tarvex
