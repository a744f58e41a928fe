/*
 * Tests for the button editor, which edits one definition of the button table in its fields and
 * stores it only on Update, Delete or a drag. Each test builds a ButtonEditor on a TestApp,
 * selects a button index, changes fields through setters and then checks both the editor's fields
 * and the stored definitions in Sets[set][index]. The tests cover how the name field is split for
 * commands that take an argument, how shortcuts conflict across both sets, how lines of buttons
 * are added and removed, the drag modes, the placeholders and the captions. Messages shown by the
 * editor are read back from the test UI.
 */
#include "commands/ButtonEditor.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::TestApp;

// Text index passed to t.app.Text to get the message that reports a shortcut taken from another
// definition.
constexpr int kShortcutInUse = 40;

class ButtonEditorTest : public ::testing::Test {
protected:
    // Gives direct access to the stored table, so tests can seed it and check what the editor
    // writes; set 0 and set 1 are the two sets of definitions.
    ButtonDef& Def(int set, int index) {
        return t.app.buttons.Sets[static_cast<size_t>(set)][static_cast<size_t>(index)];
    }
    // The messages shown so far that say a shortcut was taken away.
    int ShortcutMessages() const {
        // Counts only messages whose text equals the shortcut-in-use text, so other messages do
        // not count.
        int count = 0;
        for (const ShownMessage& m : t.ui.Messages())
            count += m.text == t.app.Text(kShortcutInUse) ? 1 : 0;
        return count;
    }

    TestApp t;
};

TEST_F(ButtonEditorTest, UpdateStoresTheFieldsByTheCommandsRules) {
    struct Case {
        const char* name;
        int commandIndex;
        std::string nameField;
        std::string expectedName;
        int expectedCode;
        std::string expectedLine0;
        bool keepsLinesAndFlags;
    };
    const Case cases[] = {
        {"internal command clears lines and flags", 6, "Copy", "Copy", 6, "", false},
        {"external command keeps lines and flags", 88, "Run", "Run", 255, "line 0", true},
        {"external command keeps a colon in the name", 88, "A:B", "A:B", 255, "line 0", true},
        {"argument command splits at the colon", 46, "Texts:*.TXT", "Texts", 46, "*.TXT", false},
        {"split at the first colon only", 55, "Go:C:\\TMP", "Go", 55, "C:\\TMP", false},
        {"empty argument after the colon", 86, "Set:", "Set", 86, "", false},
        {"argument command without colon", 46, "Filter", "Filter", 46, "", false},
        {"other internal command keeps the colon", 6, "A:B", "A:B", 6, "", false},
        {"no command clears lines and flags", 0, "x", "x", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case; all cases write the same index 10, so each case overwrites
        // the last.
        ButtonEditor editor(t.app);
        editor.Select(10);
        editor.SetName(c.nameField);
        editor.SetCommandIndex(c.commandIndex);
        editor.SelectLine(0);
        editor.SetLineText("line 0");
        editor.SelectLine(50);
        editor.SetLineText("line 50");
        // Flags 1 and 11 are expected back as WaitForEnd | ClearHiddenAtOnce when the command
        // keeps its flags.
        editor.SetFlag(1, true);
        editor.SetFlag(11, true);
        editor.Update();

        const ButtonDef& stored = Def(0, 10);
        EXPECT_EQ(stored.Name, c.expectedName);
        EXPECT_EQ(stored.CommandCode, c.expectedCode);
        EXPECT_EQ(stored.Lines[0], c.expectedLine0);
        EXPECT_EQ(stored.Lines[50], c.keepsLinesAndFlags ? "line 50" : "");
        EXPECT_EQ(stored.Flags, c.keepsLinesAndFlags ? (WaitForEnd | ClearHiddenAtOnce) : 0u);
        // Update writes only the set being edited, here set 0.
        EXPECT_EQ(Def(1, 10).Name, "") << "the other set is not touched";
    }
}

// Only the look is changed, so name and command keep the values button 4 already has in the test
// app.
TEST_F(ButtonEditorTest, UpdateStoresTheLook) {
    ButtonEditor editor(t.app);
    editor.Select(4);
    editor.SetShortcut("ALT X");
    editor.SetFontName("Courier");
    // Row 0 of the font size list is "04", so the stored size is 4.
    editor.SetFontSizeRow(0);
    editor.SetFontItalic(true);
    editor.SetFontBold(true);
    editor.PickForeColor(RGB(1, 2, 3));
    editor.PickBackColor(RGB(4, 5, 6));
    editor.Update();
    const ButtonDef& stored = Def(0, 4);
    EXPECT_EQ(stored.Shortcut, "ALT X");
    EXPECT_EQ(stored.FontName, "Courier");
    EXPECT_EQ(stored.FontSize, 4);
    EXPECT_TRUE(stored.FontItalic);
    EXPECT_TRUE(stored.FontBold);
    EXPECT_EQ(stored.ForeColor, RGB(1, 2, 3));
    EXPECT_EQ(stored.BackColor, RGB(4, 5, 6));
    EXPECT_EQ(stored.Name, "MakeDir");
    EXPECT_EQ(stored.CommandCode, 3);
}

TEST_F(ButtonEditorTest, AnArgumentIsShownAfterAColonAndSurvivesAnotherUpdate) {
    Def(0, 12) = ButtonDef{};
    Def(0, 12).Name = "Go";
    Def(0, 12).CommandCode = 55;
    Def(0, 12).Lines[0] = "C:\\WORK";
    ButtonEditor editor(t.app);
    editor.Select(12);
    EXPECT_EQ(editor.Fields().Name, "Go:C:\\WORK");
    editor.Update();
    EXPECT_EQ(Def(0, 12).Name, "Go");
    EXPECT_EQ(Def(0, 12).Lines[0], "C:\\WORK");
}

// The list holds commands 1 to 86 and then External Command with index 88, 87 entries in all;
// index 87 has no row. Row 86 is index 88, and choosing it sets the command code to 255.
TEST_F(ButtonEditorTest, CommandListOffersNamedCommandsThenExternal) {
    ButtonEditor editor(t.app);
    std::vector<CommandChoice> choices = editor.CommandChoices();
    ASSERT_EQ(choices.size(), 87u);
    EXPECT_EQ(choices.front().Index, 1);
    EXPECT_EQ(choices.front().Text, "Select files");
    EXPECT_EQ(choices[85].Index, 86);
    EXPECT_EQ(choices.back().Index, 88);
    EXPECT_EQ(choices.back().Text, "External Command");

    editor.Select(2); // command 1
    EXPECT_EQ(editor.CommandRow(), 0);
    editor.SetCommandIndex(88);
    EXPECT_EQ(editor.CommandRow(), 86);
    EXPECT_EQ(editor.Fields().CommandCode, 255);
}

// Button 88 holds command 87, which has no row in the list; Update still keeps code 87 rather than
// writing the empty selection.
TEST_F(ButtonEditorTest, ACommandWithoutListRowIsKept) {
    ButtonEditor editor(t.app);
    editor.Select(88); // the hidden game
    EXPECT_EQ(editor.CommandRow(), -1);
    editor.SetName("Play");
    editor.Update();
    EXPECT_EQ(Def(0, 88).CommandCode, 87);
    EXPECT_EQ(Def(0, 88).Name, "Play");
}

// A stored shortcut and the one typed for another button: equal ones lose the stored one.
TEST_F(ButtonEditorTest, ShortcutComparisonIgnoresBlanksAndCase) {
    // Each case stores a shortcut at index 20 and types another one for button 3; only a match
    // after ignoring blanks and case takes the stored one away.
    struct Case {
        const char* name;
        std::string stored;
        std::string typed;
        bool conflict;
    };
    const Case cases[] = {
        {"extra blanks and lower case stored", "ctrl  f5", "CTRL F5", true},
        {"extra blanks and lower case typed", "CTRL F5", "ctrl  f5", true},
        {"no blanks at all", "CTRLF5", "CTRL F5", true},
        {"other key", "CTRL F5", "CTRL F6", false},
        {"other modifier", "SHIFT F5", "CTRL F5", false},
        {"empty typed", "CTRL F5", "", false},
        {"only blanks typed", "CTRL F5", "   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so the message count starts at zero.
        TestApp fresh;
        ButtonDef& other = fresh.app.buttons.Sets[0][20];
        other.Shortcut = c.stored;
        ButtonEditor editor(fresh.app);
        editor.Select(3);
        editor.SetShortcut(c.typed);
        editor.Update();
        // A conflict shows exactly one message; an empty or blank typed shortcut never conflicts
        // with anything.
        EXPECT_EQ(fresh.ui.Messages().size(), c.conflict ? 1u : 0u);
        EXPECT_EQ(other.Shortcut, c.conflict ? "" : c.stored);
        // The typed text is stored as written, not normalised.
        EXPECT_EQ(fresh.app.buttons.Sets[0][3].Shortcut, c.typed);
    }
}

// Conflicting definitions are searched at indexes 0 to ButtonCount in both sets; index 3 in set 1
// is kept, and so is any index beyond ButtonCount. Four definitions match here, and each one
// cleared shows its own message.
TEST_F(ButtonEditorTest, EveryConflictingDefinitionOfBothSetsLosesItsShortcut) {
    int count = t.app.buttons.ButtonCount;
    Def(0, 0).Shortcut = "CTRL F5";
    Def(0, 9).Shortcut = "ctrl  f5";
    Def(1, 7).Shortcut = "CTRL F5";
    Def(1, count).Shortcut = "CTRLF5";
    Def(1, 3).Shortcut = "Ctrl F5";         // same index in the other set
    Def(0, count + 1).Shortcut = "CTRL F5"; // beyond ButtonCount
    Def(0, 11).Shortcut = "CTRL F6";

    ButtonEditor editor(t.app);
    editor.Select(3);
    // F1 + 4 with Ctrl is turned into the text "CTRL F5"; the call returns true because
    // recognition is on.
    ASSERT_TRUE(editor.ShortcutKey({Key::F1 + 4, CtrlKey}));
    EXPECT_EQ(editor.Fields().Shortcut, "CTRL F5");
    editor.Update();

    EXPECT_EQ(ShortcutMessages(), 4);
    EXPECT_EQ(t.ui.Messages().size(), 4u);
    EXPECT_EQ(Def(0, 0).Shortcut, "");
    EXPECT_EQ(Def(0, 9).Shortcut, "");
    EXPECT_EQ(Def(1, 7).Shortcut, "");
    EXPECT_EQ(Def(1, count).Shortcut, "");
    EXPECT_EQ(Def(1, 3).Shortcut, "Ctrl F5");
    EXPECT_EQ(Def(0, count + 1).Shortcut, "CTRL F5");
    EXPECT_EQ(Def(0, 11).Shortcut, "CTRL F6");
    EXPECT_EQ(Def(0, 3).Shortcut, "CTRL F5");
}

// The definition being stored is not compared with itself, so storing it again with the same
// shortcut shows no message.
TEST_F(ButtonEditorTest, StoringAgainAtTheSameIndexIsNoConflict) {
    Def(0, 3).Shortcut = "CTRL F5";
    ButtonEditor editor(t.app);
    editor.Select(3);
    editor.Update();
    EXPECT_TRUE(t.ui.Messages().empty());
    EXPECT_EQ(Def(0, 3).Shortcut, "CTRL F5");
}

// The toggle flips the bank's ShortcutsEnabled between 1 and 0. While it is 0, ShortcutKey returns
// false and leaves the typed field alone.
TEST_F(ButtonEditorTest, ShortcutKeysAreTakenOnlyWhileRecognitionIsOn) {
    ButtonEditor editor(t.app);
    editor.SetShortcut("typed");
    ASSERT_TRUE(editor.ShortcutsEnabled());

    editor.ToggleShortcuts();
    EXPECT_EQ(t.app.buttons.ShortcutsEnabled, 0);
    EXPECT_FALSE(editor.ShortcutKey({Key::Keypad0 + 7, ShiftKey | AltKey}));
    EXPECT_EQ(editor.Fields().Shortcut, "typed");

    editor.ToggleShortcuts();
    EXPECT_EQ(t.app.buttons.ShortcutsEnabled, 1);
    EXPECT_TRUE(editor.ShortcutKey({Key::Keypad0 + 7, ShiftKey | AltKey}));
    EXPECT_EQ(editor.Fields().Shortcut, "SHIFT ALT Keypad 7");
}

// Lines of buttons are added or removed six at a time, one per grid column. Removing from 90 gives
// 84 and pulls the edited index 90 down to 84. The count never drops below 30 (33 goes straight to
// 30) and never rises above 20000 (19998 goes to 20000). Each set keeps 31 more entries than
// ButtonCount, so 30 gives 61 and 20000 gives 20031.
TEST_F(ButtonEditorTest, LinesOfButtonsStayWithinTheLimits) {
    ButtonBank& bank = t.app.buttons;
    ButtonEditor editor(t.app);
    editor.Select(90);
    editor.RemoveLine();
    EXPECT_EQ(bank.ButtonCount, 84);
    EXPECT_EQ(editor.EditedIndex(), 84) << "the edited button moved into the table";
    for (int i = 0; i < 20; ++i)
        editor.RemoveLine();
    EXPECT_EQ(bank.ButtonCount, 30) << "never below rows x columns";
    EXPECT_EQ(bank.Sets[1].size(), 61u);

    bank.ButtonCount = 33;
    editor.RemoveLine();
    EXPECT_EQ(bank.ButtonCount, 30);

    editor.AddLine();
    EXPECT_EQ(bank.ButtonCount, 36);
    bank.ButtonCount = 19998;
    editor.AddLine();
    EXPECT_EQ(bank.ButtonCount, 20000);
    editor.AddLine();
    EXPECT_EQ(bank.ButtonCount, 20000);
    EXPECT_EQ(bank.Sets[0].size(), 20031u);
    EXPECT_EQ(editor.EditedIndex(), 30);
}

// Each press of the mode button moves on through copy, move, swap and Replace, and four presses
// wrap back to copy. Every mode carries button 2's name and back colour to button 5. Move empties
// button 2, while swap and Replace put B and its shortcut back at 2. Only set 0 changes, and
// afterwards the editor shows the destination.
TEST_F(ButtonEditorTest, DragModes) {
    struct Case {
        const char* name;
        int steps; // presses of the drag-mode button
        std::string caption;
        std::string nameAtFrom;
        std::string nameAtTo;
        std::string shortcutAtFrom;
    };
    const Case cases[] = {
        {"copy", 0, "Drag to copy", "A", "A", "F2"},
        {"move", 1, "Drag to move", "", "A", ""},
        {"swap", 2, "Drag to swap", "B", "A", "F3"},
        {"replace swaps too", 3, "Replace", "B", "A", "F3"},
        {"the button cycles", 4, "Drag to copy", "A", "A", "F2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp fresh;
        auto& left = fresh.app.buttons.Sets[0];
        left[2] = ButtonDef{};
        left[2].Name = "A";
        left[2].Shortcut = "F2";
        left[2].BackColor = RGB(9, 9, 9);
        left[5].Name = "B";
        left[5].Shortcut = "F3";
        fresh.app.buttons.Sets[1][2].Name = "right";
        ButtonEditor editor(fresh.app);
        for (int i = 0; i < c.steps; ++i)
            editor.StepDragMode();
        EXPECT_EQ(editor.DragModeCaption(), c.caption);

        editor.Drag(2, 5);
        EXPECT_EQ(left[2].Name, c.nameAtFrom);
        EXPECT_EQ(left[5].Name, c.nameAtTo);
        EXPECT_EQ(left[2].Shortcut, c.shortcutAtFrom);
        EXPECT_EQ(left[5].BackColor, RGB(9, 9, 9));
        EXPECT_EQ(fresh.app.buttons.Sets[1][2].Name, "right");
        EXPECT_EQ(editor.EditedIndex(), 5);
        EXPECT_EQ(editor.Fields().Name, "A");
    }
}

TEST_F(ButtonEditorTest, MoveLeavesAnEmptyButtonAndDragOntoItselfDoesNothing) {
    ButtonEditor editor(t.app);
    // One press selects move.
    editor.StepDragMode();
    // A drag onto itself, onto 0 or past ButtonCount leaves the table as it is.
    editor.Drag(2, 2);
    EXPECT_EQ(Def(0, 2).CommandCode, 1);
    editor.Drag(2, 0);
    editor.Drag(2, t.app.buttons.ButtonCount + 1);
    EXPECT_EQ(Def(0, 2).CommandCode, 1);

    // A move leaves an empty definition behind: command 0 and back colour RGB(191, 191, 191).
    editor.Drag(2, 40);
    EXPECT_EQ(Def(0, 40).CommandCode, 1);
    EXPECT_EQ(Def(0, 2).CommandCode, 0);
    EXPECT_EQ(Def(0, 2).BackColor, RGB(191, 191, 191));
}

// Delete writes to the table at once, without Update: it empties name, command, lines and
// shortcut, resets the back colour, and leaves neighbouring button 3 alone.
TEST_F(ButtonEditorTest, DeleteClearsTheDefinition) {
    Def(0, 2).Lines[3] = "x";
    Def(0, 2).Shortcut = "F9";
    ButtonEditor editor(t.app);
    editor.Select(2);
    editor.Delete();
    EXPECT_EQ(Def(0, 2).Name, "");
    EXPECT_EQ(Def(0, 2).CommandCode, 0);
    EXPECT_EQ(Def(0, 2).Lines[3], "");
    EXPECT_EQ(Def(0, 2).Shortcut, "");
    EXPECT_EQ(Def(0, 2).BackColor, RGB(191, 191, 191));
    EXPECT_EQ(editor.Fields().Name, "");
    EXPECT_EQ(Def(0, 3).CommandCode, 2);
}

// The toggle keeps the index and reloads the fields from the other set; Update then writes only to
// the set that is shown.
TEST_F(ButtonEditorTest, TheSetButtonSwitchesBetweenLeftAndRight) {
    ButtonEditor editor(t.app);
    editor.Select(2);
    EXPECT_EQ(editor.SetCaption(), "L");
    EXPECT_EQ(editor.Fields().Name, "Select files");
    editor.ToggleSet();
    EXPECT_EQ(editor.SetCaption(), "R");
    EXPECT_EQ(editor.EditedIndex(), 2);
    EXPECT_EQ(editor.Fields().Name, "");
    editor.SetName("Right");
    editor.Update();
    EXPECT_EQ(Def(1, 2).Name, "Right");
    EXPECT_EQ(Def(0, 2).Name, "Select files");
    editor.ToggleSet();
    EXPECT_EQ(editor.SetCaption(), "L");
    EXPECT_EQ(editor.Fields().Name, "Select files");
}

// The grid lists indexes 1 to ButtonCount, so grid[k] is index k + 1, with 6 columns. A stored
// font size of 2 is listed as 8. Select ignores 0 and 91, so the edited index stays at 1.
TEST_F(ButtonEditorTest, GridListsIndexesOneToButtonCountWithTheirLook) {
    Def(0, 3).FontSize = 2;
    Def(0, 4).FontSize = 12;
    Def(0, 4).FontName = "Courier";
    ButtonEditor editor(t.app);
    std::vector<GridButton> grid = editor.GridButtons();
    ASSERT_EQ(grid.size(), 90u);
    EXPECT_EQ(editor.GridColumns(), 6);
    EXPECT_EQ(grid.front().Index, 1);
    EXPECT_EQ(grid[1].Caption, "Select files");
    EXPECT_EQ(grid[1].FontName, "Arial");
    EXPECT_EQ(grid[2].FontSize, 8);
    EXPECT_EQ(grid[3].FontSize, 12);
    EXPECT_EQ(grid[3].FontName, "Courier");
    EXPECT_EQ(grid.back().Index, 90);

    editor.Select(0);
    editor.Select(91);
    EXPECT_EQ(editor.EditedIndex(), 1) << "only indexes of the grid can be chosen";
}

TEST_F(ButtonEditorTest, PlaceholdersAreInsertedIntoTheSelectedLine) {
    struct Case {
        const char* name;
        int choice;
        size_t position;
        std::string expected;
        size_t caretAfter;
    };
    const Case cases[] = {
        {"file in the middle", 4, 5, "copy {f} x", 8},
        {"prompt", 1, 0, "{a }copy  x", 4},
        {"beyond the end appends", 12, 99, "copy  x{tmp}", 12},
        {"exit without change", 0, 3, "copy  x", 3},
        {"out of the list", 14, 3, "copy  x", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonEditor editor(t.app);
        editor.SelectLine(7);
        editor.SetLineText("copy  x");
        EXPECT_EQ(editor.InsertPlaceholder(c.choice, c.position), c.caretAfter);
        EXPECT_EQ(editor.Fields().Lines[7], c.expected);
        // Only the selected line is touched.
        EXPECT_EQ(editor.Fields().Lines[6], "");
    }
    ButtonEditor editor(t.app);
    std::vector<std::string> choices = editor.PlaceholderChoices();
    // The list has 14 entries, and entry 0 is the choice that changes nothing.
    ASSERT_EQ(choices.size(), 14u);
    EXPECT_EQ(choices[0], ": Exit without change");
    EXPECT_EQ(choices[13], "{ne}: Removes extension from NEXT name");
}

// Moving swaps the selected line with its neighbour and the selection follows it, while a move at
// either end does nothing. DeleteLine shifts the following lines up. SelectLine clamps 99 to 50,
// the last line.
TEST_F(ButtonEditorTest, LinesMoveAndDelete) {
    ButtonEditor editor(t.app);
    const char* texts[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        editor.SelectLine(i);
        editor.SetLineText(texts[i]);
    }
    auto lines = [&] {
        const auto& l = editor.Fields().Lines;
        return l[0] + l[1] + l[2] + l[3];
    };
    editor.SelectLine(1);
    editor.MoveLineUp();
    EXPECT_EQ(lines(), "bac");
    EXPECT_EQ(editor.SelectedLine(), 0);
    editor.MoveLineUp();
    EXPECT_EQ(lines(), "bac");
    EXPECT_EQ(editor.SelectedLine(), 0);
    editor.MoveLineDown();
    editor.MoveLineDown();
    EXPECT_EQ(lines(), "acb");
    EXPECT_EQ(editor.SelectedLine(), 2);

    editor.SelectLine(0);
    editor.DeleteLine();
    EXPECT_EQ(lines(), "cb");
    EXPECT_EQ(editor.Fields().Lines[1], "b");
    EXPECT_EQ(editor.SelectedLine(), 0);

    editor.SelectLine(99);
    EXPECT_EQ(editor.SelectedLine(), 50);
    editor.SetLineText("last");
    editor.MoveLineDown();
    EXPECT_EQ(editor.Fields().Lines[50], "last");
    editor.DeleteLine();
    EXPECT_EQ(editor.Fields().Lines[50], "");
    EXPECT_EQ(lines(), "cb") << "only the fields change, never the table";
    EXPECT_EQ(Def(0, 1).Lines[0], "");
}

// Get copies a colour from the current fields into the picked colour, and Apply copies the picked
// colour into the fields of whatever button is selected then. PickBackColor sets both at once.
TEST_F(ButtonEditorTest, ColoursAreTakenFromTheButtonPickedAndApplied) {
    Def(0, 5).ForeColor = RGB(10, 20, 30);
    Def(0, 5).BackColor = RGB(40, 50, 60);
    ButtonEditor editor(t.app);
    editor.Select(5);
    editor.GetForeColor();
    editor.GetBackColor();
    EXPECT_EQ(editor.PickedForeColor(), RGB(10, 20, 30));
    EXPECT_EQ(editor.PickedBackColor(), RGB(40, 50, 60));

    editor.Select(6);
    editor.ApplyForeColor();
    editor.ApplyBackColor();
    EXPECT_EQ(editor.Fields().ForeColor, RGB(10, 20, 30));
    EXPECT_EQ(editor.Fields().BackColor, RGB(40, 50, 60));
    EXPECT_EQ(Def(0, 6).ForeColor, 0) << "stored only by Update";

    editor.PickBackColor(RGB(1, 1, 1));
    EXPECT_EQ(editor.PickedBackColor(), RGB(1, 1, 1));
    EXPECT_EQ(editor.Fields().BackColor, RGB(1, 1, 1));
}

// The static list has 27 sizes as two-digit texts, from "04" to "96", with 24 coming right after
// 20. A stored size of 0 is shown at row 4. Row 20 is size 36, and row 27 lies past the list, so
// the size stays 36.
TEST_F(ButtonEditorTest, FontSizes) {
    const std::vector<std::string>& sizes = ButtonEditor::FontSizes();
    ASSERT_EQ(sizes.size(), 27u);
    EXPECT_EQ(sizes.front(), "04");
    EXPECT_EQ(sizes[5], "09");
    EXPECT_EQ(sizes[16], "20");
    EXPECT_EQ(sizes[17], "24");
    EXPECT_EQ(sizes.back(), "96");

    ButtonEditor editor(t.app);
    editor.Select(1);
    EXPECT_EQ(editor.FontSizeRow(), 4) << "size 0 is shown as 8";
    editor.SetFontSizeRow(20);
    EXPECT_EQ(editor.Fields().FontSize, 36);
    EXPECT_EQ(editor.FontSizeRow(), 20);
    editor.SetFontSizeRow(27);
    EXPECT_EQ(editor.Fields().FontSize, 36);
}

TEST_F(ButtonEditorTest, Captions) {
    // Captions and tips are read from the text table each time they are asked for, so changing
    // UiText[134] shows up on the Update button at once.
    ButtonEditor editor(t.app);
    EXPECT_EQ(editor.Caption(), "Configure Buttons");
    EXPECT_EQ(editor.FlagCaption(0), "Use DOS 8+3");
    EXPECT_EQ(editor.FlagCaption(1), "Wait");
    EXPECT_EQ(editor.FlagCaption(9), "Invisible window");
    EXPECT_EQ(editor.FlagCaption(10), "VB calls");
    EXPECT_EQ(editor.FlagCaption(11), "Clear 'Hidden' at once");
    EXPECT_EQ(editor.ControlCaption(EditorControl::Update), "&Update");
    EXPECT_EQ(editor.ControlTip(EditorControl::Update), "Store changes to HIGHLIGHTED button");
    EXPECT_EQ(editor.ControlCaption(EditorControl::ShortcutToggle), "KP");
    EXPECT_EQ(editor.ControlTip(EditorControl::ShortcutToggle),
              "Toggle Shortcut recognition system");
    EXPECT_EQ(editor.ControlCaption(EditorControl::SetToggle), "L");
    EXPECT_EQ(editor.ControlCaption(EditorControl::DragMode), "Drag to copy");
    EXPECT_EQ(editor.ControlTip(EditorControl::LineDelete), "Delete selected line");
    t.app.texts.UiText[134] = "&Speichern";
    EXPECT_EQ(editor.ControlCaption(EditorControl::Update), "&Speichern");
}

} // namespace
} // namespace tarvex
