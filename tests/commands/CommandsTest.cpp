/*
 * Tests for commands run by name, by button and by shortcut, for the bank of buttons, the menu
 * line, network drives, the virus scan and relabelling. The fixture writes three files into D:\c,
 * reads the folder into both sides and fixes the clock, so each test starts with three entries per
 * side. Results are checked through the sides' names, the app state and the messages and
 * requesters the test UI records, with answers given beforehand through Answer.
 */
#include <gtest/gtest.h>

#include "commands/ButtonBankLogic.h"
#include "commands/Executor.h"
#include "commands/NetworkCommands.h"
#include "commands/Shortcuts.h"
#include "platform/Drives.h"
#include "session/MenuLine.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class CommandsTest : public ::testing::Test {
protected:
    // The clock is set to 5000 seconds after midnight, so drive list close times can be placed
    // relative to it.
    void SetUp() override {
        for (const char* name : {"README.TXT", "b.txt", "c.bin"})
            t.machine.WriteFile(std::string("D:\\c\\") + name, "x");
        t.Read(1, "D:\\c");
        t.Read(0, "D:\\c");
        t.clock.SetTimeOfDay(5000);
    }
    ButtonDef& Button(int set, int index) {
        return t.app.buttons.Sets[static_cast<size_t>(set)][static_cast<size_t>(index)];
    }
    TestApp t;
};

// A command is found by a case-insensitive prefix, and the rest of the string becomes
// CommandArgument. A string starting with "*!*" and an empty string show nothing; an unknown name
// shows one message.
TEST_F(CommandsTest, LookupByPrefixCaseAndArgument) {
    RunCommandString(t.app, "*!filter *.BIN");
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"c.bin"});
    EXPECT_EQ(t.app.commands.CommandArgument, "*.BIN");

    // "*!DeleteSecure" is found as "*!Delete" with the argument "Secure".
    RunCommandString(t.app, "*!DeleteSecure");
    EXPECT_EQ(t.app.commands.CommandArgument, "Secure");

    RunCommandString(t.app, "*!*nocommand");
    RunCommandString(t.app, "");
    EXPECT_TRUE(t.ui.Messages().empty());
    RunCommandString(t.app, "*!NoSuchThing");
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, "Command unknown !");
}

TEST_F(CommandsTest, MessageTakesTheFirstSelectedNameForF) {
    // With nothing selected, {f} is left as it is; once README.TXT is selected, "{ f }" is
    // replaced by that name. Cancel sets ScriptAbort, and with no argument the default prompt is
    // shown.
    RunCommandString(t.app, "*!Message {f}");
    EXPECT_EQ(t.ui.Messages().back().text, "{f}");
    t.Select(0, {"README.TXT"});
    t.Answer(Choice::Cancel);
    RunCommandString(t.app, "*!Message { f }");
    EXPECT_EQ(t.ui.Messages().back().text, "README.TXT");
    EXPECT_TRUE(t.app.ScriptAbort);
    RunCommandString(t.app, "*!Message");
    EXPECT_EQ(t.ui.Messages().back().text, "Proceed or Cancel !");

    size_t shown = t.ui.Messages().size();
    // Bank position 0 runs Sets[0][1]; code 77 started from a button shows no message.
    Button(0, 1).CommandCode = 77;
    BankButtonDown(t.app, 0, MouseButton::Left);
    BankButtonUp(t.app, 0, MouseButton::Left, true);
    EXPECT_EQ(t.ui.Messages().size(), shown) << "a button with 77 shows nothing";
}

TEST_F(CommandsTest, FilterAloneAsksEvenWhenAButtonLineCouldAnswer) {
    Button(0, 0).Lines[0] = "*.bin";
    t.Answer(Choice::Ok, "b.*", true);
    RunCommandString(t.app, "*!Filter");
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"b.txt"});
    ASSERT_EQ(t.ui.Requesters().size(), 1u);
    EXPECT_EQ(t.ui.Requesters()[0].mode, 18);

    t.Read(0, "D:\\c");
    Button(0, 5).CommandCode = 46;
    Button(0, 5).Lines[0] = "*.bin";
    BankButtonDown(t.app, 4, MouseButton::Left);
    BankButtonUp(t.app, 4, MouseButton::Left, true);
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"c.bin"});
}

// While the output list is visible, Filter is ignored and all three names remain; CloseList still
// runs, and Review shows the list again.
TEST_F(CommandsTest, TheOutputListBlocksEveryCommandButCloseList) {
    RunCommandString(t.app, "*!ShowBuffers");
    ASSERT_TRUE(t.app.window.OutputVisible);
    RunCommandString(t.app, "*!Filter *.bin");
    EXPECT_EQ(t.Names(0).size(), 3u);
    RunCommandString(t.app, "*!CloseList");
    EXPECT_FALSE(t.app.window.OutputVisible);
    RunCommandString(t.app, "*!Review");
    EXPECT_TRUE(t.app.window.OutputVisible);
}

// Bank position 2 runs index 3, with left clicks using set 0 and right clicks set 1; set 1 changes
// the active side. A click counts only when released inside, with the button it was pressed with,
// and not 0.5 s after the drive list closed (5 s is enough).
TEST_F(CommandsTest, BankClicksCountOnlyWhenTheyShould) {
    Button(0, 3).CommandCode = 30; // *!DirBottom, harmless to see
    Button(1, 3).CommandCode = 26; // *!ChangeSide
    struct Case {
        const char* name;
        MouseButton down;
        MouseButton up;
        bool inside;
        double sinceDriveList;
        int activeAfter;
    } cases[] = {
        {"left click runs set 0", MouseButton::Left, MouseButton::Left, true, 5, 0},
        {"right click runs set 1", MouseButton::Right, MouseButton::Right, true, 5, 1},
        {"released outside", MouseButton::Right, MouseButton::Right, false, 5, 0},
        {"other button released", MouseButton::Right, MouseButton::Left, true, 5, 0},
        {"just after the drive list closed", MouseButton::Right, MouseButton::Right, true, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.app.ActiveSide = 0;
        t.app.nav.DriveListClosedTime = t.clock.SecondsSinceMidnight() - c.sinceDriveList;
        BankButtonDown(t.app, 2, c.down);
        BankButtonUp(t.app, 2, c.up, c.inside);
        EXPECT_EQ(t.app.ActiveSide, c.activeAfter);
    }
    // BankButtonDown returns whether the definition has a command: index 3 in set 1 has code 26,
    // index 5 has none.
    EXPECT_TRUE(BankButtonDown(t.app, 2, MouseButton::Right)) << "set 1 has a command: its look";
    EXPECT_FALSE(BankButtonDown(t.app, 4, MouseButton::Right));
}

// Modifiers come first in the order SHIFT, CTRL, ALT, and Home is named Pos1; Tab gives no text.
TEST_F(CommandsTest, ShortcutTexts) {
    struct Case {
        KeyPress key;
        const char* text;
    } cases[] = {
        {{Key::F1 + 4, CtrlKey}, "CTRL F5"},
        {{Key::Keypad0 + 7, ShiftKey | AltKey}, "SHIFT ALT Keypad 7"},
        {{Key::Backspace, 0}, "BackSpace"},
        {{Key::Home, ShiftKey | CtrlKey | AltKey}, "SHIFT CTRL ALT Pos1"},
        {{'A', CtrlKey}, "CTRL A"},
        {{Key::Tab, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortcutText(c.key), c.text);
    }
    EXPECT_TRUE(ShortcutsEqual("ctrl  f5", "CTRL F5"));
    EXPECT_TRUE(ShortcutsEqual("CTRL F5", "ctrl  f5"));
    EXPECT_FALSE(ShortcutsEqual("CTRL F5", "CTRL F6"));
}

// ButtonMouseSet 1 makes shortcuts search set 1. The filter needs entries, so the entry under the
// cursor is selected for the command and deselected again afterwards.
TEST_F(CommandsTest, ShortcutsRunWithTheCursorEntry) {
    Button(1, 40).Shortcut = "ctrl  f5";
    Button(1, 40).CommandCode = 46; // *!Filter: needs entries
    Button(1, 40).Lines[0] = "*.bin";
    t.app.commands.ButtonMouseSet = 1;
    EXPECT_TRUE(RunShortcut(t.app, {Key::F1 + 4, CtrlKey}));
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"c.bin"});
    EXPECT_FALSE(RunShortcut(t.app, {Key::F1 + 5, CtrlKey}));

    t.Read(0, "D:\\c");
    Button(0, 7).Shortcut = "SHIFT Q";
    Button(0, 7).CommandCode = 77; // from a button: *!Message needs a command string
    t.app.Sides[0].CursorRow = 1;
    RunShortcut(t.app, {'Q', ShiftKey});
    EXPECT_FALSE(t.app.Sides[0].Entries[1].Selected) << "the cursor entry is let go again";
}

// SliderMaximum is 90 / 6 - 5 = 10, and slider step 1 moves the offset by one line of 6; bank
// position 0 then shows index 0 + 6 + 1 = 7. The button count stays between 30 and 20000. The bar
// offset is clamped to -95 below and 800 - 332 = 468 above, and a right button release resets it
// to 0.
TEST_F(CommandsTest, SlidersLinesAndTheBar) {
    ButtonBank& bank = t.app.buttons;
    EXPECT_EQ(SliderMaximum(bank), 10); // 90 / 6 - 5
    SliderMoved(t.app, 1);
    EXPECT_EQ(bank.ButtonOffset, 6);
    EXPECT_EQ(BankButtonDef(t.app, 0, 0).Name, t.app.buttons.Sets[0][7].Name);

    for (int k = 0; k < 100; ++k)
        RemoveButtonLine(t.app);
    EXPECT_EQ(bank.ButtonCount, 30);
    bank.ButtonCount = 19998;
    AddButtonLine(t.app);
    EXPECT_EQ(bank.ButtonCount, 20000);
    EXPECT_EQ(bank.Sets[1].size(), 20031u);

    ButtonAreaBarReleased(t.app, MouseButton::Left, -500, 800);
    EXPECT_EQ(bank.ButtonAreaOffset, -95);
    ButtonAreaBarReleased(t.app, MouseButton::Left, 900, 800);
    EXPECT_EQ(bank.ButtonAreaOffset, 800 - 332);
    ButtonAreaBarReleased(t.app, MouseButton::Right, 10, 800);
    EXPECT_EQ(bank.ButtonAreaOffset, 0);
}

TEST_F(CommandsTest, LayoutFormulas) {
    ButtonRect r = BankButtonRect(t.app.buttons, 7, 10, 100, 200, 1000);
    // g = 5, h = 6: height (205 / 5) - 5 = 36; width (1000 - 21 - 10) / 6 - 6 = 155.
    EXPECT_EQ(r.height, 36);
    EXPECT_EQ(r.width, 155);
    // Index 7 lies in column 1 and row 1, so one step of width + 6 = 161 and one of height + 5 =
    // 41, below a top margin of 60.
    EXPECT_EQ(r.left, 10 + 1 * 161);
    EXPECT_EQ(r.top, 100 + 60 + 1 * 41);
    // With an overall width of 10, the button width comes out as 10.
    EXPECT_EQ(BankButtonRect(t.app.buttons, 0, 10, 0, 1, 10).width, 10);
}

TEST_F(CommandsTest, MenuLines) {
    EXPECT_EQ(MenuLineCaption(8), "&Quit");
    t.Answer(Choice::Ok, "mm", true);
    PressMenuLine(t.app, 4);
    EXPECT_EQ(t.app.Sides[0].SortMethod, 2);
    t.Answer(Choice::No);
    EXPECT_TRUE(PressMenuLine(t.app, 8));
    t.app.window.OutputVisible = true;
    EXPECT_FALSE(PressMenuLine(t.app, 8));
}

// Connecting to a host folder maps it as remote drive Z: and adds "Z:\" to the path list.
// Disconnect removes Z:, refuses the local D: and reports a path that does not exist.
TEST_F(CommandsTest, NetworkDrivesFromMountedFolders) {
    t.machine.MakeDir("D:\\share");
    std::string host = t.machine.Host("D:\\share");
    t.Answer(Choice::Ok, host, true);
    RunCommandString(t.app, "*!NetworkConnect");
    const platform::Drive* drive = platform::CurrentDriveMap().Find('Z');
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->type, platform::DriveType::Remote);
    EXPECT_EQ(t.app.pathList.Entries.back().Path, "Z:\\");

    t.Answer(Choice::Ok, "Z:", true);
    RunCommandString(t.app, "*!NetworkDisconnect");
    EXPECT_EQ(platform::CurrentDriveMap().Find('Z'), nullptr);
    t.Answer(Choice::Ok, "D:", true);
    RunCommandString(t.app, "*!NetworkDisconnect");
    EXPECT_EQ(t.ui.Messages().back().text, "Not a network drive: D:");
    t.Answer(Choice::Ok, "/no/such/folder", true);
    RunCommandString(t.app, "*!NetworkConnect");
    EXPECT_EQ(t.ui.Messages().back().text, "Network location not available: /no/such/folder");
}

// A program that starts ("true") shows nothing, while a path that does not exist and an empty path
// each show the same message.
TEST(VirusScanTest, StartsTheProgramOrSaysItCannot) {
    TestApp t;
    t.machine.MakeDir("D:\\scan");
    t.Read(0, "D:\\scan");
    struct Case {
        const char* program;
        bool message;
    } cases[] = {{"true", false}, {"C:\\no\\such\\scanner.exe", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        size_t before = t.ui.Messages().size();
        t.app.settings.ProgramPaths[AntiVirusProgram] = c.program;
        RunCommandString(t.app, "*!VirusScan");
        EXPECT_EQ(t.ui.Messages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(t.ui.Messages().back().text,
                      "Please make sure you entered the\rcorrect path for the program to be run");
        }
    }
}

// Relabel offers the current label DATA in a mode 16 requester, then renames the volume and the
// path list entry. On E: the rename fails with a message and the label stays TESTCD.
TEST(RelabelTest, OffersTheLabelAndRefusesOnCdrom) {
    TestApp t;
    t.machine.MakeDir("D:\\x");
    t.Read(0, "D:\\x");
    t.Answer(Choice::Ok, "WORK", true);
    RunCommandString(t.app, "*!Relabel");
    ASSERT_EQ(t.ui.Requesters().size(), 1u);
    EXPECT_EQ(t.ui.Requesters()[0].mode, 16);
    EXPECT_EQ(t.ui.Requesters()[0].givenText, "DATA");
    EXPECT_EQ(platform::GetVolumeLabel("D:\\"), "WORK");
    EXPECT_EQ(t.app.pathList.Entries[1].Name, "[WORK]");

    t.Read(0, "E:\\");
    t.Answer(Choice::Ok, "NEW", true);
    RunCommandString(t.app, "*!Relabel");
    EXPECT_EQ(t.ui.Messages().back().text, "Error renaming Volume !\rIs it write-protected ?");
    EXPECT_EQ(platform::GetVolumeLabel("E:\\"), "TESTCD");
}

} // namespace
} // namespace tarvex::test
