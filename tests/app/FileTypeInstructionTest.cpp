/*
 * Tests the file-type table as the headless front end prints it, and the double-click path that
 * starts a text file's program. Environment variables are saved and restored around the run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "Instruction.h"
#include "cli/CliSession.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

TEST(FileTypeInstruction, PrintsTheTableWithTheFiveActions) {
    CliSession session;
    // With the default table, each type prints its text and then five actions, each after a tab;
    // only the first action of each default type is filled.
    EXPECT_EQ(Instruction(session, ":filetypes"),
              ".TXT: Textfiles\tc:\\windows\\notepad.exe\t\t\t\t\n"
              ".BAT: Batchfiles\t<Executable>\t\t\t\t\n");
    FileTypeDef type;
    type.Key = "*!D";
    type.Text = "*!D: folders";
    type.Actions = {"", "*!Tree", "", "", "<CPBackup Dir>"};
    session.app().fileTypes.Types = {type};
    // Empty actions still take their tab. The actions empty, "*!Tree", empty, empty and "<CPBackup
    // Dir>" give two tabs before *!Tree and three before the last one.
    EXPECT_EQ(Instruction(session, ":filetypes"), "*!D: folders\t\t*!Tree\t\t\t<CPBackup Dir>\n");
}

// Restores an environment variable when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name))
            value_ = value;
    }
    // Puts back the value seen at construction, or removes the variable if it was unset then.
    ~SavedVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> value_;
};

// The whole road in the headless front end: a double-click on a text file with the
// default table opens it in the user's text editor, here (no display) the association,
// played by a fake xdg-open that logs its words.
TEST(FileTypeInstruction, DoubleClickOpensTheDefaultTextProgram) {
    test::TestMachine machine;
    SavedVariable path("PATH"), display("DISPLAY"), wayland("WAYLAND_DISPLAY"), log("TVX_TEST_LOG");
    machine.WriteFile("D:\\w\\README.TXT", "read me");
    // The fake appends one line, xdg-open| followed by its first argument, to the file named by
    // TVX_TEST_LOG.
    machine.WriteFile("C:\\bin\\xdg-open",
                      "#!/bin/sh\nprintf 'xdg-open|%s\\n' \"$1\" >> \"$TVX_TEST_LOG\"\n");
    std::filesystem::permissions(machine.Host("C:\\bin\\xdg-open"),
                                 std::filesystem::perms::owner_all);
    std::string bin = machine.Host("C:\\bin");
    // The fake's folder comes first on PATH, so it is found before any xdg-open in the system
    // folders.
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
    setenv("TVX_TEST_LOG", machine.Host("C:\\log.txt").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    CliSession session;
    session.Start("");
    Instruction(session, ":side 0");
    Instruction(session, ":read D:\\w");
    Instruction(session, ":dblclick 0 0");
    int status = 0;
    // Reaps every child until waitpid fails, so the script has written its log line before the log
    // is read.
    while (waitpid(-1, &status, 0) > 0) {
    }
    EXPECT_EQ(machine.ReadFile("C:\\log.txt"),
              "xdg-open|" + machine.Host("D:\\w\\README.TXT") + "\n");
    ASSERT_EQ(session.ui().Started().size(), 1u);
    EXPECT_EQ(session.ui().Started()[0].Program, "c:\\windows\\notepad.exe");
}

} // namespace
} // namespace tarvex
