/*
 * Tests locating the program's home folder from environment variables, seeding it from the shipped
 * folder, reading shipped files, giving letters to host folders outside every drive, and telling
 * an unlistable folder from a listable one. Slurp and Put read and write host files directly,
 * bypassing the drive layer. AsOrdinaryUser runs a check without root rights so that permission
 * bits take effect even when the suite runs as root. The letter test relies on letters, once
 * given, persisting in the drive map: Z: stays taken after the HOME scope ends, so the next new
 * folder gets Y:.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ProgramHome.h"
#include "support/ScopedEnv.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::ScopedEnv;
using tarvex::test::TestMachine;

// An unopened stream yields an empty range, so a missing file reads as "".
std::string Slurp(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Parent folders are made first, so a deep path can be written in one call.
void Put(const std::string& host, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(host).parent_path());
    std::ofstream(host, std::ios::binary) << contents;
}

// TARVEX_HOME is used as it stands and is the only case that marks the folder as chosen by the
// user. Otherwise an absolute XDG_CONFIG_HOME gets "/tarvex" appended. Failing that, HOME gets
// "/.config/tarvex". With none of them, the result is empty.
TEST(ProgramHomeTest, TheFolderComesFromTheEnvironment) {
    struct Case {
        const char* name;
        std::optional<std::string> tarvexHome, xdg, home;
        std::string expected;
        bool chosen;
    } cases[] = {
        {"TARVEX_HOME wins", "/opt/t", "/x/cfg", "/home/ann", "/opt/t", true},
        {"XDG_CONFIG_HOME", std::nullopt, "/x/cfg", "/home/ann", "/x/cfg/tarvex", false},
        {"relative XDG_CONFIG_HOME is ignored", std::nullopt, "cfg", "/home/ann",
         "/home/ann/.config/tarvex", false},
        {"HOME only", std::nullopt, std::nullopt, "/home/ann", "/home/ann/.config/tarvex", false},
        {"nothing known", std::nullopt, std::nullopt, std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets or clears all three variables, so no value leaks from the previous case.
        ScopedEnv a("TARVEX_HOME", c.tarvexHome);
        ScopedEnv b("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv d("HOME", c.home);
        EXPECT_EQ(ProgramHostFolderFromEnvironment(), c.expected);
        EXPECT_EQ(ProgramFolderChosenByUser(), c.chosen);
    }
}

TEST(ProgramHomeTest, SeedingCopiesWhatIsMissingAndNeverOverwrites) {
    TestMachine machine;
    std::string shipped = machine.Root() + "/share/tarvex";
    std::string user = machine.Root() + "/home/.config/tarvex";
    Put(shipped + "/Tarvex.cfg", "shipped config");
    Put(shipped + "/Deutsch.tlf", "german");
    Put(shipped + "/requesters/Ask.req", "script");
    ::chmod((shipped + "/requesters/Ask.req").c_str(), 0750);
    ::symlink("/etc/passwd", (shipped + "/link").c_str());

    // Three regular files are copied, and Ask.req keeps its mode 0750. The link is not reproduced
    // in the user folder.
    EXPECT_EQ(SeedFolder(shipped, user), 3);
    EXPECT_EQ(Slurp(user + "/Tarvex.cfg"), "shipped config");
    EXPECT_EQ(Slurp(user + "/requesters/Ask.req"), "script");
    struct stat info {};
    ASSERT_EQ(::stat((user + "/requesters/Ask.req").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(user + "/link")));

    // The user's own changes stay; a file they removed comes back.
    Put(user + "/Tarvex.cfg", "mine");
    std::filesystem::remove(user + "/Deutsch.tlf");
    // Only the removed Deutsch.tlf is copied again, so the count is 1 and the user's "mine" stays.
    EXPECT_EQ(SeedFolder(shipped, user), 1);
    EXPECT_EQ(Slurp(user + "/Tarvex.cfg"), "mine");
    EXPECT_EQ(Slurp(user + "/Deutsch.tlf"), "german");
    // No temporary files are left behind.
    int files = 0;
    // Counting regular files would catch any temporary file left by a copy. The 3 files counted
    // are the seeded ones.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3);

    // An empty shipped folder still creates the user folder and copies nothing, returning 0. A
    // target that cannot be made returns -1.
    EXPECT_EQ(SeedFolder("", machine.Root() + "/bare/tarvex"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(machine.Root() + "/bare/tarvex"));
    EXPECT_EQ(SeedFolder(shipped, "/proc/no/such/place"), -1);
}

TEST(ProgramHomeTest, ShippedFilesAreReadFromTheShippedFolder) {
    TestMachine machine;
    Put(machine.Root() + "/share/Tarvex.cfg", "text");
    SetShippedFolder(machine.Root() + "/share");
    // Names are read relative to the folder set last. A missing file gives nullopt, and so does
    // any name once the shipped folder is empty.
    EXPECT_EQ(ReadShippedFile("Tarvex.cfg"), "text");
    EXPECT_EQ(ReadShippedFile("Missing.cfg"), std::nullopt);
    SetShippedFolder("");
    EXPECT_EQ(ReadShippedFile("Tarvex.cfg"), std::nullopt);
}

TEST(ProgramHomeTest, HomeAndTypedFoldersOutsideTheDrivesGetALetter) {
    TestMachine machine;
    std::string outside = machine.Root() + "/outside";
    std::filesystem::create_directories(outside + "/docs");
    std::filesystem::create_directories(machine.Root() + "/elsewhere");
    Put(outside + "/docs/a.txt", "x");
    {
        ScopedEnv home("HOME", outside + "/");
        // HOME, with a trailing slash, lies outside every drive and is given Z:. That letter
        // outlives this scope, which is why "outside/docs" below maps to "Z:\docs".
        EXPECT_EQ(UserHomeFolder(), "Z:\\");
    }
    EXPECT_EQ(FromTypedPath(outside + "/docs"), "Z:\\docs");
    EXPECT_EQ(FromTypedPath(machine.Root() + "/elsewhere/"), "Y:\\");
    // ".." is resolved before the roots are matched, so this path lands under Z: rather than Y:.
    EXPECT_EQ(FromTypedPath(machine.Root() + "/elsewhere/../outside/docs/a.txt"),
              "Z:\\docs\\a.txt");
    // A folder that does not exist takes no letter.
    EXPECT_EQ(FromTypedPath("/no/such/folder"), "/no/such/folder");
    // The missing folder took no letter, so X:, the next one below Y:, is still free.
    EXPECT_EQ(CurrentDriveMap().Find('X'), nullptr);
    {
        ScopedEnv home("HOME", std::nullopt);
        // With HOME unset there is no home folder, and the result is empty.
        EXPECT_EQ(UserHomeFolder(), "");
    }
}

// Runs `check` as an ordinary user (permissions do not bind root): in a child process that
// gives up root first. True when every check held.
template <typename Check> bool AsOrdinaryUser(Check check) {
    // Without root, the check runs in this process. As root, a forked child drops its group before
    // its user, because after setuid it could no longer change its group. The child exits 0 only
    // if both steps and the check succeed. The parent counts only a normal exit with status 0 as
    // success.
    if (::geteuid() != 0)
        return check();
    pid_t child = ::fork();
    if (child == 0) {
        bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ProgramHomeTest, AFolderThatCannotBeListedIsNoDirectoryToGoTo) {
    TestMachine machine;
    machine.MakeDir("D:\\closed");
    machine.MakeDir("D:\\open");
    ::chmod(machine.Root().c_str(), 0755);
    for (const char* folder : {"D:\\", "D:\\open"})
        ::chmod(machine.Host(folder).c_str(), 0755);
    ::chmod(machine.Host("D:\\closed").c_str(), 0);
    EXPECT_TRUE(AsOrdinaryUser([] {
        return IsDirectory("D:\\closed") && !IsListableDirectory("D:\\closed") &&
               IsListableDirectory("D:\\open");
    }));
    ::chmod(machine.Host("D:\\closed").c_str(), 0700);
}

} // namespace
} // namespace platform
