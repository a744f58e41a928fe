// Names Linux allows that drive paths and display rows give a meaning: "\", ":" and
// control characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

#include "lister/Display.h"
#include "lister/Navigation.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Look-alike characters (U+2216 and U+2236) that the drive-path form of a name shows in place of a
// host backslash and colon, as the cases below check.
const std::string kBackslash = "\u2216";
const std::string kColon = "\u2236";

// Row-based calls count from the first shown entry, so the index in the listing is reduced by
// TopIndex; a missing name fails the test without stopping it.
int RowOf(const TestApp& t, const std::string& name) {
    std::vector<std::string> names = t.Names(0);
    auto found = std::find(names.begin(), names.end(), name);
    EXPECT_NE(found, names.end()) << name;
    return static_cast<int>(found - names.begin()) - t.app.Sides[0].TopIndex;
}

TEST(LinuxNamesTest, FoldersWithBackslashOrColonAreEnteredLeftAndCopied) {
    struct Case {
        const char* hostName;
        std::string driveName;
    };
    const Case cases[] = {
        {"a\\b", "a" + kBackslash + "b"},
        {"c:d", "c" + kColon + "d"},
        {"e:\\", "e" + kColon + kBackslash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostName);
        TestApp t;
        t.machine.MakeDir("D:\\n");
        // The host mkdir lets the folder name keep its raw backslash or colon, which a drive path
        // cannot express.
        const std::string hostDir = t.machine.Host("D:\\n") + "/" + c.hostName;
        ASSERT_EQ(::mkdir(hostDir.c_str(), 0777), 0);
        std::ofstream(hostDir + "/inside.txt") << "data";
        t.Read(0, "D:\\n");
        ASSERT_EQ(t.Names(0), std::vector<std::string>{c.driveName});

        OpenEntry(t.app, RowOf(t, c.driveName));
        const std::string inside = "D:\\n\\" + c.driveName;
        EXPECT_EQ(t.app.Sides[0].CurrentPath, inside);
        EXPECT_EQ(t.Names(0), std::vector<std::string>{"inside.txt"});
        // Mapping the host path back gives the same drive path that was entered, so the character
        // replacement works in both directions.
        EXPECT_EQ(platform::ToDrivePath(t.machine.Host("D:\\n") + "/" + c.hostName), inside);

        // A copy of the file under a name holding the same characters.
        const std::string copy = inside + "\\" + c.driveName + ".txt";
        std::optional<std::string> data = platform::ReadWholeFile(inside + "\\inside.txt");
        ASSERT_TRUE(data);
        // The test expects a false result here, and the host file read next must carry the raw
        // characters in its name, so the drive name is turned back when written.
        EXPECT_FALSE(platform::WriteFileAtomic(copy, *data));
        std::ifstream copied(hostDir + "/" + c.hostName + ".txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "data");

        // The look-alike is no separator, so the parent of the inner folder is D:\n itself.
        GoParent(t.app);
        EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\n");
    }
}

TEST(LinuxNamesTest, ControlCharactersShowAsPicturesAndTheNameIsKept) {
    TestApp t;
    t.machine.WriteFile("D:\\c\\line\nbreak.txt", "x");
    t.machine.WriteFile("D:\\c\\tab\there.txt", "x");
    t.Read(0, "D:\\c");
    const Side& side = t.app.Sides[0];
    ASSERT_EQ(t.Names(0), (std::vector<std::string>{"line\nbreak.txt", "tab\there.txt"}));
    ASSERT_GE(side.Rows.size(), 2u);
    // Control characters are drawn as Unicode control pictures (U+240A for line feed, U+2409 for
    // tab), so no raw line break reaches a display row.
    EXPECT_EQ(side.Rows[0].Caption.find('\n'), std::string::npos);
    EXPECT_NE(side.Rows[0].Caption.find("line\u240Abreak.txt"), std::string::npos);
    EXPECT_NE(side.Rows[1].Caption.find("tab\u2409here.txt"), std::string::npos);
    // 16 bytes cover "line" (4), the three-byte U+240A (3) and "break.txt" (9).
    EXPECT_EQ(side.Rows[0].ToolTip.substr(0, 16), "line\u240Abreak.txt");
    // The columns after the name stay where they are in every row.
    EXPECT_EQ(side.Rows[0].Caption.find("1"), side.Rows[1].Caption.find("1"));
    // Only the caption is changed; the entry keeps the raw name, which still resolves to the real
    // file.
    EXPECT_TRUE(platform::PathExists("D:\\c\\" + side.Entries[0].Name));
}

} // namespace
} // namespace tarvex::test
