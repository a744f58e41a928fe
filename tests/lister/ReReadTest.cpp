/*
 * Tests the calls that refresh listings after the file system changes: CheckAndReRead for one
 * changed path, ReReadActive with its STICKATPOSONREREAD and REREADIFSAME options,
 * UpdateAfterRemoval for finished delete records, and PollChangeNotifications. A change in a
 * side's LastIndex or IsEmpty is the sign that it was re-read. Several cases show that a side
 * holding a selection is left as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "lister/ChangeNotification.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/ReRead.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class ReReadTest : public ::testing::Test {
protected:
    // Files f100.txt, f101.txt and so on, one byte each, so the byte total equals the count.
    void Fill(const std::string& dir, int count) {
        for (int k = 0; k < count; ++k)
            t.machine.WriteFile(dir + "\\f" + std::to_string(100 + k) + ".txt", "x");
    }
    TestApp t;
};

TEST_F(ReReadTest, CheckAndReReadTouchesOnlySidesShowingTheFolder) {
    // A side is re-read when its folder matches the changed file's folder, ignoring a trailing
    // backslash and letter case; the root and a subfolder do not match.
    struct Case {
        const char* shown;
        bool reread;
    } cases[] = {
        {"C:\\A", true}, {"C:\\A\\", true}, {"c:\\a", true}, {"C:\\", false}, {"C:\\A\\B", false}};
    t.machine.MakeDir("C:\\A\\B");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        t.Read(0, c.shown);
        t.machine.WriteFile("C:\\A\\new.txt", "x");
        int before = t.app.Sides[0].LastIndex;
        bool empty = t.app.Sides[0].IsEmpty;
        CheckAndReRead(t.app, "C:\\A\\new.txt");
        // The new file shows as a higher LastIndex, or as IsEmpty turning false when the shown
        // folder had no entries.
        bool changed = t.app.Sides[0].LastIndex != before || t.app.Sides[0].IsEmpty != empty;
        EXPECT_EQ(changed, c.reread);
        // Removing the file lets each case start from the same folder contents.
        std::filesystem::remove(t.machine.Host("C:\\A\\new.txt"));
    }
}

TEST_F(ReReadTest, StickAtPositionKeepsTheFirstShownEntry) {
    Fill("D:\\many", 50);
    t.app.Sides[0].VisibleRows = 10;
    t.Read(0, "D:\\many");
    t.app.Sides[0].TopIndex = 25;
    ReReadActive(t.app);
    // Without the option, a re-read returns to the top.
    EXPECT_EQ(t.app.Sides[0].TopIndex, 0);

    t.app.options[Opt::STICKATPOSONREREAD] = 1;
    t.app.Sides[0].TopIndex = 25;
    ReReadActive(t.app);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 25);
    // 50 entries and 10 rows put the last full page at 40, so 48 is pulled back to 40.
    t.app.Sides[0].TopIndex = 48; // beyond the last full page
    ReReadActive(t.app);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 40);
}

TEST_F(ReReadTest, ReReadIfSameCopiesTheListingToTheOtherSide) {
    Fill("D:\\same", 3);
    t.Read(1, "D:\\same");
    t.Read(0, "D:\\same");
    t.app.options[Opt::REREADIFSAME] = 1;
    t.machine.WriteFile("D:\\same\\added.txt", "x");
    // Side 1 shows the same folder and has no selection, so it takes the new four-file listing
    // (LastIndex 3).
    ReReadActive(t.app);
    EXPECT_EQ(t.Names(1), t.Names(0));
    EXPECT_EQ(t.app.Sides[1].LastIndex, 3);

    // A side with a selection is not overwritten.
    t.app.Sides[1].Entries[0].Selected = true;
    t.machine.WriteFile("D:\\same\\more.txt", "x");
    ReReadActive(t.app);
    // Side 1 keeps LastIndex 3 while side 0 grows to five files (LastIndex 4).
    EXPECT_EQ(t.app.Sides[1].LastIndex, 3);
    EXPECT_EQ(t.app.Sides[0].LastIndex, 4);
}

TEST_F(ReReadTest, UpdateAfterRemovalDropsTheEntriesThatWereRemoved) {
    Fill("D:\\rm", 30);
    t.machine.MakeDir("D:\\rm\\adir");
    t.app.Sides[0].VisibleRows = 10;
    t.Read(0, "D:\\rm");
    // Of 30 files plus adir, adir, f102 and f110 are dropped and the failed f101 stays: 28
    // one-byte files and 28 bytes; inner.txt lies below adir and matches no entry.
    OperationList done = {
        {"D:\\rm\\adir", "", -1, 0, true, 0},    {"D:\\rm\\adir\\inner.txt", "", 1, 0, false, 0},
        {"D:\\rm\\f101.txt", "", 1, 1, true, 0}, // failed: stays
        {"D:\\rm\\f102.txt", "", 1, 0, true, 0}, {"D:\\rm\\f110.txt", "", 1, 0, true, 0},
    };
    UpdateAfterRemoval(t.app, done);
    std::vector<std::string> names = t.Names(0);
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "adir"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "f101.txt"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "f102.txt"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "f110.txt"), 0);
    EXPECT_EQ(t.app.Sides[0].TotalBytes, 28);
}

TEST_F(ReReadTest, ChangeNotificationReReadsSidesWithoutSelection) {
    Fill("D:\\watch", 2);
    t.Read(0, "D:\\watch");
    t.Read(1, "D:\\watch");
    // The first poll only arms the watches, so a change is seen only after it.
    PollChangeNotifications(t.app); // arms both sides
    t.app.Sides[1].Entries[0].Selected = true;
    t.machine.WriteFile("D:\\watch\\new.txt", "x");
    PollChangeNotifications(t.app);
    EXPECT_EQ(t.app.Sides[0].LastIndex, 2);
    EXPECT_EQ(t.app.Sides[1].LastIndex, 1); // has a selection: left alone

    // The click that takes the selection away redisplays the side; the next change
    // then re-reads it.
    t.app.Sides[1].Entries[0].Selected = false;
    // Redisplaying the side after its selection is cleared lets the next poll re-read it: four
    // files, LastIndex 3.
    RedisplaySide(t.app, 1);
    t.machine.WriteFile("D:\\watch\\newer.txt", "x");
    PollChangeNotifications(t.app);
    EXPECT_EQ(t.app.Sides[1].LastIndex, 3);
}

} // namespace
} // namespace tarvex::test
