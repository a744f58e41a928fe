/*
 * Turns key presses on the main window into lister actions. ListerKeyDown tries its keys in a
 * fixed order: script abort, the drive lists, path-field edit mode, Tab, Escape for the output
 * list, the browse keys, sideways scrolling, then type-ahead. Its KeyUse result tells whether the
 * shortcuts still see the key. The cursor helpers move CursorRow within the visible rows and
 * TopIndex beyond them, then redraw through ShowFrom. Type-ahead keeps the typed prefix and the
 * last key time in App, so letters typed within a second of each other extend one search.
 */
#include "lister/Keyboard.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/Display.h"
#include "lister/DriveListWindow.h"
#include "lister/ListerCommands.h"
#include "lister/Mouse.h"
#include "lister/Navigation.h"

namespace tarvex {

namespace {

// A pause longer than this starts a new type-ahead prefix.
constexpr double kTypeAheadSeconds = 1.0;
constexpr int kHorizontalStep = 3;

// The cursor frame is drawn only when the listing has entries.
void ShowWithCursor(App& app, int top) {
    app.Active().CursorFrame = !app.Active().IsEmpty;
    ShowFrom(app, top);
}

void CursorDown(App& app) {
    Side& side = app.Active();
    // The cursor stops on the last entry; the blank entry of an empty listing is never entered.
    if (side.IsEmpty || side.TopIndex + side.CursorRow >= side.LastIndex)
        return;
    // The cursor moves down within the visible rows. On the bottom row the listing scrolls
    // instead, but not past VerticalScrollEnd.
    if (side.CursorRow < side.VisibleRows - 1)
        ++side.CursorRow;
    else if (side.TopIndex < VerticalScrollEnd(side))
        ++side.TopIndex;
    ShowWithCursor(app, side.TopIndex);
}

void CursorUp(App& app) {
    Side& side = app.Active();
    // The guard ensures TopIndex is at least 1 whenever the cursor is on row 0, so the decrement
    // below stays at or above 0.
    if (side.TopIndex + side.CursorRow <= 0)
        return;
    if (side.CursorRow > 0)
        --side.CursorRow;
    else
        --side.TopIndex;
    ShowWithCursor(app, side.TopIndex);
}

void PageUp(App& app) {
    Side& side = app.Active();
    // The first Page Up moves the cursor to the top row. Only the next one scrolls a page,
    // stopping at entry 0.
    if (side.CursorRow != 0)
        side.CursorRow = 0;
    else
        side.TopIndex = std::max(0, side.TopIndex - side.VisibleRows);
    ShowWithCursor(app, side.TopIndex);
}

void PageDown(App& app) {
    Side& side = app.Active();
    if (side.CursorRow < side.VisibleRows - 1)
        side.CursorRow = side.VisibleRows - 1;
    else
        side.TopIndex = std::min(VerticalScrollEnd(side), side.TopIndex + side.VisibleRows - 1);
    // This keeps the cursor on an entry in a short listing. With 20 visible rows and LastIndex 5,
    // row 19 becomes row 5.
    side.CursorRow = std::min(side.CursorRow, side.LastIndex);
    ShowWithCursor(app, side.TopIndex);
}

void ScrollSideways(App& app, int step) {
    Side& side = app.Active();
    // Moves by kHorizontalStep columns, held within 0..HorizontalScroll.Max, and keeps the scroll
    // bar value equal to the offset.
    side.HorizontalOffset = std::clamp(side.HorizontalOffset + step, 0, side.HorizontalScroll.Max);
    side.HorizontalScroll.Value = side.HorizontalOffset;
    RedisplayActive(app);
}

// Letter key codes equal the upper-case ASCII letters, so TypeAhead pushes them directly; Period
// is turned into '.' there.
bool IsTypeAheadKey(int code) {
    return (code >= Key::LetterA && code < Key::LetterA + 26) ||
           (code >= Key::Digit0 && code <= Key::Digit0 + 9) || code == Key::Period;
}

void TypeAhead(App& app, const KeyPress& key) {
    double now = app.clock.SecondsSinceMidnight();
    // A clock reading earlier than the last key, after midnight, also starts a new prefix.
    if (now - app.LastKeyTime > kTypeAheadSeconds || now < app.LastKeyTime)
        app.nav.TypedPrefix.clear();
    app.LastKeyTime = now;
    app.nav.TypedPrefix.push_back(key.code == Key::Period ? '.' : static_cast<char>(key.code));
    const std::string& prefix = app.nav.TypedPrefix;
    // Shift searches folders; without it only files are searched.
    bool directories = key.Has(ShiftKey);
    Side& side = app.Active();
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        if (entry.IsDir != directories)
            continue;
        std::string start = UpperCase(CharMid(EntryName(app, entry), 0, CharCount(prefix)));
        // This finds the first entry whose leading characters are not below the prefix. With the
        // prefix "DO", "CAT" is passed and "DOG" is shown. When no entry qualifies, nothing moves.
        if (start >= prefix) {
            ShowEntry(app, i);
            return;
        }
    }
}

void CloseOutputList(App& app) {
    // When the output list shows the buffers, closing is handed to BufferListClicked.
    if (app.window.OutputShowsBuffers) {
        BufferListClicked(app, -1);
        return;
    }
    app.window.OutputVisible = false;
    app.ui.Changed(ViewPart::OutputList, -1);
}

// Keys that act on the listing in browse mode. True when the key was one of them.
bool BrowseKey(App& app, const KeyPress& key) {
    bool shift = key.Has(ShiftKey);
    switch (key.code) {
    case Key::Enter:
        if (shift)
            return false;
        RowDoubleClicked(app, app.ActiveSide, app.Active().CursorRow, MouseButton::Left);
        return true;
    case Key::Space:
        // Shift+Space marks only when USESHIFTFORMULTISELECT is on, and it does not move the
        // cursor. Plain Space marks and moves down.
        if (shift && !app.options.On(Opt::USESHIFTFORMULTISELECT))
            return false;
        ClickRow(app, app.ActiveSide, app.Active().CursorRow);
        if (!shift)
            CursorDown(app);
        return true;
    case Key::Down:
        // Shift+Up and Shift+Down are left unused, so the shortcuts can have them.
        if (!shift)
            CursorDown(app);
        return !shift;
    case Key::Up:
        if (!shift)
            CursorUp(app);
        return !shift;
    case Key::PageUp:
        PageUp(app);
        return true;
    case Key::PageDown:
        PageDown(app);
        return true;
    default:
        return false;
    }
}

} // namespace

KeyUse ListerKeyDown(App& app, const KeyPress& key) {
    if (key.code == Key::Shift)
        app.nav.ShiftHeld = true;
    // Shift+Escape is checked before every other key, so it aborts a script even while the path
    // field is being edited.
    if (key.code == Key::Escape && key.Has(ShiftKey)) {
        app.ScriptAbort = true;
        return KeyUse::Finished;
    }
    // Key::F1 + 1 is F2. ActiveSide is put back afterwards, so opening the other side's drive list
    // does not move the focus.
    if (key.Has(AltKey) && (key.code == Key::F1 || key.code == Key::F1 + 1)) {
        int previous = app.ActiveSide;
        OpenDriveListWindow(app, key.code == Key::F1 ? 0 : 1);
        app.ActiveSide = previous;
        return KeyUse::Finished;
    }
    // From here on, edit mode sends every key to the path field; only the two checks above come
    // before it.
    if (app.Active().PathMode == PathFieldMode::Edit)
        return KeyUse::PathField;
    // Tab goes over to the other side, as in every twin-panel program.
    if (key.code == Key::Tab && key.modifiers == 0) {
        ActivateSide(app, 1 - app.ActiveSide);
        app.ui.Changed(ViewPart::Focus, app.ActiveSide);
        return KeyUse::Finished;
    }
    if (key.code == Key::Escape && app.window.OutputVisible) {
        CloseOutputList(app);
        return KeyUse::Finished;
    }
    if (BrowseKey(app, key))
        return KeyUse::Finished;
    // Returns Used instead of Finished, so a shortcut bound to Left or Right still runs after the
    // scroll.
    if ((key.code == Key::Left || key.code == Key::Right) && !key.Has(ShiftKey)) {
        ScrollSideways(app, key.code == Key::Left ? -kHorizontalStep : kHorizontalStep);
        return KeyUse::Used;
    }
    // Type-ahead applies only with no modifier or with Shift alone; Ctrl or Alt combinations go to
    // the shortcuts.
    if (app.options.On(Opt::FOLLOWKEYPRESS) && key.modifiers == (key.modifiers & ShiftKey)) {
        if (key.code == Key::Backspace) {
            app.nav.TypedPrefix.clear();
            return KeyUse::Used;
        }
        if (IsTypeAheadKey(key.code)) {
            TypeAhead(app, key);
            return KeyUse::Used;
        }
    }
    return KeyUse::Unused;
}

// Accepts only a plain Insert; Insert with any modifier is left alone.
bool MarkAndMoveOn(App& app, const KeyPress& key) {
    if (key.code != Key::Insert || key.modifiers != 0)
        return false;
    ClickRow(app, app.ActiveSide, app.Active().CursorRow);
    CursorDown(app);
    return true;
}

// Left..Down covers the codes 37 to 40: Left, Up, Right and Down.
bool SwallowedInBrowseMode(const KeyPress& key) {
    return key.code == Key::Home || key.code == Key::End ||
           (key.code >= Key::Left && key.code <= Key::Down);
}

void KeyUp(App& app) {
    app.nav.ShiftHeld = false;
}

} // namespace tarvex
