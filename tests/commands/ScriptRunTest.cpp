/*
 * Runs the generated batch scripts for real. Each test sets a button and calls RunExternalCommand,
 * then inspects the TVX*.bat files in C:\Temp, the files the script made under D:\A, and the
 * records returned by platform::TakeStartRecords. Each script has a .ind indicator file with the
 * same base name, and the script ends by clearing the indicator's hidden attribute with an attrib
 * -h line. WaitForEnd waits for that attribute to clear. Other tests cover ClearHiddenAtOnce, the
 * lack of a terminal, *!Message pieces, hostile file names, cleanup of finished scripts, names
 * already taken by links, and a runner that cannot start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include "commands/ExternalCommand.h"
#include "commands/ScriptTestSupport.h"
#include "commands/Scripts.h"
#include "platform/Attributes.h"
#include "platform/StartLog.h"

namespace tarvex::test {
namespace {

class ScriptRunTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // Drains records left by earlier runs, so counts in each test start at zero.
        platform::TakeStartRecords();
    }
    std::vector<std::string> Scripts() {
        std::vector<std::string> names;
        for (const platform::FindData& found : platform::FindFiles("C:\\Temp\\TVX*.bat"))
            names.push_back(found.name);
        return names;
    }
    // The lines of the only script in the temporary folder.
    std::vector<std::string> OnlyScript() {
        std::vector<std::string> names = Scripts();
        EXPECT_EQ(names.size(), 1u);
        if (names.empty())
            return {};
        std::string text = t.machine.ReadFile("C:\\Temp\\" + names[0]);
        std::vector<std::string> lines;
        // Splits on CR LF; a last piece without CR LF is still kept, and a trailing CR LF adds no
        // empty line.
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    }
    std::string Indicator() {
        std::string name = Scripts().empty() ? "" : Scripts()[0];
        // The indicator keeps the script's base name, and dropping the four characters of .bat
        // gives it.
        return Hosted("<T>/") + name.substr(0, name.size() - 4) + ".ind";
    }
};

TEST_F(ScriptRunTest, WaitsForTheScriptAndReReadsTheSource) {
    Show({"one.txt"});
    SetButton({"echo made > new.txt"}, WaitForEnd | ReReadSource | InvisibleWindow);
    RunExternalCommand(t.app, 1);
    // WaitForEnd means the file already exists when RunExternalCommand returns, and ReReadSource
    // puts it into the lister.
    EXPECT_EQ(t.machine.ReadFile("D:\\A\\new.txt"), "made\n");
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"new.txt", "one.txt"}));
    std::vector<std::string> lines = OnlyScript();
    EXPECT_EQ(lines, (std::vector<std::string>{"echo off", "D:", Hosted("CD <A>"),
                                               "echo made > new.txt", "attrib -h " + Indicator()}));
    std::string indicator = "C:\\Temp\\" + Scripts()[0].substr(0, Scripts()[0].size() - 4) + ".ind";
    EXPECT_EQ(*platform::GetFileAttributes(indicator) & platform::Attr::Hidden, 0u);
    std::vector<platform::StartRecord> started = platform::TakeStartRecords();
    ASSERT_EQ(started.size(), 1u);
    // InvisibleWindow starts the script minimised, and the recorded text is the script's own path.
    EXPECT_EQ(started[0].style, platform::WindowStyle::Minimised);
    EXPECT_EQ(started[0].text, "C:\\Temp\\" + Scripts()[0]);
}

TEST_F(ScriptRunTest, PauseAndEarlyIndicatorLines) {
    Show({});
    SetButton({"echo a", "echo b"}, WaitForEnd | PauseAtEnd | ClearHiddenAtOnce);
    RunExternalCommand(t.app, 1);
    std::vector<std::string> lines = OnlyScript();
    std::string indicatorLine = "attrib -h " + Indicator();
    // ClearHiddenAtOnce adds the attrib line right after the header as well as at the end, and
    // PauseAtEnd puts PAUSE before the final one.
    EXPECT_EQ(lines, (std::vector<std::string>{"echo off", "D:", Hosted("CD <A>"), indicatorLine,
                                               "echo a", "echo b", "PAUSE", indicatorLine}));
    // Style 1 without a display runs without a window, and says so once.
    EXPECT_EQ(platform::TakeStartRecords().at(0).style, platform::WindowStyle::Normal);
}

// The wait ends as soon as the first attrib line runs, so sleep 5 is still going when the check
// runs and late.txt does not exist yet.
TEST_F(ScriptRunTest, ClearHiddenAtOnceEndsTheWaitWhenTheScriptStarts) {
    Show({});
    SetButton({"sleep 5", "echo late > late.txt"},
              WaitForEnd | ClearHiddenAtOnce | InvisibleWindow);
    RunExternalCommand(t.app, 1);
    EXPECT_FALSE(t.machine.Exists("D:\\A\\late.txt"));
}

TEST_F(ScriptRunTest, ARunnerThatDiesEndsTheWait) {
    Show({});
    // Killing the runner means the attrib line never runs, yet RunExternalCommand still returns,
    // and the line after the kill never writes its file.
    SetButton({"kill -9 $PPID", "echo never > never.txt"}, WaitForEnd | InvisibleWindow);
    RunExternalCommand(t.app, 1);
    EXPECT_FALSE(t.machine.Exists("D:\\A\\never.txt"));
}

TEST_F(ScriptRunTest, WithoutATerminalTheStatusLineSaysSoOnce) {
    Show({});
    // Setting DISPLAY, unsetting TERMINAL and pointing PATH at nothing means no terminal emulator
    // can be found. PATH and DISPLAY are restored before the checks.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("DISPLAY", ":97", 1);
    ::unsetenv("TERMINAL");
    ::setenv("PATH", "/nonexistent", 1);
    SetButton({"echo a > a.txt"}, WaitForEnd);
    RunExternalCommand(t.app, 1);
    EXPECT_EQ(t.app.window.StatusLine, "No terminal emulator found: scripts run without a window");
    t.app.window.StatusLine.clear();
    // The second run sets no status text, so the notice appears only once, and the script still
    // runs without a window.
    RunExternalCommand(t.app, 1);
    ::setenv("PATH", path.c_str(), 1);
    ::unsetenv("DISPLAY");
    EXPECT_EQ(t.app.window.StatusLine, "");
    EXPECT_TRUE(t.machine.Exists("D:\\A\\a.txt"));
}

// *!Message splits the button into two scripts with the message in between. Cancel stops after the
// first script: one batch file and one start.
TEST_F(ScriptRunTest, MessageLineRunsBetweenPiecesAndCancelStopsTheRest) {
    Show({});
    SetButton({"echo one > one.txt", "*!Message Insert disk", "echo two > two.txt"},
              WaitForEnd | InvisibleWindow);
    t.Answer(Choice::Cancel);
    RunExternalCommand(t.app, 1);
    EXPECT_TRUE(t.machine.Exists("D:\\A\\one.txt"));
    EXPECT_FALSE(t.machine.Exists("D:\\A\\two.txt"));
    ASSERT_FALSE(t.ui.Messages().empty());
    EXPECT_EQ(t.ui.Messages().back().text, "Insert disk");
    EXPECT_EQ(Scripts().size(), 1u);
    EXPECT_EQ(platform::TakeStartRecords().size(), 1u);

    // With OK the second piece is written and run too.
    t.app.ScriptAbort = false;
    t.Answer(Choice::Ok);
    RunExternalCommand(t.app, 1);
    EXPECT_TRUE(t.machine.Exists("D:\\A\\two.txt"));
    EXPECT_EQ(platform::TakeStartRecords().size(), 2u);
}

TEST_F(ScriptRunTest, NoFileNameInjectsACommand) {
    const std::vector<std::string> names = {
        "it's.txt", "$(touch PWNED1)", "`touch PWNED2`", "x;touch PWNED3", "y&touch PWNED4",
        "-rf",      "new\nline",       "a\"b",           "tab\there",      "$HOME",
    };
    Show(names);
    t.Select(0, names);
    t.machine.WriteFile("D:\\log\\names.txt");
    std::string log = t.machine.Host("D:\\log\\names.txt");
    // Each pass runs with and without QuoteFilename; printf writes each argument followed by a
    // bar, so the log must hold exactly each full path in lister order and no PWNED file may
    // appear.
    for (uint32_t quote : {0u, static_cast<uint32_t>(QuoteFilename)}) {
        SCOPED_TRACE(quote);
        ::truncate(log.c_str(), 0);
        // DoAllFiles cleared the selection in the previous pass.
        t.Select(0, names);
        SetButton({"printf '%s|' {f} >> " + log},
                  DoAllFiles | WaitForEnd | InvisibleWindow | quote);
        RunExternalCommand(t.app, 1);
        std::string expected;
        for (const std::string& name : t.Names(0))
            expected += t.machine.Host("D:\\A\\" + name) + "|";
        EXPECT_EQ(t.machine.ReadFile("D:\\log\\names.txt"), expected);
        for (const char* pwned : {"PWNED1", "PWNED2", "PWNED3", "PWNED4"})
            EXPECT_FALSE(t.machine.Exists(std::string("D:\\A\\") + pwned)) << pwned;
    }
    // A line feed in a name never splits a script line.
    for (const std::string& line : t.app.window.OutputList)
        EXPECT_EQ(line.find('\n'), std::string::npos);
}

// TVX1's .ind is not hidden, so its .ind, .bat and .pif files count as finished and are removed;
// TVX2's hidden .ind marks it as still running and keeps it.
TEST_F(ScriptRunTest, FinishedScriptsAreRemovedAndHiddenOnesKept) {
    Show({});
    t.machine.WriteFile("C:\\Temp\\TVX1.ind");
    t.machine.WriteFile("C:\\Temp\\TVX1.bat");
    t.machine.WriteFile("C:\\Temp\\TVX1.pif");
    t.machine.WriteFile("C:\\Temp\\TVX2.ind");
    t.machine.WriteFile("C:\\Temp\\TVX2.bat");
    platform::SetFileAttributes("C:\\Temp\\TVX2.ind", platform::Attr::Hidden);
    RemoveFinishedScripts(t.app);
    EXPECT_FALSE(t.machine.Exists("C:\\Temp\\TVX1.ind"));
    EXPECT_FALSE(t.machine.Exists("C:\\Temp\\TVX1.bat"));
    EXPECT_FALSE(t.machine.Exists("C:\\Temp\\TVX1.pif"));
    EXPECT_TRUE(t.machine.Exists("C:\\Temp\\TVX2.ind"));
    EXPECT_TRUE(t.machine.Exists("C:\\Temp\\TVX2.bat"));
}

TEST_F(ScriptRunTest, ScriptsNeverFollowAnExistingLink) {
    Show({});
    // The first number tried comes from the clock: if Now() were 123.45678, then tenth is
    // 1234.5678 and number is 56780.
    double tenth = 10 * t.clock.Now();
    int number = static_cast<int>((tenth - std::floor(tenth)) * 100000);
    t.machine.WriteFile("D:\\victim.txt", "keep");
    // Hidden, so the links look like the files of a script still running.
    platform::SetFileAttributes("D:\\victim.txt", platform::Attr::Hidden);
    std::string victim = t.machine.Host("D:\\victim.txt");
    // A link named TVXn.ind and another named TVX(n+1).bat each make their number taken, so the
    // script must get n+2 and leave the victim's contents alone.
    for (const char* extension : {".ind", ".bat"}) {
        std::string link = Hosted("<T>/TVX") + std::to_string(number) + extension;
        ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
        ++number;
    }
    std::optional<ScriptFile> file = NewScriptName(t.app);
    ASSERT_TRUE(file.has_value());
    file->WriteLine("echo x");
    file->Close();
    EXPECT_EQ(t.machine.ReadFile("D:\\victim.txt"), "keep");
    EXPECT_EQ(file->Base(), "C:\\Temp\\TVX" + std::to_string(number));
    struct stat info {};
    ASSERT_EQ(::stat(t.machine.Host(file->ScriptPath()).c_str(), &info), 0);
    // The script and indicator are both created with mode 0600, and the indicator starts hidden.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(t.machine.Host(file->IndicatorPath()).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(*platform::GetFileAttributes(file->IndicatorPath()) & platform::Attr::Hidden, 0u);
}

TEST_F(ScriptRunTest, AScriptThatCannotStartIsUnhidden) {
    Show({});
    // With a runner program that does not exist, the start is still recorded once, and the
    // indicator is unhidden so the script is not left looking like one still running.
    platform::SetBatchRunnerProgram("/nonexistent/tarvex-cli");
    SetButton({"echo a"}, WaitForEnd);
    RunExternalCommand(t.app, 1);
    std::vector<std::string> names = Scripts();
    ASSERT_EQ(names.size(), 1u);
    std::string indicator = "C:\\Temp\\" + names[0].substr(0, names[0].size() - 4) + ".ind";
    EXPECT_EQ(*platform::GetFileAttributes(indicator) & platform::Attr::Hidden, 0u);
    EXPECT_EQ(platform::TakeStartRecords().size(), 1u);
}

} // namespace
} // namespace tarvex::test
