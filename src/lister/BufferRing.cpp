/*
 * Keeps, for each side, a ring of BufferCount + 1 slots holding stored listings. StoreListing
 * writes the active listing into the slot at BufferPointer and advances the pointer. ShowBuffer
 * copies a slot back into the side. Next, Previous and ShowDirectory combine the two, and
 * ShowDirectory falls back to ReadDirectory. Slots and the side's Stored pointer share entry
 * vectors through shared_ptr, so storing an unchanged listing again adds no copy. The output-list
 * functions print a side's slots and pick one by click line.
 */
#include "lister/BufferRing.h"

#include <algorithm>
#include <string>

#include "core/FixedTexts.h"
#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/Filter.h"
#include "lister/InstallListing.h"
#include "lister/Scrolling.h"
#include "platform/Memory.h"

namespace tarvex {

namespace {

int SlotCount(const App& app) {
    // For example, BufferCount 9 gives 10 slots, indexes 0 to 9.
    return app.settings.BufferCount + 1;
}

int Wrap(const App& app, int pointer) {
    int slots = SlotCount(app);
    // The second modulo brings negative pointers into range. With 10 slots, -1 gives ((-1 % 10) +
    // 10) % 10 = 9, and 12 gives 2.
    return ((pointer % slots) + slots) % slots;
}

void ShowPathField(App& app, Side& side) {
    side.PathText = side.CurrentPath;
    side.PathMode = PathFieldMode::Browse;
    app.ui.Changed(ViewPart::PathField, app.ActiveSide);
}

// The same entries, selection and cached file types aside.
bool SameEntries(const std::vector<DirEntry>& stored, const std::vector<DirEntry>& entries) {
    // The four-iterator form of std::equal returns false when the two lists differ in length.
    return std::equal(stored.begin(), stored.end(), entries.begin(), entries.end(),
                      [](const DirEntry& a, const DirEntry& b) {
                          return a.Size == b.Size && a.Date == b.Date && a.IsDir == b.IsDir &&
                                 a.Attributes == b.Attributes && a.Name == b.Name &&
                                 a.ShortName == b.ShortName;
                      });
}

// The entries a store keeps: those the side was last stored as or shown from, or those
// of another slot of the same folder, when the listing still holds the same; else a copy.
std::shared_ptr<const std::vector<DirEntry>> EntriesToStore(const Side& side) {
    // The set the side was last stored as or shown from is tried first, so repeated stores of one
    // listing share one vector.
    if (side.Stored && SameEntries(*side.Stored, side.Entries))
        return side.Stored;
    for (const DirBuffer& slot : side.Buffers) {
        // side.Stored is skipped here because it was already compared above; paths match without
        // regard to case.
        if (slot.Entries && slot.Entries != side.Stored &&
            EqualsNoCase(slot.CurrentPath, side.CurrentPath) &&
            SameEntries(*slot.Entries, side.Entries))
            return slot.Entries;
    }
    // Selection is kept apart in slot.Selected as indexes, so a new shared set is stored with
    // every Selected flag cleared.
    auto copy = std::make_shared<std::vector<DirEntry>>(side.Entries);
    for (DirEntry& entry : *copy)
        entry.Selected = false;
    return copy;
}

// Indexes come out in ascending order of position in the listing.
std::vector<int> SelectedIndexes(const Side& side) {
    std::vector<int> selected;
    for (size_t i = 0; i < side.Entries.size(); ++i) {
        if (side.Entries[i].Selected)
            selected.push_back(static_cast<int>(i));
    }
    return selected;
}

// Dropping Stored only ends the side's own hold: a vector stays alive while any slot still points
// to it.
void ReleaseStoredEntries(App& app) {
    for (Side& side : app.Sides)
        side.Stored.reset();
    platform::ReleaseFreeMemory();
}

} // namespace

void CreateBufferRings(App& app) {
    for (Side& side : app.Sides) {
        // Assigning fresh slots discards every stored listing.
        side.Buffers.assign(static_cast<size_t>(SlotCount(app)), DirBuffer{});
        side.BufferPointer = 0;
    }
    ReleaseStoredEntries(app);
}

void StoreListing(App& app) {
    Side& side = app.Active();
    // Archive listings are never stored, and with buffering off nothing is stored; in both cases
    // the pointer stays where it is.
    if (side.InArchiveFlag || app.options.On(Opt::DISABLEDIRECTORYBUFFERING))
        return;
    // The slot vector is brought to SlotCount before indexing, in case the count changed without a
    // rebuild.
    if (side.Buffers.size() != static_cast<size_t>(SlotCount(app)))
        side.Buffers.resize(static_cast<size_t>(SlotCount(app)));
    int p = Wrap(app, side.BufferPointer);
    DirBuffer& slot = side.Buffers[static_cast<size_t>(p)];
    slot.Entries = EntriesToStore(side);
    side.Stored = slot.Entries;
    slot.Selected = SelectedIndexes(side);
    // These slicing assignments copy only the ListingPlace and LineLayoutState parts of the side
    // into the slot.
    static_cast<ListingPlace&>(slot) = side;
    static_cast<LineLayoutState&>(slot) = side;
    // The pointer moves past the written slot. With 10 slots, writing slot 9 leaves it at 0.
    side.BufferPointer = Wrap(app, p + 1);
}

bool ShowBuffer(App& app, int slot) {
    Side& side = app.Active();
    // A refusal sets LastShowBufferRefused and leaves the side's listing untouched.
    if (app.options.On(Opt::DISABLEDIRECTORYBUFFERING) || slot < 0 ||
        slot >= static_cast<int>(side.Buffers.size())) {
        side.LastShowBufferRefused = true;
        return false;
    }
    const DirBuffer& buffer = side.Buffers[static_cast<size_t>(slot)];
    // A slot with an empty path is shown without an existence check. A stored folder that no
    // longer exists refuses the slot.
    if (!buffer.CurrentPath.empty() && !DirectoryExists(app, buffer.CurrentPath)) {
        side.LastShowBufferRefused = true;
        return false;
    }
    side.LastShowBufferRefused = false;
    side.InArchiveFlag = false;
    // The filter is ended before the stored place and layout overwrite the side's.
    EndFilteredState(side);
    static_cast<ListingPlace&>(side) = buffer;
    static_cast<LineLayoutState&>(side) = buffer;
    side.Stored = buffer.Entries;
    std::vector<DirEntry> entries;
    // The entries are copied out of the shared vector, so selection set below reaches this side
    // only. An empty slot installs an empty listing.
    if (buffer.Entries && !buffer.IsEmpty)
        entries = *buffer.Entries;
    InstallListing(side, std::move(entries));
    // Indexes outside the new listing are skipped.
    for (int index : buffer.Selected) {
        if (index >= 0 && index < static_cast<int>(side.Entries.size()))
            side.Entries[static_cast<size_t>(index)].Selected = true;
    }
    // TopIndex is clamped to the scroll maximum; for example, TopIndex 40 with Max 30 scrolls to
    // 30.
    side.VerticalScroll.Value = std::min(side.TopIndex, side.VerticalScroll.Max);
    FitHorizontalRange(side);
    side.CursorFrame = app.options.On(Opt::KEYLINETOCLICK) && !side.IsEmpty;
    // A stale status makes the next Redisplay query the drive again and recount the selection.
    side.StatusStale = true;
    ShowPathField(app, side);
    return true;
}

// For example, with the pointer at 3 the listing is stored into slot 3, the pointer becomes 4, and
// slot 4 is shown. An archive listing is not stored; the pointer just advances.
void NextBuffer(App& app, int sideIndex) {
    ActivateSide(app, sideIndex);
    Side& side = app.Active();
    if (!side.InArchiveFlag) {
        StoreListing(app);
        ShowBuffer(app, side.BufferPointer);
    } else {
        side.BufferPointer = Wrap(app, side.BufferPointer + 1);
        side.InArchiveFlag = false;
        ShowBuffer(app, side.BufferPointer);
    }
    RedisplayActive(app);
}

void PreviousBuffer(App& app, int sideIndex) {
    ActivateSide(app, sideIndex);
    Side& side = app.Active();
    if (!side.InArchiveFlag) {
        StoreListing(app);
        // StoreListing already advanced the pointer by one, so stepping back two lands before the
        // stored slot. With the pointer at 3: store into 3, pointer 4, then slot 2 is shown.
        side.BufferPointer = Wrap(app, side.BufferPointer - 2);
    } else {
        // An archive listing was never stored, so stepping back one is enough.
        side.BufferPointer = Wrap(app, side.BufferPointer - 1);
        side.InArchiveFlag = false;
    }
    ShowBuffer(app, side.BufferPointer);
    RedisplayActive(app);
}

void ShowDirectory(App& app) {
    Side& side = app.Active();
    // The walk starts at the slot before the pointer, which is the most recently stored one, and
    // goes backwards through every slot once.
    int start = Wrap(app, side.BufferPointer - 1);
    side.BufferPointer = start;
    std::string path = side.CurrentPath;
    int slot = start;
    for (int k = 0; k < SlotCount(app); ++k, slot = Wrap(app, slot - 1)) {
        // This skips slot numbers beyond a ring that has not been resized yet.
        if (slot >= static_cast<int>(side.Buffers.size()))
            continue;
        const std::string& stored = side.Buffers[static_cast<size_t>(slot)].CurrentPath;
        if (stored.empty() || !EqualsNoCase(stored, path))
            continue;
        // A slot that ShowBuffer refuses (for example, its folder is gone) does not end the
        // search; older slots are still tried.
        if (ShowBuffer(app, slot)) {
            RedisplayActive(app);
            return;
        }
    }
    // This is reached when no slot holds the path or every matching slot was refused.
    ReadDirectory(app, path);
}

void ClearBuffers(App& app) {
    for (Side& side : app.Sides) {
        for (DirBuffer& buffer : side.Buffers)
            buffer = DirBuffer{};
    }
    ReleaseStoredEntries(app);
}

void ShowBuffers(App& app) {
    Side& side = app.Active();
    // On side 1 the lines are shifted right by side 0's visible width plus 10 columns.
    std::string indent = app.ActiveSide == 1
                             ? std::string(static_cast<size_t>(app.Sides[0].VisibleChars + 10), ' ')
                             : std::string();
    std::vector<std::string>& list = app.window.OutputList;
    list.clear();
    // There are two heading lines, so slot k sits on output line k + 2; BufferListClicked depends
    // on this.
    list.push_back(indent + app.Text(83));
    list.push_back(indent + " ");
    for (const DirBuffer& buffer : side.Buffers) {
        // A never-filled slot is shown as text 84.
        std::string line = buffer.CurrentPath.empty() ? app.Text(84) : buffer.CurrentPath;
        if (buffer.TreeMode)
            line += fixed::kTreeMark;
        list.push_back(indent + line);
    }
    app.window.OutputVisible = true;
    app.window.OutputShowsBuffers = true;
    // OutputSide records whose ring is listed, so a later click activates that side.
    app.window.OutputSide = app.ActiveSide;
    app.ui.Changed(ViewPart::OutputList, -1);
}

void BufferListClicked(App& app, int line) {
    app.window.OutputVisible = false;
    app.window.OutputShowsBuffers = false;
    app.ui.Changed(ViewPart::OutputList, -1);
    if (line < 2 || line > app.settings.BufferCount + 2)
        return;
    ActivateSide(app, app.window.OutputSide);
    // The pointer moves to the chosen slot even when ShowBuffer refuses it.
    app.Active().BufferPointer = line - 2;
    if (ShowBuffer(app, line - 2))
        RedisplayActive(app);
}

void OutputListClicked(App& app, int line) {
    app.nav.LastOpenTime = app.clock.SecondsSinceMidnight();
    if (app.window.OutputShowsBuffers)
        BufferListClicked(app, line);
}

void ChangeBufferCount(App& app, int typed) {
    // Typed values are clamped to the range 1 to 100; for example, 0 becomes 1 and 250 becomes
    // 100.
    int count = std::clamp(typed, 1, 100);
    if (count == app.settings.BufferCount)
        return;
    MessageAnswer answer = app.ui.MessageBox(app.Text(487), app.settings.ProgramTitle,
                                             MessageButtons::OkCancel, MessageIcon::Exclamation);
    // Cancelling leaves both the count and the stored listings as they are.
    if (answer != MessageAnswer::Ok)
        return;
    app.settings.BufferCount = count;
    // The rebuild discards every stored listing of both sides.
    CreateBufferRings(app);
}

} // namespace tarvex
