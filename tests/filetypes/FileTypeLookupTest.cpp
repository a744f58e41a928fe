/*
 * Checks FindFileType, which picks the index of the type to use from a name, a directory flag, a
 * path and a gesture, and ArchiveKey, which maps an archive's content to a key. SetUp replaces the
 * table with nine types whose order matters, because lookup passes over types that have no action
 * for the gesture. The zip archives are built only if the zip tool is installed, and cases that
 * need them are skipped otherwise. The last test checks the two default types on their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "archives/ArchiveSignature.h"
#include "filetypes/FileTypeLookup.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Builds a type with only its key, text and gesture actions set. The colours keep FileTypeDef's
// defaults.
FileTypeDef Type(const std::string& key, std::array<std::string, kGestureCount> actions) {
    FileTypeDef type;
    type.Key = key;
    type.Text = key + ": test";
    type.Actions = std::move(actions);
    return type;
}

// Archives are made by zip at test time:
//   DATA.BIN  zip -q DATA.BIN f.txt                     (a ZIP with another ending)
//   LIB.JAR   zip -q -r LIB.JAR f.txt META-INF          (a JAR: it carries a manifest)
class FileTypeLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "*!F" and "*!f" differ only in case and both count as the default for files. Where both
        // have an action, the cases expect the later one, 6.
        t.app.fileTypes.Types = {
            Type(".TXT", {"edit", "", "", "", ""}),        // 0
            Type("XT", {"x0", "xt", "", "", ""}),          // 1
            Type(".ZIP", {"unzip", "", "", "", ""}),       // 2
            Type(".BIN", {"hex", "", "", "", ""}),         // 3
            Type(".J", {"java", "", "", "", ""}),          // 4
            Type("*!F", {"", "f1", "", "", ""}),           // 5
            Type("*!f", {"", "f1b", "f2", "", ""}),        // 6
            Type("*!D", {"dir0", "", "", "", ""}),         // 7
            Type(".NOP", {"*!*NoCommand", "", "", "", ""}) // 8
        };
        t.machine.WriteFile("D:\\l\\f.txt", "plain text\n");
        t.machine.WriteFile("D:\\l\\PLAIN.BIN", "not an archive at all");
        std::string folder = t.machine.Host("D:\\l\\f.txt");
        // Cutting the host path at its last '/' gives the host folder that holds f.txt, where zip
        // is run.
        folder.erase(folder.rfind('/'));
        // Without zip no archive is built and zipped stays false.
        if (std::system("command -v zip >/dev/null 2>&1") != 0)
            return;
        // zipped becomes true only if every step of the chained shell command succeeds.
        zipped = std::system(("cd '" + folder +
                              "' && zip -q DATA.BIN f.txt && mkdir -p META-INF && echo "
                              "'Manifest-Version: 1.0' > META-INF/MANIFEST.MF && zip -q -r "
                              "LIB.JAR f.txt META-INF")
                                 .c_str()) == 0;
    }
    TestApp t;
    bool zipped = false;
};

TEST_F(FileTypeLookupTest, TypesByNameContentAndGesture) {
    struct Case {
        const char* label;
        const char* name;
        bool isDir;
        bool archiveCheck;
        bool needsZip;
        int gesture;
        std::optional<int> expected;
    };
    // Expected values index the SetUp table, and nullopt means no type has an action for that
    // gesture. For example, README.TXT with gesture 1 skips .TXT, which has no action 1, and takes
    // XT, which also ends the name. NOTES.DOC with gesture 1 matches no ending, so it gets the
    // last default that has an action, index 6. With the archive check on, DATA.BIN with gesture 1
    // falls to that default rather than to .BIN.
    const Case cases[] = {
        {"ending", "README.TXT", false, false, false, 0, 0},
        {"ending ignores case", "readme.txt", false, false, false, 0, 0},
        {"empty action passes to the next type", "README.TXT", false, false, false, 1, 1},
        {"no key for the gesture: the last *!F", "NOTES.DOC", false, false, false, 1, 6},
        {"*!F in any case", "NOTES.DOC", false, false, false, 2, 6},
        {"no type at all", "NOTES.DOC", false, false, false, 0, std::nullopt},
        {"no type for gesture 4", "README.TXT", false, false, false, 4, std::nullopt},
        {"directory ignores endings", "FOLDER.TXT", true, false, false, 0, 7},
        {"directory without *!D action", "FOLDER.TXT", true, false, false, 1, std::nullopt},
        {"NoCommand counts", "X.NOP", false, false, false, 0, 8},
        {"zip by content", "DATA.BIN", false, true, true, 0, 2},
        {"zip by name without the check", "DATA.BIN", false, false, true, 0, 3},
        {"no archive: by name", "PLAIN.BIN", false, true, false, 0, 3},
        {"jar by content looks for .J", "LIB.JAR", false, true, true, 0, 4},
        {"archive key with no action: default", "DATA.BIN", false, true, true, 1, 6},
        {"gesture out of range", "README.TXT", false, false, false, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cases that need the built archives are skipped, not failed, when zip is missing.
        if (c.needsZip && !zipped)
            continue;
        // The archive check is set for each case because it decides whether the file's content is
        // examined before its name.
        t.app.options[Opt::ARCHIVEAUTOCHECK] = c.archiveCheck ? 1 : 0;
        std::string path = std::string("D:\\l\\") + c.name;
        EXPECT_EQ(FindFileType(t.app, c.name, c.isDir, path, c.gesture, testArchive), c.expected);
    }
}

TEST_F(FileTypeLookupTest, EarlierTypeWinsOnlyWithItsAction) {
    // ".TXT" and "XT" both end README.TXT: the earlier one wins for gesture 0, and with
    // its action emptied the other one is taken.
    EXPECT_EQ(FindFileType(t.app, "README.TXT", false, "D:\\l\\README.TXT", 0, testArchive), 0);
    // Clearing type 0's gesture-0 action makes the lookup pass over it.
    t.app.fileTypes.Types[0].Actions[0].clear();
    EXPECT_EQ(FindFileType(t.app, "README.TXT", false, "D:\\l\\README.TXT", 0, testArchive), 1);
}

// A ZIP under another ending gives ".ZIP", and a JAR gives ".J" because of its manifest. A file
// that is not an archive, or is missing, gives an empty key.
TEST_F(FileTypeLookupTest, ArchiveKeys) {
    if (!zipped)
        GTEST_SKIP() << "zip is not installed";
    EXPECT_EQ(ArchiveKey("D:\\l\\DATA.BIN", testArchive), ".ZIP");
    EXPECT_EQ(ArchiveKey("D:\\l\\LIB.JAR", testArchive), ".J");
    EXPECT_EQ(ArchiveKey("D:\\l\\PLAIN.BIN", testArchive), "");
    EXPECT_EQ(ArchiveKey("D:\\l\\missing", testArchive), "");
}

// DefaultFileTypes is checked alone, without a TestApp, for its two built-in types and their
// colours.
TEST(FileTypeDefaults, TwoTypes) {
    FileTypeTable table = DefaultFileTypes();
    ASSERT_EQ(table.Types.size(), 2u);
    EXPECT_EQ(table.Types[0].Text, ".TXT: Textfiles");
    EXPECT_EQ(table.Types[0].Actions[0], "c:\\windows\\notepad.exe");
    EXPECT_EQ(table.Types[0].ForeColor, RGB(128, 0, 0));
    EXPECT_EQ(table.Types[1].Key, ".BAT");
    EXPECT_EQ(table.Types[1].Actions[0], "<Executable>");
    EXPECT_EQ(table.Types[1].BackColor, RGB(220, 220, 220));
    EXPECT_EQ(table.Types[1].ForeColor, RGB(0, 128, 0));
}

} // namespace
} // namespace tarvex::test
