/*
 * Tests that run the viewer, editor, new-file, command-line and review commands against files in
 * the source folder, and check what each one starts. ViewerTest builds on ScriptTest's two listers
 * and clears the editor variables. Each test picks a program slot or answers a requester, runs
 * ExecuteCommand with a command number, and then drains the platform's start records. A start
 * record's text is either the command line that was run or the path of a batch script; in the
 * second case the test reads the script back from the test machine.
 */
#include <gtest/gtest.h>

#include "commands/Executor.h"
#include "commands/ExternalCommand.h"
#include "commands/ScriptTestSupport.h"
#include "platform/StartLog.h"

namespace tarvex::test {
namespace {

// SetUp clears VISUAL and EDITOR so only the variables a test sets itself can decide the fallback.
// It then drains the start records left by setting up the listers, so Started sees only what a
// command began.
class ViewerTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        ::unsetenv("VISUAL");
        ::unsetenv("EDITOR");
        Show({"a b.txt", "c.txt"});
        platform::TakeStartRecords();
    }
    // TakeStartRecords empties the record list as it returns it, so each call yields only the
    // starts since the previous call.
    std::vector<platform::StartRecord> Started() { return platform::TakeStartRecords(); }
};

TEST_F(ViewerTest, ViewersRunTheirSlotOnTheFirstSelectedFile) {
    struct Case {
        int command;
        int slot;
    };
    // Commands 11, 12, 14 and 15 each read one program slot, and every round sets only that slot.
    for (Case c :
         {Case{11, AsciiViewer}, Case{12, AsciiEditor}, Case{14, HexViewer}, Case{15, HexEditor}}) {
        SCOPED_TRACE(c.command);
        // Every slot is emptied first, so the slot set in the previous round cannot serve this
        // command.
        t.app.settings.ProgramPaths = {};
        t.app.settings.ProgramPaths[static_cast<size_t>(c.slot)] = "true";
        t.Select(0, {"a b.txt", "c.txt"});
        ExecuteCommand(t.app, c.command, 0);
        std::vector<platform::StartRecord> started = Started();
        ASSERT_EQ(started.size(), 1u);
        // The first selected name holds a blank, so it is passed single-quoted after the host path
        // of the source folder.
        EXPECT_EQ(started[0].text, Hosted("true '<A>/a b.txt'"));
        EXPECT_EQ(started[0].style, platform::WindowStyle::Normal);
        // Only the file that was started loses its selection, so c.txt stays selected.
        EXPECT_EQ(SelectedNames(), std::vector<std::string>{"c.txt"});
        EXPECT_TRUE(t.ui.Messages().empty());
    }
    // Nothing selected: nothing happens.
    t.Select(0, {});
    // Once each entry's flag is cleared, no entry at all is selected.
    for (DirEntry& entry : t.app.Sides[0].Entries)
        entry.Selected = false;
    ExecuteCommand(t.app, 11, 0);
    EXPECT_TRUE(Started().empty());
}

// A program path that cannot be run gives one message with text 6, and the attempt still leaves
// one start record.
TEST_F(ViewerTest, AProgramThatCannotStartShowsText6) {
    t.app.settings.ProgramPaths[AsciiViewer] = "/nonexistent/viewer";
    t.Select(0, {"c.txt"});
    ExecuteCommand(t.app, 11, 0);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, t.app.Text(6));
    EXPECT_EQ(Started().size(), 1u);
}

// With an empty editor slot, EDITOR set and a display and TERMINAL present, the editor runs
// through a batch script in the temp folder named with the TVX prefix.
TEST_F(ViewerTest, AnEmptySlotFallsBackToTheUsersEditor) {
    ::setenv("EDITOR", "true", 1);
    // A "terminal" that ends at once stands for the person's terminal emulator.
    ::setenv("DISPLAY", ":97", 1);
    ::setenv("TERMINAL", "true", 1);
    t.Select(0, {"c.txt"});
    ExecuteCommand(t.app, 12, 0);
    ::unsetenv("TERMINAL");
    ::unsetenv("DISPLAY");
    std::vector<platform::StartRecord> started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].text.starts_with("C:\\Temp\\TVX")) << started[0].text;
    std::string script = t.machine.ReadFile(started[0].text);
    // c.txt has no blank, so here the path stays unquoted, and the script line ends in CR LF.
    EXPECT_NE(script.find(Hosted("${VISUAL:-$EDITOR} <A>/c.txt\r\n")), std::string::npos);
    ::unsetenv("EDITOR");

    // Without an editor of the person's own (or without a terminal for it): the
    // desktop's association.
    t.Select(0, {"c.txt"});
    ExecuteCommand(t.app, 11, 0);
    started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text, Hosted("xdg-open <A>/c.txt"));
}

// Command 13 asks for the name in one requester of mode 8, then starts the editor slot on that
// name in the source folder. A Cancel starts nothing.
TEST_F(ViewerTest, NewFileStartsTheEditorOnTheTypedName) {
    t.app.settings.ProgramPaths[AsciiEditor] = "true";
    t.Answer(Choice::Ok, "new file.txt", true);
    ExecuteCommand(t.app, 13, 0);
    ASSERT_EQ(t.ui.Requesters().size(), 1u);
    EXPECT_EQ(t.ui.Requesters()[0].mode, 8);
    std::vector<platform::StartRecord> started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text, Hosted("true '<A>/new file.txt'"));
    t.Answer(Choice::Cancel);
    ExecuteCommand(t.app, 13, 0);
    EXPECT_TRUE(Started().empty());
}

// Each name marked with a bang becomes its host path in the source folder, and the copy really
// runs, since copy.txt then holds the source's "x".
TEST_F(ViewerTest, CommandLineWithBangNamesAndWait) {
    t.app.requester.RequesterWait = 1;
    t.app.requester.RequesterPause = 0;
    t.Answer(Choice::Ok, "cp !c.txt !copy.txt", true);
    ExecuteCommand(t.app, 73, 0);
    EXPECT_EQ(t.machine.ReadFile("D:\\A\\copy.txt"), "x");
    std::vector<platform::StartRecord> started = Started();
    ASSERT_EQ(started.size(), 1u);
    std::string script = t.machine.ReadFile(started[0].text);
    // The indicator file has the script's path with its last four characters replaced by ".ind".
    // The script's last line runs attrib -h on that file.
    std::string indicator = started[0].text.substr(0, started[0].text.size() - 4) + ".ind";
    EXPECT_EQ(script, Hosted("echo off\r\nD:\r\ncd <A>\r\ncp <A>/c.txt <A>/copy.txt \r\n") +
                          "attrib -h " + t.machine.Host(indicator) + "\r\n");
}

TEST_F(ViewerTest, ReviewShowsTheLastScriptsLines) {
    // Button 1's single line echoes the {o} placeholder, and the window stays invisible.
    SetButton({"echo {o}"}, InvisibleWindow);
    t.Select(0, {"c.txt"});
    ExecuteCommand(t.app, kExternalCommand, 1);
    RunCommandString(t.app, "*!Review");
    EXPECT_TRUE(t.app.window.OutputVisible);
    // The review lists four lines, and the fourth, at index 3, is the button's line with {o}
    // replaced by c.txt.
    ASSERT_EQ(t.app.window.OutputList.size(), 4u);
    EXPECT_EQ(t.app.window.OutputList[3], "echo c.txt");
}

} // namespace
} // namespace tarvex::test
