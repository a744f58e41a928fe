/*
 * Tests the start-up path and the two ends of a session: the library version check, how StartUp
 * picks and loads a configuration file, start directories under HOME, the report on a damaged or
 * missing file, the caption the status timer writes, and the quit question. Each test builds its
 * own TestApp, so drives, program folder and messages never carry over. FirstStart swaps HOME and
 * the shipped folder only for its own lifetime. Answers queued with t.Answer are used up in order
 * by the next questions QueryUnload asks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "config/ConfigFile.h"
#include "platform/Paths.h"
#include "platform/ProgramHome.h"
#include "session/Shutdown.h"
#include "session/Startup.h"
#include "session/StatusTimer.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// 23 is below the required 24: one message, the main window closed, and StartResult::Ended. The
// QueryUnload that follows must close without asking, which the unchanged message count shows; 24
// is then accepted.
TEST(StartupTest, ATooOldLibraryEndsWithoutAQuestion) {
    TestApp t;
    EXPECT_EQ(CheckLibraryVersion(t.app, 23), StartResult::Ended);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, "DLL Version >=24 needed !\rVersion installed is 23");
    EXPECT_TRUE(t.ui.MainWindowClosed());
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::Close);
    EXPECT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(CheckLibraryVersion(t.app, 24), StartResult::Running);
}

TEST(StartupTest, StartsWithTheConfigurationAndBothDirectories) {
    TestApp t;
    // The file gives the program folder an entry, so side 0, started there, must not be empty.
    t.machine.WriteFile("C:\\Tarvex\\readme.txt", "x");
    // With an empty name StartUp takes Tarvex.cfg in the program folder; with no such file and no
    // shipped folder the defaults stay.
    ASSERT_EQ(StartUp(t.app, ""), StartResult::Running);
    EXPECT_EQ(t.app.settings.ConfigFile, platform::ProgramFolder() + "\\Tarvex.cfg");
    // No Tarvex.cfg and nothing shipped: the defaults stay, without a message.
    EXPECT_TRUE(t.ui.Messages().empty());
    EXPECT_EQ(t.app.ActiveSide, 1);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, platform::ProgramFolder());
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "e:\\");
    EXPECT_FALSE(t.app.Sides[0].IsEmpty);
    EXPECT_EQ(t.app.buttons.Sets[0][2].Name, "Select files");
    EXPECT_EQ(t.app.buttons.Sets[0][2].CommandCode, 1);
    EXPECT_EQ(t.app.commands.CommandNames[6], "*!Copy");

    // A second app writes its own defaults as my.cfg and starts with that name: the named file
    // becomes ConfigFile and loads without a message.
    TestApp other;
    other.machine.MakeDir("D:\\cfg");
    other.machine.WriteFile("D:\\cfg\\my.cfg", ConfigurationText(other.app));
    StartUp(other.app, "D:\\cfg\\my.cfg");
    EXPECT_EQ(other.app.settings.ConfigFile, "D:\\cfg\\my.cfg");
    EXPECT_TRUE(other.ui.Messages().empty());
}

// Points HOME and the shipped folder somewhere for one test.
class FirstStart {
public:
    // Keeps HOME's old text, if there was one, points HOME at the given host folder and sets the
    // shipped folder; the destructor writes the kept text back and clears the shipped folder.
    FirstStart(const std::string& home, const std::string& shipped) {
        if (const char* old = std::getenv("HOME"))
            oldHome_ = old;
        setenv("HOME", home.c_str(), 1);
        platform::SetShippedFolder(shipped);
    }
    ~FirstStart() {
        setenv("HOME", oldHome_.c_str(), 1);
        platform::SetShippedFolder("");
    }

private:
    std::string oldHome_;
};

// Neither the program folder nor HOME holds a configuration, so StartUp loads the shipped default:
// both sides start in the home folder and set 0 button 3 carries the shipped caption.
TEST(StartupTest, AFirstStartBeginsFromTheShippedDefaultInTheHomeFolder) {
    TestApp t;
    t.machine.MakeDir("D:\\home\\ann");
    // HOME must hold a host path, so Host turns D:\home\ann into the real folder; the program maps
    // it back to drive form.
    FirstStart first(t.machine.Host("D:\\home\\ann"), TARVEX_SHIPPED_DIR);
    ASSERT_EQ(StartUp(t.app, ""), StartResult::Running);
    EXPECT_TRUE(t.ui.Messages().empty());
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\home\\ann");
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "D:\\home\\ann");
    EXPECT_EQ(t.app.buttons.Sets[0][3].Name, "Copy  F5");
    // The configuration is still the program folder's own, where a save goes.
    EXPECT_EQ(t.app.settings.ConfigFile, "C:\\Tarvex\\Tarvex.cfg");
}

// Each configured start directory is written into a configuration text and read back through
// ReadConfigurationText, which moves side 0. "~" alone, or followed by either slash and an
// existing folder, resolves under HOME; a missing folder or "~docs" leaves side 0 where it was;
// "home" gives the program folder.
TEST(StartupTest, StartDirectoriesInTheHomeFolder) {
    TestApp t;
    t.machine.MakeDir("D:\\home\\ann\\docs");
    t.machine.MakeDir("D:\\other");
    FirstStart first(t.machine.Host("D:\\home\\ann"), "");
    struct Case {
        const char* configured;
        const char* start;
    } cases[] = {
        {"~", "D:\\home\\ann"},
        {"~/docs", "D:\\home\\ann\\docs"},
        {"~\\docs", "D:\\home\\ann\\docs"},
        {"~/missing", "D:\\other"},
        {"~docs", "D:\\other"},
        {"home", "C:\\Tarvex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured);
        // Side 0 is reset before each case so an unchanged directory shows D:\other and not the
        // previous case's result.
        t.app.Sides[0].CurrentPath = "D:\\other";
        t.app.settings.StartupDirs[0] = c.configured;
        std::string text = ConfigurationText(t.app);
        ASSERT_TRUE(ReadConfigurationText(t.app, text));
        EXPECT_EQ(t.app.Sides[0].CurrentPath, c.start);
    }
}

// The file has a valid header and a cut-off entry, so the load fails and exactly one message with
// text 41 appears.
TEST(StartupTest, ADamagedConfigurationStillSaysSo) {
    TestApp t;
    FirstStart first(t.machine.Host("C:\\"), TARVEX_SHIPPED_DIR);
    t.machine.WriteFile("C:\\Tarvex\\Tarvex.cfg", "Tarvex Configuration file V3\r\nDirectoryentry");
    StartUp(t.app, "");
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, t.app.Text(41));

    // A file named on the command line that is not there is reported too.
    TestApp named;
    FirstStart again(named.machine.Host("C:\\"), TARVEX_SHIPPED_DIR);
    // A named file that does not exist also gives exactly one message, with the shipped folder
    // available.
    StartUp(named.app, "D:\\nothing.cfg");
    EXPECT_EQ(named.ui.Messages().size(), 1u);
}

// With the program folder at the root D:\, ConfigFile must be D:\Tarvex.cfg and not have a
// separator doubled.
TEST(StartupTest, ConfigFileOfARootFolderHasOneBackslash) {
    TestApp t;
    t.machine.MakeDir("D:\\");
    platform::SetMachineFolders(t.machine.Host("D:\\"), t.machine.Host("C:\\Temp"));
    StartUp(t.app, "");
    EXPECT_EQ(t.app.settings.ConfigFile, "D:\\Tarvex.cfg");
}

// The caption is the title, two spaces and "Mem: "; a 3 × 1048576-byte win386.swp in SwapFileDir
// shows as "Swapfile: 3M /", and the folder in brackets ends the caption. A running command turns
// the first of the two spaces into '*'.
TEST(StatusTimerTest, CaptionShowsMemoryAndSwapFile) {
    TestApp t;
    t.app.settings.ProgramTitle = "Tarvex 0.1";
    ApplyTimerSetting(t.app);
    t.app.settings.SwapFileDir = "D:";
    t.machine.WriteFile("D:\\win386.swp", std::string(3 * 1048576, 'x'));
    StatusTimerTick(t.app);
    const std::string& caption = t.app.window.Caption;
    EXPECT_EQ(caption.rfind("Tarvex 0.1  Mem: ", 0), 0u) << caption;
    EXPECT_NE(caption.find(" Swapfile: 3M /"), std::string::npos) << caption;
    EXPECT_EQ(caption.substr(caption.size() - 5), " [D:]");

    t.app.CommandRunning = true;
    StatusTimerTick(t.app);
    EXPECT_EQ(t.app.window.Caption.rfind("Tarvex 0.1* Mem: ", 0), 0u);

    // The option takes effect through ApplyTimerSetting, called again before the tick, after which
    // the caption is only the title.
    t.app.options[Opt::TIMERDISABLED] = 1;
    ApplyTimerSetting(t.app);
    StatusTimerTick(t.app);
    EXPECT_EQ(t.app.window.Caption, "Tarvex 0.1");
}

// FindSwapFileDir reads system.ini in the winbootdir folder. In case 1 pagingdrive=d: sits in
// [386Enh] and gives "D:"; in case 2 the key sits in [other], and case 3 has no content, so both
// fall back to winbootdir itself. With winbootdir unset the result is empty.
TEST(StatusTimerTest, SwapFileFolderFromSystemIni) {
    TestApp t;
    struct Case {
        const char* ini;
        const char* folder;
    } cases[] = {
        {"[boot]\r\nshell=x\r\n[386Enh]\r\npagingdrive=d:\r\n[next]\r\n", "D:"},
        {"[386ENH]\r\nfoo=1\r\n[other]\r\nPagingDrive=X:\r\n", "C:\\WIN"},
        {"", "C:\\WIN"},
    };
    // The variable is set by hand and removed at the end, since the last check needs it absent.
    setenv("winbootdir", "C:\\WIN", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        t.machine.WriteFile("C:\\WIN\\system.ini", c.ini);
        EXPECT_EQ(FindSwapFileDir(), c.folder);
    }
    unsetenv("winbootdir");
    EXPECT_EQ(FindSwapFileDir(), "");
}

// Each QueryUnload uses the answers queued before it, in order. Cancel keeps the window open; No
// closes without writing LastUsed.cfg; Yes opens the file requester, whose Ok saves the proposed
// file, and whose Cancel still closes.
TEST(ShutdownTest, TheQuitQuestion) {
    TestApp t;
    t.app.settings.ProgramTitle = "Tarvex 0.1";
    t.Answer(Choice::Cancel);
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::StayOpen);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].title, "Quit Tarvex 0.1");
    EXPECT_EQ(t.ui.Messages()[0].text, "Quit Tarvex.\rDo you want to save the configuration ?");

    t.Answer(Choice::No);
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::Close);
    EXPECT_FALSE(t.machine.Exists("C:\\Tarvex\\LastUsed.cfg"));

    // Yes proposes LastUsed.cfg in the program's folder, whatever was read at start.
    t.app.settings.ConfigFile = "D:\\elsewhere.cfg";
    t.Answer(Choice::Yes);
    t.Answer(Choice::Ok); // the file requester keeps the proposal
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::Close);
    // The proposal is LastUsed.cfg in the program folder even though ConfigFile named
    // D:\elsewhere.cfg.
    EXPECT_EQ(t.ui.FileRequests().back().ProposedFile,
              platform::ProgramFolder() + "\\LastUsed.cfg");
    EXPECT_TRUE(t.machine.Exists("C:\\Tarvex\\LastUsed.cfg"));

    t.Answer(Choice::Yes);
    t.Answer(Choice::Cancel); // cancelling the file requester still ends
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::Close);

    // The count is kept so the two closes below can be shown to ask nothing: one asked by the
    // program, one with EXITATONCE set.
    size_t asked = t.ui.Messages().size();
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByProgram), CloseAnswer::Close);
    t.app.options[Opt::EXITATONCE] = 1;
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::Close);
    EXPECT_EQ(t.ui.Messages().size(), asked);

    // A run in progress (a modeless one leaves the main window to be closed) is never cut
    // off, whether the menu or the window's close button asks, EXITATONCE or not.
    t.app.operation.OperationRunning = true;
    EXPECT_EQ(QuitFromMenu(t.app), CloseAnswer::StayOpen);
    EXPECT_EQ(t.ui.Messages().back().text, "Process must be finished !");
    EXPECT_EQ(QueryUnload(t.app, CloseRequest::ByUser), CloseAnswer::StayOpen);
    EXPECT_EQ(t.ui.Messages().back().text, "Process must be finished !");
}

} // namespace
} // namespace tarvex::test
