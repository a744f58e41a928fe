// A folder held open finds its names as path look-ups do, never follows a link when
// reading, never makes a file where another entry stands for the name, and keeps working
// on the folder it opened.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/Folder.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using tarvex::test::TestMachine;

TEST(Folder, FindsNamesAsPathLookUpsDo) {
    TestMachine machine;
    machine.WriteFile("C:\\dst\\Keep.txt", "kept");
    machine.WriteFile("C:\\dst\\Long file name.txt");
    // The folder was made as "dst" but is opened as "DST", so opening matches names without regard
    // to case.
    Folder folder = Folder::Open("C:\\DST");
    ASSERT_TRUE(folder.IsOpen());
    struct Case {
        const char* name;
        bool contained;
    } const cases[] = {
        {"Keep.txt", true}, {"KEEP.TXT", true}, {"LONGFI~1.TXT", true}, {"new.txt", false}};
    // "LONGFI~1.TXT" is the 8.3 alias of "Long file name.txt". "new.txt" names nothing yet, so it
    // must not be found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(folder.Contains(c.name), c.contained);
    }
    // Made beside the program after the names were read.
    machine.WriteFile("C:\\dst\\beside.txt");
    // Contains must see an entry that someone else made after earlier look-ups, not only the names
    // read when the folder was opened.
    EXPECT_TRUE(folder.Contains("BESIDE.TXT"));

    std::error_code error;
    File file = folder.OpenToRead("keep.TXT", error);
    ASSERT_TRUE(file.IsOpen()) << error.message();
    // "kept" is four bytes, so SizeAtOpen gives 4 for the file reached through the name
    // "keep.TXT", which differs only in case.
    EXPECT_EQ(file.SizeAtOpen(), 4u);
    folder.OpenToRead("gone.txt", error);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // Opening a regular file as a folder gives a Folder that is not open.
    EXPECT_FALSE(Folder::Open("C:\\dst\\Keep.txt").IsOpen());
}

TEST(Folder, ReadingRefusesLinks) {
    TestMachine machine;
    machine.WriteFile("C:\\dst\\target.txt", "data");
    fs::create_symlink("target.txt", machine.Host("C:\\dst\\link.txt"));
    Folder folder = Folder::Open("C:\\dst");
    std::error_code error;
    EXPECT_FALSE(folder.OpenToRead("link.txt", error).IsOpen());
    // The link's target exists, yet reading through the link fails with
    // too_many_symbolic_link_levels.
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
}

TEST(Folder, MakesOnlyNewFiles) {
    TestMachine machine;
    machine.WriteFile("C:\\dst\\Keep.txt", "kept");
    fs::create_symlink("nowhere", machine.Host("C:\\dst\\dangling"));
    Folder folder = Folder::Open("C:\\dst");
    // A dangling link also counts as a taken name. The check after the loop shows that its target
    // "nowhere" was not made through it.
    for (const char* taken : {"KEEP.TXT", "keep.txt", "dangling"}) {
        SCOPED_TRACE(taken);
        std::error_code error;
        EXPECT_FALSE(folder.CreateNew(taken, error).IsOpen());
        EXPECT_EQ(error, std::errc::file_exists);
    }
    EXPECT_EQ(machine.ReadFile("C:\\dst\\Keep.txt"), "kept");
    EXPECT_FALSE(fs::exists(machine.Host("C:\\dst\\nowhere")));

    std::error_code error;
    ASSERT_TRUE(folder.CreateNew("New.txt", error).IsOpen()) << error.message();
    EXPECT_TRUE(folder.Contains("NEW.TXT"));
    // Once "New.txt" exists, a second CreateNew fails under any casing of that name.
    EXPECT_FALSE(folder.CreateNew("new.TXT", error).IsOpen());

    // On the test machine, drive E: lets files be read but refuses new ones with
    // read_only_file_system.
    machine.WriteFile("E:\\cd\\file.txt");
    Folder cdrom = Folder::Open("E:\\cd");
    ASSERT_TRUE(cdrom.IsOpen());
    EXPECT_TRUE(cdrom.OpenToRead("file.txt", error).IsOpen());
    EXPECT_FALSE(cdrom.CreateNew("other.txt", error).IsOpen());
    EXPECT_EQ(error, std::errc::read_only_file_system);
}

TEST(Folder, StaysWithTheFolderItOpened) {
    TestMachine machine;
    machine.MakeDir("C:\\dst");
    Folder folder = Folder::Open("C:\\dst");
    // The opened folder is moved away and a new one is made under the old name. CreateNew must
    // still write into the moved folder.
    fs::rename(machine.Host("C:\\dst"), machine.Host("C:\\moved"));
    machine.MakeDir("C:\\dst");
    std::error_code error;
    ASSERT_TRUE(folder.CreateNew("file.txt", error).IsOpen()) << error.message();
    EXPECT_TRUE(machine.Exists("C:\\moved\\file.txt"));
    EXPECT_FALSE(machine.Exists("C:\\dst\\file.txt"));
}

} // namespace
} // namespace platform
