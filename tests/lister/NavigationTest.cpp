/*
 * Drives the lister's mouse, keyboard, path-field, parent-folder, drop and separator handlers
 * against a fake machine and clock, then checks selection, cursor, active side and current path.
 * The fixture writes five files and two folders into D:\n and reads it into both sides, the left
 * side last. It starts the clock at a fixed time of day. Several tests depend on the gaps between
 * calls, which they set with Wait to tell single clicks from double clicks, gestures and the
 * type-ahead prefix.
 */
#include <gtest/gtest.h>

#include "commands/KeyDispatch.h"
#include "lister/Drops.h"
#include "lister/Keyboard.h"
#include "lister/Mouse.h"
#include "lister/Navigation.h"
#include "lister/PathField.h"
#include "lister/Separator.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"alpha.txt", "beta.txt", "gamma.txt", "readme.txt", "zulu.txt"})
            t.machine.WriteFile(std::string("D:\\n\\") + name, "x");
        t.machine.MakeDir("D:\\n\\Docs");
        t.machine.MakeDir("D:\\n\\Rest");
        t.Read(1, "D:\\n");
        t.Read(0, "D:\\n");
        t.clock.SetTimeOfDay(1000);
    }
    // A click is a mouse-down then a mouse-up on the same row; while TopIndex stays 0 the row
    // equals the entry index that Selected reads.
    void Click(int side, int row, MouseButton button = MouseButton::Left) {
        RowMouseDown(t.app, side, row, button);
        RowMouseUp(t.app, side, row, button, true);
    }
    void Wait(double seconds) { t.clock.Advance(seconds); }
    bool Selected(int side, int entry) {
        return t.app.Sides[side].Entries[static_cast<size_t>(entry)].Selected;
    }
    // Returns KeyDown's result, which the Tab and Home checks read as whether the key was taken.
    bool Key(int code, int modifiers = 0) { return KeyDown(t.app, {code, modifiers}); }
    // Listing order: Docs, Rest, alpha, beta, gamma, readme, zulu.
    TestApp t;
};

TEST_F(NavigationTest, ClicksToggleAndSetTheAnchor) {
    Click(0, 2);
    EXPECT_TRUE(Selected(0, 2));
    EXPECT_EQ(t.app.Sides[0].Anchor, 2);
    EXPECT_TRUE(t.app.Sides[0].AnchorState);
    // The one-second gap keeps the second click apart from the first, so it toggles the entry off
    // again.
    Wait(1);
    Click(0, 2);
    EXPECT_FALSE(Selected(0, 2));
    EXPECT_EQ(t.app.ActiveSide, 0);
}

TEST_F(NavigationTest, ShiftRangesNeedTheOption) {
    Click(0, 2);
    Wait(1);
    // Shift is held through KeyDown with the ShiftKey modifier, and the next click sees it.
    KeyDown(t.app, {Key::Shift, ShiftKey});
    Click(0, 5);
    EXPECT_TRUE(Selected(0, 5));
    EXPECT_FALSE(Selected(0, 4)); // without the option a Shift click is a plain click

    t.app.options[Opt::USESHIFTFORMULTISELECT] = 1;
    // Releasing Shift makes the click on entry 6 a plain one that moves the anchor there.
    KeyUp(t.app);
    Wait(1);
    Click(0, 6);
    Wait(1);
    KeyDown(t.app, {Key::Shift, ShiftKey});
    Click(0, 3);
    // The range runs from anchor 6 down to the clicked entry 3, both ends included; afterwards the
    // anchor is cleared to -1 and the Shift flag reset.
    for (int e = 3; e <= 6; ++e)
        EXPECT_TRUE(Selected(0, e)) << e;
    EXPECT_EQ(t.app.Sides[0].Anchor, -1);
    EXPECT_FALSE(t.app.nav.ShiftHeld);
}

TEST_F(NavigationTest, DoubleClickOpensAndTheNextClickIsGuarded) {
    // The down/up pair, then the double-click, then a further mouse-up follow the event order of a
    // real double click; entry 0 is Docs, so it is entered.
    Click(0, 0);
    RowDoubleClicked(t.app, 0, 0, MouseButton::Left);
    RowMouseUp(t.app, 0, 0, MouseButton::Left, true);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\n\\Docs");
    t.machine.WriteFile("D:\\n\\Docs\\inner.txt", "x");
    t.Read(0, "D:\\n\\Docs");
    // 0.3 seconds after the open falls inside the 0.4-second guard, so the click is ignored; 0.5
    // seconds in, the next click selects.
    Wait(0.3);
    Click(0, 0);
    EXPECT_FALSE(Selected(0, 0)) << "within 0.4 seconds after an open";
    Wait(0.2);
    Click(0, 0);
    EXPECT_TRUE(Selected(0, 0));
}

TEST_F(NavigationTest, GesturesAndTheirTiming) {
    // A gesture is a left click followed, within the gap, by a right click on the same row or any
    // click on the other side, and it sets ClickedEntry to the first row; two left clicks on one
    // row, or a 0.6-second gap, are no gesture.
    struct Case {
        const char* name;
        int sideA, rowA;
        MouseButton a;
        int sideB, rowB;
        MouseButton b;
        double gap;
        bool gesture;
    } cases[] = {
        {"left then right, same row", 0, 3, MouseButton::Left, 0, 3, MouseButton::Right, 0.3, true},
        {"left then left, other side", 0, 3, MouseButton::Left, 1, 5, MouseButton::Left, 0.3, true},
        {"left then right, other side", 0, 3, MouseButton::Left, 1, 5, MouseButton::Right, 0.3,
         true},
        {"left then left, same row", 0, 3, MouseButton::Left, 0, 3, MouseButton::Left, 0.3, false},
        {"too slow", 0, 3, MouseButton::Left, 1, 5, MouseButton::Left, 0.6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round re-reads both sides and advances 5 seconds, so no selection or timing carries
        // over from the previous case.
        t.Read(0, "D:\\n");
        t.Read(1, "D:\\n");
        t.app.ActiveSide = c.sideA;
        Wait(5);
        // Reset to -1 so that only this round's gesture can set it to rowA.
        t.app.commands.ClickedEntry = -1;
        Click(c.sideA, c.rowA, c.a);
        Wait(c.gap);
        Click(c.sideB, c.rowB, c.b);
        EXPECT_EQ(t.app.commands.ClickedEntry == c.rowA, c.gesture);
        if (c.gesture) {
            EXPECT_EQ(t.app.ActiveSide, c.sideA);
            EXPECT_FALSE(Selected(c.sideA, c.rowA)); // the open step deselects it
            EXPECT_FALSE(Selected(c.sideB, c.rowB));
        }
    }
}

TEST_F(NavigationTest, TypeAheadWithItsOneSecondPrefix) {
    // Keys less than a second apart build the prefix "RE", which lands on readme.txt at entry 5.
    Key('R');
    Key('E');
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 5); // readme.txt
    Wait(1.5);
    // After 1.5 seconds each key starts a new prefix; no name starts with E, so the cursor goes to
    // gamma.txt, entry 4.
    Key('R');
    Wait(1.5);
    Key('E');
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 4)
        << "E: first file at or after E";
    Wait(1.5);
    // With Shift only directories are searched, and R finds Rest at entry 1.
    Key('R', ShiftKey);
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 1) << "Shift: directories";
    // With FOLLOWKEYPRESS off, typed letters do not move the cursor, so it stays on entry 1.
    t.app.options[Opt::FOLLOWKEYPRESS] = 0;
    Wait(1.5);
    Key('Z');
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 1);
}

TEST_F(NavigationTest, InsertMarksAndMovesOnUnlessAShortcutHasIt) {
    // Insert marks the cursor entry and moves down one, so two presses mark entries 0 and 1 and
    // leave the cursor on 2.
    Key(Key::Insert);
    Key(Key::Insert);
    EXPECT_TRUE(Selected(0, 0));
    EXPECT_TRUE(Selected(0, 1));
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 2);
    // A button with the shortcut Insert takes the key instead.
    ButtonDef& button = t.app.buttons.Sets[0][5];
    button.Shortcut = "Insert";
    button.CommandCode = 69; // select none
    // The button shortcut is checked before the built-in Insert handling: its command clears all
    // marks and the cursor does not move.
    Key(Key::Insert);
    EXPECT_FALSE(Selected(0, 0));
    EXPECT_FALSE(Selected(0, 2));
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 2);
}

TEST_F(NavigationTest, TabGoesOverToTheOtherSide) {
    ASSERT_EQ(t.app.ActiveSide, 0);
    EXPECT_TRUE(Key(Key::Tab));
    EXPECT_EQ(t.app.ActiveSide, 1);
    EXPECT_TRUE(Key(Key::Tab));
    EXPECT_EQ(t.app.ActiveSide, 0);
    // With a modifier it is no side switch.
    Key(Key::Tab, CtrlKey);
    EXPECT_EQ(t.app.ActiveSide, 0);
}

TEST_F(NavigationTest, CursorKeysSpaceAndEnter) {
    // With three rows, the third Down would pass the last row, so the list scrolls to TopIndex 1
    // with the cursor on row 2 (entry 3, beta); Space marks it and moves to entry 4.
    t.app.Sides[0].VisibleRows = 3;
    Key(Key::Down);
    Key(Key::Down);
    Key(Key::Down);
    EXPECT_EQ(t.app.Sides[0].CursorRow, 2);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 1);
    Key(Key::Space);
    EXPECT_TRUE(Selected(0, 3));
    EXPECT_EQ(t.app.Sides[0].TopIndex + t.app.Sides[0].CursorRow, 4);
    // Seven entries and three rows make 4 the highest TopIndex, where two page-downs end.
    Key(Key::PageDown);
    Key(Key::PageDown);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 4);
    Key(Key::PageUp);
    EXPECT_EQ(t.app.Sides[0].CursorRow, 0);
    // PageUp left the cursor on row 0, so Up scrolls the list back one entry, to TopIndex 3.
    Key(Key::Up);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 3);
    EXPECT_TRUE(Key(Key::Home)) << "swallowed in browse mode";
    t.app.Sides[0].TopIndex = 0;
    // Row 1 with TopIndex 0 is Rest; the one-second wait keeps Enter clear of the earlier key
    // timing.
    t.app.Sides[0].CursorRow = 1;
    Wait(1);
    Key(Key::Enter);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\n\\Rest");
}

TEST_F(NavigationTest, PathFieldRules) {
    t.machine.MakeDir("C:\\windows\\system");
    // Cases: a bare letter reads that drive's root; a missing last folder falls back to its
    // existing parent; a trailing backslash is dropped; empty input reads C:\Tarvex; a
    // multi-letter prefix before the colon reads D:\n here; an unknown drive falls back to c:\.
    // The letter case typed is kept.
    struct Case {
        const char* typed;
        const char* read;
    } cases[] = {
        {"d", "d:\\"},         {"c:\\windows\\system\\nothere", "c:\\windows\\system"},
        {"D:\\n\\", "D:\\n"},  {"", "C:\\Tarvex"},
        {"DATA:\\n", "D:\\n"}, {"q:\\nothing", "c:\\"},
    };
    // Made before the loop because the empty-input case expects this folder to exist.
    t.machine.MakeDir("C:\\Tarvex");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PathFieldClicked(t.app, 0);
        EXPECT_EQ(t.app.Sides[0].PathMode, PathFieldMode::Edit);
        PathFieldEnter(t.app, 0, c.typed);
        EXPECT_EQ(t.app.Sides[0].CurrentPath, c.read);
        EXPECT_EQ(t.app.Sides[0].PathMode, PathFieldMode::Browse);
    }
}

TEST_F(NavigationTest, ParentSteps) {
    // ParentPath stops at a drive root and at a bare server name, returning them unchanged.
    EXPECT_EQ(ParentPath("C:\\A\\B"), "C:\\A");
    EXPECT_EQ(ParentPath("C:\\A"), "C:\\");
    EXPECT_EQ(ParentPath("C:\\"), "C:\\");
    EXPECT_EQ(ParentPath("\\\\server"), "\\\\server");
    t.Read(0, "D:\\n\\Docs");
    LabelParentClicked(t.app, 0);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\n");
    t.Read(0, "D:\\");
    GoParent(t.app);
    EXPECT_TRUE(t.ui.Messages().empty());
    t.app.options[Opt::PARENTFROMROOTSHOWSDRIVES] = 1;
    t.Answer(Choice::Ok, "C:\\");
    GoParent(t.app);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "C:\\");
}

TEST_F(NavigationTest, DroppedFiles) {
    // With DIRECTDRAGDROP on, dropping a file activates the target side, reads the file's folder
    // and opens the file as entry 0; dropping a folder enters it.
    t.app.options[Opt::DIRECTDRAGDROP] = 1;
    t.machine.WriteFile("C:\\in\\drop.txt", "x");
    FilesDropped(t.app, 1, {"C:\\in\\drop.txt"}, false);
    EXPECT_EQ(t.app.ActiveSide, 1);
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "C:\\in");
    EXPECT_EQ(t.app.commands.ClickedEntry, 0) << "the dropped file is opened";
    FilesDropped(t.app, 0, {"D:\\n\\Docs"}, false);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\n\\Docs");
}

TEST_F(NavigationTest, SeparatorIsClamped) {
    // A release far left is clamped to an offset of -32 and one far right to 12; ResetSeparator
    // returns it to 0.
    SeparatorReleased(t.app, 0, 800);
    EXPECT_EQ(t.app.window.MiddleOffset, -32);
    SeparatorReleased(t.app, 500, 800);
    EXPECT_EQ(t.app.window.MiddleOffset, 12);
    ResetSeparator(t.app);
    EXPECT_EQ(t.app.window.MiddleOffset, 0);
}

} // namespace
} // namespace tarvex::test
