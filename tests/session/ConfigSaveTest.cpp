// Saving the configuration never costs the person the file they had, and a file cut
// short keeps what it did not reach.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/ConfigFile.h"
#include "session/ConfigMenu.h"
#include "session/ConfigurationLoad.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Saves over `path` from the main menu, answering the "File exists" question with OK.
bool SaveOver(TestApp& t, const std::string& path) {
    // The first answer supplies the path to the file request; the second confirms overwriting the
    // existing file.
    t.Answer(Choice::Ok, path, true);
    t.Answer(Choice::Ok);
    return SaveConfigurationFromMenu(t.app);
}

// A process-wide file-size limit for the time of one save, like a nearly full disk.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. Only the soft limit is lowered, so restoring it needs no privilege.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits and the earlier SIGXFSZ handler, so later tests write without a
    // cap.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(ConfigSaveTest, AFailedSaveKeepsThePreviousFile) {
    TestApp t;
    t.machine.WriteFile("C:\\Tarvex\\my.cfg", "previous contents");
    bool written = false;
    {
        // A 64-byte cap makes the save fail partway through. The old file must survive whole, and
        // the last message must be text 42.
        FileSizeLimit limit(64);
        written = SaveOver(t, "C:\\Tarvex\\my.cfg");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(t.machine.ReadFile("C:\\Tarvex\\my.cfg"), "previous contents");
    ASSERT_FALSE(t.ui.Messages().empty());
    EXPECT_EQ(t.ui.Messages().back().text, t.app.Text(42));
}

TEST(ConfigSaveTest, ALinkStaysALinkAndTheModeIsKept) {
    TestApp t;
    t.machine.WriteFile("D:\\real\\keyed.cfg", "old");
    const std::string real = t.machine.Host("D:\\real\\keyed.cfg");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(real.c_str(), t.machine.Host("C:\\Tarvex\\link.cfg").c_str()), 0);
    // A dangling link gets its target made.
    ASSERT_EQ(::symlink("made.cfg", t.machine.Host("C:\\Tarvex\\dangling.cfg").c_str()), 0);

    // Saving through a link writes its target and keeps the link. The dangling link's relative
    // target resolves beside the link, so "made.cfg" is created in C:\Tarvex.
    ASSERT_TRUE(SaveOver(t, "C:\\Tarvex\\link.cfg"));
    ASSERT_TRUE(SaveOver(t, "C:\\Tarvex\\dangling.cfg"));

    struct stat info {};
    ASSERT_EQ(::lstat(t.machine.Host("C:\\Tarvex\\link.cfg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The target's mode 0600 is kept through the save.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(t.machine.ReadFile("D:\\real\\keyed.cfg"), ConfigurationText(t.app));
    ASSERT_EQ(::lstat(t.machine.Host("C:\\Tarvex\\dangling.cfg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(t.machine.ReadFile("C:\\Tarvex\\made.cfg"), ConfigurationText(t.app));
}

TEST(ConfigSaveTest, AFileCutBeforeItsTablesKeepsTheTables) {
    TestApp source;
    std::string text = ConfigurationText(source.app);
    // The cut keeps only the text before the "Filetypes" section header, so every table from there
    // on is missing.
    const std::string cut = text.substr(0, text.find("Filetypes\r\n"));

    TestApp t;
    FileTypeDef type;
    type.Key = ".KEEP";
    t.app.fileTypes.Types = {type};
    t.app.pathList.Entries.push_back({"D:\\mine", "Mine"});
    t.machine.WriteFile("C:\\Tarvex\\cut.cfg", cut);
    t.app.settings.ConfigFile = "C:\\Tarvex\\cut.cfg";
    // The file types and the user's path entry are set before loading. A file that stops before
    // its tables must leave them in place, so the list holds DriveCount entries plus one.
    LoadConfiguration(t.app);

    ASSERT_EQ(t.app.fileTypes.Types.size(), 1u);
    EXPECT_EQ(t.app.fileTypes.Types[0].Key, ".KEEP");
    ASSERT_EQ(t.app.pathList.Count(), t.app.pathList.DriveCount + 1);
    EXPECT_EQ(t.app.pathList.Entries.back().Path, "D:\\mine");
    EXPECT_EQ(t.app.pathList.Entries.back().Name, "Mine");
}

} // namespace
} // namespace tarvex::test
