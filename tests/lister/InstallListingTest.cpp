/*
 * Checks that InstallListing keeps a side's derived figures in step with the entries it installs:
 * IsEmpty, LastIndex, TotalBytes and the vertical scroll maximum. It also checks that the other
 * ways a listing arrives keep them in step: reading a directory, filtering, and showing a stored
 * buffer. ExpectInStep holds the shared rule that entry sizes sum to TotalBytes, LastIndex is the
 * last entry's index, and the scroll maximum is the row count beyond the visible rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Filter.h"
#include "lister/InstallListing.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Only the name and size are set; every other field keeps its default.
DirEntry Sized(std::string name, double size) {
    DirEntry entry;
    entry.Name = std::move(name);
    entry.Size = size;
    return entry;
}

// The figures a side keeps of its listing, whatever installed it.
void ExpectInStep(const Side& side) {
    double total = 0;
    for (const DirEntry& entry : side.Entries)
        total += entry.Size;
    // An empty listing still holds one placeholder entry, so the row count used for scrolling
    // comes from IsEmpty and not from the vector size.
    int count = side.IsEmpty ? 0 : static_cast<int>(side.Entries.size());
    ASSERT_FALSE(side.Entries.empty());
    EXPECT_EQ(side.LastIndex, static_cast<int>(side.Entries.size()) - 1);
    EXPECT_EQ(side.TotalBytes, total);
    // Worked case: five entries with three visible rows give max(0, 5 - 3) = 2, and the
    // placeholder of an empty listing counts as 0 rows, giving 0.
    EXPECT_EQ(side.VerticalScroll.Max, std::max(0, count - side.VisibleRows));
}

TEST(InstallListingTest, FiguresFollowTheEntries) {
    struct Case {
        const char* name;
        std::vector<DirEntry> entries;
        bool empty;
        int scrollMax;
    };
    const std::vector<Case> cases = {
        {"no entries", {}, true, 0},
        {"one entry", {Sized("a", 5)}, false, 0},
        {"as many as rows", {Sized("a", 1), Sized("b", 2), Sized("c", 3)}, false, 0},
        {"more than rows",
         {Sized("a", 1), Sized("b", 2), Sized("c", 3), Sized("d", 4), Sized("e", 5)},
         false,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side side;
        side.VisibleRows = 3;
        // Stale figures are seeded and IsEmpty is set opposite to the expected result, so each
        // check can only pass if InstallListing overwrites them.
        side.TotalBytes = 99; // figures of the listing before
        side.LastIndex = 40;
        side.IsEmpty = !c.empty;
        InstallListing(side, c.entries);
        EXPECT_EQ(side.IsEmpty, c.empty);
        EXPECT_EQ(side.VerticalScroll.Max, c.scrollMax);
        ExpectInStep(side);
        // An empty listing is one entry with an empty name, not zero entries.
        if (c.empty) {
            ASSERT_EQ(side.Entries.size(), 1u);
            EXPECT_TRUE(side.Entries[0].Name.empty());
        }
    }
}

TEST(InstallListingTest, EveryWayInKeepsTheFiguresInStep) {
    TestApp t;
    t.machine.WriteFile("D:\\full\\a.txt", "abc");
    t.machine.WriteFile("D:\\full\\b.log", "defgh");
    t.app.ActiveSide = 0;
    Side& side = t.app.Sides[0];
    // One visible row makes the scroll maximum nonzero for the two-file listing (2 - 1 = 1).
    side.VisibleRows = 1;
    ReadDirectory(t.app, "D:\\full");
    ExpectInStep(side);
    // 3 bytes from "abc" plus 5 from "defgh".
    EXPECT_EQ(side.TotalBytes, 8.0);
    // The pattern is upper case while the file is a.txt, so the match must ignore case to keep it:
    // 3 bytes.
    ApplyFilter(t.app, "*.TXT");
    ExpectInStep(side);
    EXPECT_EQ(side.TotalBytes, 3.0);
    ApplyFilter(t.app, "*.NONE");
    ExpectInStep(side);
    EXPECT_TRUE(side.IsEmpty);
    // The empty filtered listing is stored first and a fresh full read second, so buffer 0 must
    // bring back the empty figures and buffer 1 the 8 bytes.
    StoreListing(t.app);
    ReadDirectory(t.app, "D:\\full");
    StoreListing(t.app);
    ASSERT_TRUE(ShowBuffer(t.app, 0));
    ExpectInStep(side);
    EXPECT_TRUE(side.IsEmpty);
    ASSERT_TRUE(ShowBuffer(t.app, 1));
    ExpectInStep(side);
    EXPECT_EQ(side.TotalBytes, 8.0);
}

} // namespace
} // namespace tarvex::test
