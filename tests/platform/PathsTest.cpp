/*
 * Tests the mapping between drive-form paths and host paths through ToHostPath, ToDrivePath and
 * FromTypedPath, along with JoinPath, the current directory and the program and temp folders. The
 * fixture builds a tree with two folders that differ only in case and a long file name that has an
 * 8.3 alias. Each test can then check case-free matching, the choice between equal names, and
 * alias expansion. Later tests change the drive map through CurrentDriveMap, SetMachineFolders or
 * InitialiseFromEnvironment, and then check which letters the program and temp folders receive.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "platform/Drives.h"
#include "platform/Paths.h"
#include "support/ScopedEnv.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::ScopedEnv;
using tarvex::test::TestMachine;

// "Mixed" and "MIXED" differ only in case, so a case-free look-up has to choose between them.
// "Program Files" is longer than 8.3 and so has the alias PROGRA~1.
class PathsTest : public ::testing::Test {
protected:
    PathsTest() {
        machine.MakeDir("C:\\usr\\share\\doc");
        machine.WriteFile("C:\\Program Files\\Readme.txt");
        machine.MakeDir("C:\\Mixed");
        machine.MakeDir("C:\\MIXED");
        machine.MakeDir("D:\\data");
    }
    TestMachine machine;
};

TEST_F(PathsTest, ResolvesComponentByComponent) {
    struct Case {
        const char* name;
        const char* drivePath;
        const char* expected; // drive form as laid out on the machine
    };
    // Once a component is missing, it and everything after it keep the spelling as typed:
    // "USR\New\Tail" becomes "usr\New\Tail". For "mixed", both folders match. "MIXED" comes first
    // in byte order because 'I' (0x49) sorts before 'i' (0x69).
    const Case cases[] = {
        {"exact", "C:\\usr\\share", "C:\\usr\\share"},
        {"case ignored", "c:\\USR\\Share", "C:\\usr\\share"},
        {"forward slashes and trailing separator", "C:/usr/share/", "C:\\usr\\share"},
        {"drive alone", "C:", "C:"},
        {"drive root", "C:\\", "C:"},
        {"8.3 alias", "C:\\PROGRA~1\\README.TXT", "C:\\Program Files\\Readme.txt"},
        {"alias in lower case", "c:\\progra~1", "C:\\Program Files"},
        {"missing tail kept as written", "C:\\USR\\New\\Tail", "C:\\usr\\New\\Tail"},
        {"dots applied", "C:\\usr\\.\\share\\..\\share\\doc", "C:\\usr\\share\\doc"},
        {"no step above the root", "C:\\..\\..\\usr", "C:\\usr"},
        {"exact spelling wins", "C:\\Mixed", "C:\\Mixed"},
        {"first case-free name in byte order", "C:\\mixed", "C:\\MIXED"},
        {"other drive", "d:\\DATA", "D:\\data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToHostPath(c.drivePath), machine.Host(c.expected));
    }
}

TEST_F(PathsTest, RelativeFormsFollowTheCurrentDirectory) {
    ASSERT_TRUE(SetCurrentDirectory("C:\\usr"));
    EXPECT_EQ(ToHostPath("share"), machine.Host("C:\\usr\\share"));
    EXPECT_EQ(ToHostPath("C:usr"), machine.Host("C:\\usr")); // a letter starts at the root
    EXPECT_EQ(ToHostPath("\\Mixed"), machine.Host("C:\\Mixed"));
    EXPECT_EQ(ToHostPath("..\\Mixed"), machine.Host("C:\\Mixed"));
    EXPECT_EQ(ToHostPath("D:data"), machine.Host("D:\\data"));
}

TEST_F(PathsTest, UnmappedAndNonPathsGiveNothing) {
    // Each of these gives nullopt: an unmapped letter, empty text, a server share, and a digit in
    // place of a drive letter.
    for (const char* text : {"Q:\\x", "", "\\\\server\\share", "1:\\x"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToHostPath(text), std::nullopt);
    }
}

TEST_F(PathsTest, HostPathsTakeTheLongestMatchingRoot) {
    CurrentDriveMap().Add({'F', machine.Host("C:\\usr"), DriveType::Fixed, ""});
    struct Case {
        std::string host;
        std::string expected;
    };
    const Case cases[] = {
        {machine.Host("C:\\Mixed"), "C:\\Mixed"},
        {machine.Host("D:"), "D:\\"},
        {machine.Host("C:\\usr\\share\\doc"), "F:\\share\\doc"},
        {machine.Host("C:\\usr"), "F:\\"},
        {machine.Host("C:\\usrx"), "C:\\usrx"},
        {machine.Host("C:") + "/../d//data/", "D:\\data"},
        {"/", ""},
        {"relative/path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(ToDrivePath(c.host), c.expected);
    }
}

TEST_F(PathsTest, TypedHostPathsBecomeDriveForm) {
    // Text already in drive form comes back as given, and so does a host path that lies under no
    // drive.
    EXPECT_EQ(FromTypedPath(machine.Host("D:\\data")), "D:\\data");
    EXPECT_EQ(FromTypedPath("C:\\as\\typed"), "C:\\as\\typed");
    EXPECT_EQ(FromTypedPath("/outside/every/drive"), "/outside/every/drive");
}

TEST(JoinPath, PutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    // Separators at the end of the folder and at the start of the name collapse to one. A bare
    // "C:" still gets one separator. An empty name leaves a trailing separator, and an empty
    // folder gives the name alone.
    const Case cases[] = {
        {"C:\\", "x", "C:\\x"},
        {"C:", "x", "C:\\x"},
        {"C:\\a", "x.txt", "C:\\a\\x.txt"},
        {"C:\\a\\\\", "\\x", "C:\\a\\x"},
        {"C:\\a", "", "C:\\a\\"},
        {"", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected);
    }
}

TEST_F(PathsTest, MachineFoldersAndCurrentDirectory) {
    // The current directory starts at the program folder. SetCurrentDirectory keeps "DATA" as
    // typed while normalising slashes and dropping the trailing separator. A missing folder or a
    // file fails and leaves the directory unchanged. ".." from D:\DATA gives "D:\".
    EXPECT_EQ(ProgramFolder(), "C:\\Tarvex");
    EXPECT_EQ(TempFolder(), "C:\\Temp");
    EXPECT_EQ(CurrentDirectory(), "C:\\Tarvex");
    EXPECT_TRUE(SetCurrentDirectory("d:/DATA/"));
    EXPECT_EQ(CurrentDirectory(), "D:\\DATA");
    EXPECT_FALSE(SetCurrentDirectory("C:\\nothere"));
    EXPECT_FALSE(SetCurrentDirectory("C:\\Program Files\\Readme.txt"));
    EXPECT_EQ(CurrentDirectory(), "D:\\DATA");
    EXPECT_TRUE(SetCurrentDirectory(".."));
    EXPECT_EQ(CurrentDirectory(), "D:\\");
}

TEST_F(PathsTest, FoldersOutsideEveryDriveGetTheLastFreeLetters) {
    machine.MakeDir("C:\\x"); // keeps the machine's tree in use
    // Both folders lie under the machine root but outside every drive's host root. Each is given a
    // new letter counting down from Z: the program folder gets Z:, then temp gets Y:. The new
    // drive is Fixed with an empty label, and the current directory moves onto it.
    SetMachineFolders(machine.Root() + "/program", machine.Root() + "/temp");
    EXPECT_EQ(ProgramFolder(), "Z:\\");
    EXPECT_EQ(TempFolder(), "Y:\\");
    const Drive* z = CurrentDriveMap().Find('Z');
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->hostRoot, machine.Root() + "/program");
    EXPECT_EQ(z->type, DriveType::Fixed);
    EXPECT_EQ(z->label, "");
    EXPECT_EQ(CurrentDirectory(), "Z:\\");
}

TEST_F(PathsTest, EnvironmentSetsDrivesHomeAndTemp) {
    // TARVEX_DRIVES holds letter=host pairs separated by ';'. A pair may add "|type|label", as E:
    // does here. After initialisation only the listed drives exist, so D: is gone and TEMP, now
    // outside every drive, receives Z:.
    ScopedEnv drives("TARVEX_DRIVES",
                     "C=" + machine.Host("C:") + ";E=" + machine.Host("E:") + "|cdrom|DISC");
    ScopedEnv home("TARVEX_HOME", machine.Host("C:\\Tarvex"));
    ScopedEnv temp("TEMP", machine.Host("D:\\data"));
    InitialiseFromEnvironment("/nowhere/tarvex-cli");
    EXPECT_EQ(CurrentDriveMap().Find('D'), nullptr);
    EXPECT_EQ(GetVolumeLabel("E:\\"), "DISC");
    EXPECT_EQ(ProgramFolder(), "C:\\Tarvex");
    EXPECT_EQ(TempFolder(), "Z:\\"); // D: is not mapped now
    EXPECT_FALSE(ExecutableFolder().empty());
}

} // namespace
} // namespace platform
