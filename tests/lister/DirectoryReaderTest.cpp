/*
 * Checks ReadDirectory and the helpers around it through a TestApp whose machine maps drive paths
 * such as D:\work to host folders. The tests cover ordering and totals, short names, empty and
 * failing reads, named drives and paths, and host paths. They also cover very large sizes and
 * counts, names that are not UTF-8, DirectoryExists, and refusing an unlistable folder typed into
 * the path field. Permission tests change host modes and restore them at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "lister/LineLayout.h"
#include "lister/PathField.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class DirectoryReaderTest : public ::testing::Test {
protected:
    TestApp t;
    Side& left() { return t.app.Sides[0]; }
};

TEST_F(DirectoryReaderTest, ReadsGroupedAndSortedWithTotalsAndShortNames) {
    t.machine.WriteFile("D:\\work\\beta.txt", "12345");
    t.machine.WriteFile("D:\\work\\Alpha.doc", "1");
    t.machine.WriteFile("D:\\work\\a long name.text", "123");
    t.machine.MakeDir("D:\\work\\zeta");
    t.machine.MakeDir("D:\\work\\Gamma");
    t.Read(0, "D:\\work");

    // Directories come first, then files, each group sorted regardless of case. TotalBytes counts
    // files only: 5 + 1 + 3 = 9.
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"Gamma", "zeta", "a long name.text",
                                                    "Alpha.doc", "beta.txt"}));
    EXPECT_EQ(left().LastIndex, 4);
    EXPECT_FALSE(left().IsEmpty);
    EXPECT_EQ(left().TotalBytes, 9);
    EXPECT_EQ(left().CurrentPath, "D:\\work");
    EXPECT_EQ(left().PathText, "D:\\work");
    const DirEntry& dir = left().Entries[0];
    EXPECT_TRUE(dir.IsDir);
    EXPECT_EQ(SizeText(dir), "<DIR>");
    const DirEntry& longName = left().Entries[2];
    // The long name with spaces gets a generated short name: spaces dropped, six characters, "~1",
    // and the ending cut to three characters.
    EXPECT_EQ(longName.ShortName, "ALONGN~1.TEX");
    EXPECT_EQ(SizeText(longName), "3");
    EXPECT_EQ(left().Entries[3].ShortName, "Alpha.doc"); // a valid 8.3 name keeps itself
}

TEST_F(DirectoryReaderTest, EmptyMissingAndUnreadableDirectoriesGiveAnEmptyListing) {
    t.machine.MakeDir("D:\\empty");
    t.machine.MakeDir("D:\\locked");
    t.machine.WriteFile("D:\\locked\\inside.txt", "x");
    // Removing all permissions on the host folder makes it unreadable for any user except the
    // superuser.
    std::filesystem::permissions(t.machine.Host("D:\\locked"), std::filesystem::perms::none);
    std::vector<std::string> paths = {"D:\\empty", "D:\\nothere", "Q:\\"};
    if (geteuid() != 0) // permissions do not keep the superuser out
        paths.push_back("D:\\locked");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        t.Read(0, path);
        EXPECT_TRUE(left().IsEmpty);
        EXPECT_EQ(left().LastIndex, 0);
        EXPECT_EQ(left().TotalBytes, 0);
        EXPECT_EQ(left().CurrentPath, path);
    }
    // None of the failed reads shows a message.
    EXPECT_TRUE(t.ui.Messages().empty());
    std::filesystem::permissions(t.machine.Host("D:\\locked"), std::filesystem::perms::owner_all);
}

TEST_F(DirectoryReaderTest, NamedPathsStandForTheirPaths) {
    t.machine.WriteFile("C:\\WINDOWS\\win.ini", "");
    t.machine.WriteFile("D:\\projects\\plan.txt", "");
    t.app.pathList.Entries.push_back({"D:\\projects", "Work"});
    struct Case {
        const char* typed;
        const char* read;
    } cases[] = {
        {"SYSTEM:\\WINDOWS", "C:\\WINDOWS"},   {"system:\\WINDOWS", "C:\\WINDOWS"},
        {"[DATA]:\\projects", "D:\\projects"}, {"Work", "D:\\projects"},
        {"work:\\", "D:\\projects"},           {"C:\\WINDOWS", "C:\\WINDOWS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.Read(0, c.typed);
        EXPECT_EQ(left().CurrentPath, c.read);
        EXPECT_FALSE(left().IsEmpty);
    }
}

TEST_F(DirectoryReaderTest, HostPathsAreTakenInDriveForm) {
    t.machine.WriteFile("D:\\there\\f.txt", "");
    t.Read(0, t.machine.Host("D:\\there"));
    EXPECT_EQ(left().CurrentPath, "D:\\there");
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"f.txt"});
}

// Five billion bytes is past 32 bits. The size is kept as a double and must be shown without
// rounding or grouping.
TEST_F(DirectoryReaderTest, SizesAboveFourGigabytesAreExact) {
    t.machine.MakeDir("D:\\big");
    { std::ofstream out(t.machine.Host("D:\\big\\huge.bin")); }
    std::filesystem::resize_file(t.machine.Host("D:\\big\\huge.bin"), 5000000000ULL);
    t.Read(0, "D:\\big");
    EXPECT_EQ(left().Entries[0].Size, 5000000000.0);
    EXPECT_EQ(SizeText(left().Entries[0]), "5000000000");
}

// Forty thousand files must all be listed, and the vertical range stops one page of VisibleRows
// before the end.
TEST_F(DirectoryReaderTest, AListingOfFortyThousandEntriesIsComplete) {
    // More than 16-bit indexes could hold.
    constexpr int count = 40000;
    t.machine.MakeDir("D:\\many");
    std::string folder = t.machine.Host("D:\\many") + "/";
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "n%05d.dat", i);
        std::ofstream{folder + name};
    }
    t.Read(0, "D:\\many");
    ASSERT_EQ(left().LastIndex, count - 1);
    ASSERT_EQ(left().Entries.size(), static_cast<size_t>(count));
    EXPECT_EQ(left().Entries[0].Name, "n00000.dat");
    EXPECT_EQ(left().Entries[count - 1].Name, "n39999.dat");
    EXPECT_EQ(left().VerticalScroll.Max, count - left().VisibleRows);
}

// A lone \xe9 byte is not valid UTF-8, yet the name must come through byte for byte, count as 8
// characters and start its listing line.
TEST_F(DirectoryReaderTest, NamesThatAreNotUtf8AreListedAndShown) {
    t.machine.MakeDir("D:\\odd");
    std::string name = "caf\xe9.txt";
    std::ofstream(t.machine.Host("D:\\odd") + "/" + name) << "x";
    t.Read(0, "D:\\odd");
    ASSERT_EQ(t.Names(0).size(), 1u);
    EXPECT_EQ(t.Names(0)[0], name);
    EXPECT_EQ(left().Entries[0].NameLength, 8);
    EXPECT_EQ(EntryLine(left(), left().Entries[0]).substr(0, 8), name);
}

TEST_F(DirectoryReaderTest, DirectoryExistsFollowsTheRules) {
    t.machine.WriteFile("D:\\dir\\file.txt", "");
    t.machine.MakeDir("D:\\emptydir");
    struct Case {
        const char* path;
        bool exists;
    } cases[] = {
        {"", false},
        {"D:\\dir", true},
        {"d:\\DIR", true},
        {"D:\\emptydir", true},
        {"D:\\dir\\file.txt", false},
        {"D:\\missing", false},
        {"C:", true},
        {"c:\\", true},
        {"Q:\\", false},
        {"DATA:\\dir", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DirectoryExists(t.app, c.path), c.exists);
    }
}

// A folder without read or search permission is no directory to go to: typing it leaves
// the side where it was. Checked as an ordinary user (in a child process that gives up
// root), since permissions do not keep the superuser out.
TEST_F(DirectoryReaderTest, AFolderThatCannotBeListedIsNoPlaceToGo) {
    // Parent folders get 0755 so an unprivileged process can reach them. "closed" gets 0300,
    // write-only, so it cannot be listed.
    t.machine.WriteFile("D:\\w\\open\\a.txt", "x");
    t.machine.MakeDir("D:\\w\\closed");
    for (const char* folder : {"", "/d", "/d/w", "/d/w/open"})
        ::chmod((t.machine.Root() + folder).c_str(), 0755);
    ::chmod(t.machine.Host("D:\\w\\closed").c_str(), 0300); // write only
    t.Read(0, "D:\\w");
    auto check = [this] {
        bool closedRefused = !DirectoryExists(t.app, "D:\\w\\closed");
        bool openTaken = DirectoryExists(t.app, "D:\\w\\open");
        PathFieldEnter(t.app, 0, "D:\\w\\closed");
        return closedRefused && openTaken && left().CurrentPath == "D:\\w";
    };
    bool held = false;
    if (::geteuid() != 0) {
        held = check();
    } else {
        // As root, a forked child gives up its group and user before running the check, and its
        // exit status carries the result back.
        pid_t child = ::fork();
        if (child == 0)
            ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && check() ? 0 : 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        held = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    EXPECT_TRUE(held);
    ::chmod(t.machine.Host("D:\\w\\closed").c_str(), 0700);
}

} // namespace
} // namespace tarvex::test
