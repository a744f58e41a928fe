/*
 * Tests scripts started from the headless session: a typed command line run through a batch file,
 * and a requester script answered by queued :fill actions. It also tests the batch runner itself,
 * which plays a batch file's lines on the host.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "Instruction.h"
#include "cli/BatchRunner.h"
#include "cli/CliSession.h"
#include "platform/Console.h"
#include "platform/StartLog.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

using test::TestMachine;

class ScriptInstructionTest : public ::testing::Test {
protected:
    // With no display variables set, every start goes through the headless path; TakeStartRecords
    // drops records left over from earlier runs.
    void SetUp() override {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        platform::SetBatchRunnerProgram(TARVEX_CLI);
        platform::TakeStartRecords();
        machine.MakeDir("D:\\work");
        ASSERT_TRUE(session.Start(""));
        Instruction(session, ":read D:\\work");
    }
    TestMachine machine;
    CliSession session;
};

TEST_F(ScriptInstructionTest, CommandLineRunsAScriptAndStartedReportsIt) {
    EXPECT_EQ(Instruction(session, ":started"), "");
    session.app().requester.RequesterWait = 1;
    Instruction(session, ":answer ok echo typed > !out.txt");
    Instruction(session, "*!EnterCommandline");
    std::string started = Instruction(session, ":started");
    EXPECT_TRUE(started.starts_with("1\tC:\\Temp\\TVX")) << started;
    EXPECT_TRUE(started.ends_with(".bat\n")) << started;
    EXPECT_EQ(machine.ReadFile("D:\\work\\out.txt"), "typed\n");
    // Reading :started hands over the records, so a second read is empty.
    EXPECT_EQ(Instruction(session, ":started"), "");
}

TEST_F(ScriptInstructionTest, FillAnswersARequesterScript) {
    // Field 1 is text, 2 a check box and 3 a cycle button with the captions a and b. Field 4 is a
    // command button that echoes the three values into answer.txt.
    machine.WriteFile("D:\\work\\Ask.req", "TARVEX REQUESTER\nTEXT\nID 1\nEND\n"
                                           "CHECK\nID 2\nEND\n"
                                           "BUTTON\nID 3\nTYPE CYCLE\nCAPTION a,b\nEND\n"
                                           "BUTTON\nID 4\nTYPE COMMAND\n"
                                           "FUNCTION echo {T1} {C2} {B3} > answer.txt\nEND\n");
    ButtonDef& button = session.app().buttons.Sets[0][1];
    button.CommandCode = 78;
    button.Lines[0] = "Ask.req";
    button.Flags = WaitForEnd;
    Instruction(session, ":fill text 1 two words");
    Instruction(session, ":fill check 2 1");
    // Pressing the cycle button once moves it from a to b, which {B3} then shows.
    Instruction(session, ":fill cycle 3");
    Instruction(session, ":fill press 4");
    // The fills are used in the order given, so the command at 4 runs with the values set before
    // it.
    Instruction(session, ":fill press cancel");
    Instruction(session, ":button 0"); // the bank's first button is table entry 1
    EXPECT_EQ(machine.ReadFile("D:\\work\\answer.txt"), "two words 1 b\n");
    EXPECT_EQ(Instruction(session, ":fill bogus 1"), "fill: unknown action bogus\n");
}

TEST(BatchRunner, RunsTheLinesTheProgramWrites) {
    TestMachine machine;
    machine.MakeDir("D:\\dir");
    machine.WriteFile("D:\\dir\\gone.txt", "x");
    machine.WriteFile("D:\\ind", "");
    std::string dir = machine.Host("D:\\dir");
    // The script covers CRLF lines, single-quoted names, if exist, del, attrib, PAUSE and $TVX_NL.
    // The second if names a missing file, so "three" is never written.
    std::string script = "echo off\r\nD:\r\nCD " + dir + "\r\n" +
                         "echo one > 'a b.txt'\r\n"
                         "if exist 'a b.txt' echo two >> 'a b.txt'\r\n"
                         "if exist nothing.txt echo three >> 'a b.txt'\r\n"
                         "del gone.txt\r\n"
                         "attrib +h " +
                         machine.Host("D:\\ind") +
                         "\r\n"
                         "PAUSE\r\n"
                         "printf '%s' 'x'\"$TVX_NL\"'y' > nl.txt\r\n";
    machine.WriteFile("D:\\script.bat", script);
    std::istringstream in("\n");
    std::ostringstream out;
    // PAUSE prints its prompt and reads the one line of in; the script ends with 0.
    EXPECT_EQ(RunBatchScript(machine.Host("D:\\script.bat"), in, out), 0);
    EXPECT_EQ(out.str(), "Press Enter to continue . . .\n");
    EXPECT_EQ(machine.ReadFile("D:\\dir\\a b.txt"), "one\ntwo\n");
    EXPECT_FALSE(machine.Exists("D:\\dir\\gone.txt"));
    // $TVX_NL becomes a line feed, giving x, a newline, then y.
    EXPECT_EQ(machine.ReadFile("D:\\dir\\nl.txt"), "x\ny");
    machine.WriteFile("D:\\unhide.bat", "attrib -h " + machine.Host("D:\\ind") + "\n");
    std::ostringstream quiet;
    RunBatchScript(machine.Host("D:\\unhide.bat"), in, quiet);
    // Without "echo off" every line is shown before it runs.
    EXPECT_EQ(quiet.str(), "> attrib -h " + machine.Host("D:\\ind") + "\n");
    // A script that does not exist gives 1.
    EXPECT_EQ(RunBatchScript(machine.Host("D:\\missing.bat"), in, quiet), 1);
}

} // namespace
} // namespace tarvex
