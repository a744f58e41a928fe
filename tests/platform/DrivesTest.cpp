/*
 * Checks DriveMap parsing, lookup by letter, the free-letter search, the map built from the host,
 * and the drive queries on a TestMachine. The queries show that the TestMachine maps C: as fixed,
 * D: with label DATA and E: as a CD-ROM labelled TESTCD. Entries take the form
 * "letter=root|type|label" and are joined by ';'. Parse drops any entry it cannot read instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "platform/Drives.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// One expected drive, compared field by field with the Drive at the same index.
struct ExpectedDrive {
    char letter;
    const char* root;
    DriveType type;
    const char* label;
};

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<ExpectedDrive> drives;
};

TEST(DriveMapParse, TakesWellFormedEntriesAndPassesOverTheRest) {
    const ParseCase cases[] = {
        {"root only", "C=/", {{'C', "/", DriveType::Fixed, ""}}},
        {"all fields",
         "C=/;D=/home/ann/data;E=/media/disc|cdrom|MYDISC",
         {{'C', "/", DriveType::Fixed, ""},
          {'D', "/home/ann/data", DriveType::Fixed, ""},
          {'E', "/media/disc", DriveType::Cdrom, "MYDISC"}}},
        {"every type word",
         "F=/f|fixed;G=/g|removable;H=/h|CDROM;I=/i|remote;J=/j|ramdisk",
         {{'F', "/f", DriveType::Fixed, ""},
          {'G', "/g", DriveType::Removable, ""},
          {'H', "/h", DriveType::Cdrom, ""},
          {'I', "/i", DriveType::Remote, ""},
          {'J', "/j", DriveType::RamDisk, ""}}},
        {"letters sorted, lower case taken",
         "e=/e;c=/c",
         {{'C', "/c", DriveType::Fixed, ""}, {'E', "/e", DriveType::Fixed, ""}}},
        {"trailing and double slashes cleaned", "D=/a//b/", {{'D', "/a/b", DriveType::Fixed, ""}}},
        {"empty type means fixed, label kept with blanks",
         "D=/d||My Disk",
         {{'D', "/d", DriveType::Fixed, "My Disk"}}},
        {"later entry replaces earlier", "D=/one;D=/two", {{'D', "/two", DriveType::Fixed, ""}}},
        {"empty entries and blanks", " ; C=/ ;;", {{'C', "/", DriveType::Fixed, ""}}},
        {"malformed entries passed over",
         "CD=/x;1=/x;D/x;E=;F=relative;G=/g|floppy;H=/h|fixed|L|extra;I=/i",
         {{'I', "/i", DriveType::Fixed, ""}}},
        {"nothing", "", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        DriveMap map = DriveMap::Parse(c.text);
        // All is sorted by letter, so index i lines up with the i-th expected drive.
        ASSERT_EQ(map.All().size(), c.drives.size());
        for (size_t i = 0; i < c.drives.size(); ++i) {
            const Drive& drive = map.All()[i];
            EXPECT_EQ(drive.letter, c.drives[i].letter);
            EXPECT_EQ(drive.hostRoot, c.drives[i].root);
            EXPECT_EQ(drive.type, c.drives[i].type);
            EXPECT_EQ(drive.label, c.drives[i].label);
        }
    }
}

TEST(DriveMap, FindIgnoresCaseAndLastFreeLetterCountsDown) {
    DriveMap map = DriveMap::Parse("C=/;Z=/z;Y=/y");
    ASSERT_NE(map.Find('c'), nullptr);
    EXPECT_EQ(map.Find('c'), map.Find('C'));
    EXPECT_EQ(map.Find('D'), nullptr);
    // Counting down from Z, the letters Z and Y are taken, so the answer is X.
    EXPECT_EQ(map.LastFreeLetter(), 'X');
    std::string all;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        all += std::string(1, letter) + "=/;";
    // With all 26 letters mapped no letter is free, which gives 0.
    EXPECT_EQ(DriveMap::Parse(all).LastFreeLetter(), 0);
}

TEST(DriveMap, HostMapStartsWithTheRootAsC) {
    DriveMap map = DriveMap::FromHost();
    ASSERT_FALSE(map.All().empty());
    EXPECT_EQ(map.All().front().letter, 'C');
    EXPECT_EQ(map.All().front().hostRoot, "/");
    for (const Drive& drive : map.All())
        EXPECT_EQ(drive.hostRoot.front(), '/');
}

TEST(DriveQueries, TypesAndLabelsOfTheMachine) {
    TestMachine machine;
    EXPECT_EQ(GetDriveType("C:\\"), DriveType::Fixed);
    EXPECT_EQ(GetDriveType("e:\\"), DriveType::Cdrom);
    EXPECT_EQ(GetDriveType("Q:\\"), DriveType::NoRootDir);
    EXPECT_EQ(GetVolumeLabel("D:\\"), "DATA");
    EXPECT_EQ(GetVolumeLabel("Q:\\"), "");
    ASSERT_NE(DriveOf("d:\\any\\thing"), nullptr);
    EXPECT_EQ(DriveOf("d:\\any\\thing")->letter, 'D');
    // A UNC path has no drive letter, so DriveOf finds no drive.
    EXPECT_EQ(DriveOf("\\\\server\\share"), nullptr);
}

TEST(DriveQueries, MappedRootThatDoesNotExistHasNoRootDir) {
    TestMachine machine;
    CurrentDriveMap().Add({'M', machine.Root() + "/missing", DriveType::Fixed, ""});
    // A letter mapped to a folder that does not exist gives NoRootDir, the same as an unmapped
    // letter.
    EXPECT_EQ(GetDriveType("M:\\"), DriveType::NoRootDir);
}

TEST(DriveQueries, SetVolumeLabelChangesTheMapButNotCdromOrUnmapped) {
    TestMachine machine;
    EXPECT_FALSE(SetVolumeLabel("D:\\", "NEWNAME"));
    EXPECT_EQ(GetVolumeLabel("D:\\"), "NEWNAME");
    EXPECT_EQ(SetVolumeLabel("E:\\", "X"), std::errc::read_only_file_system);
    EXPECT_EQ(GetVolumeLabel("E:\\"), "TESTCD");
    // An unmapped letter gives an error; the test checks only that there is one.
    EXPECT_TRUE(SetVolumeLabel("Q:\\", "X"));
}

} // namespace
} // namespace platform
