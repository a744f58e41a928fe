/*
 * Covers the tree view (indent form, building from the current folder, abort, re-read and its
 * buffer label), the test machine's drive list with its 90-entry limit, and the sort-order
 * dialog's stepping captions, cancel and scripted answer.
 */
#include <gtest/gtest.h>

#include "lister/BufferRing.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "lister/ReRead.h"
#include "lister/SortOrderDialog.h"
#include "lister/Tree.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

TEST(TreeTest, IndentForm) {
    EXPECT_EQ(IndentForm("A"), "-A");
    // A single name gets a dash before it; each level above adds " +", so A\B\C gives " + +-C".
    EXPECT_EQ(IndentForm("A\\B\\C"), " + +-C");
}

TEST(TreeTest, ListsOnlyDirectoriesBelowTheCurrentOne) {
    TestApp t;
    t.machine.WriteFile("D:\\t\\top.txt", "x");
    t.machine.WriteFile("D:\\t\\A\\B\\deep.txt", "x");
    t.machine.MakeDir("D:\\t\\C");
    t.Read(0, "D:\\t");
    BuildTree(t.app);
    const Side& side = t.app.Sides[0];
    EXPECT_TRUE(side.TreeMode);
    // Only directories below the current one are listed, as relative paths, with the current
    // folder itself as the empty first name; files are left out.
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"", "A", "A\\B", "C"}));
    EXPECT_EQ(EntryLine(side, side.Entries[0]).substr(0, 4), "D:\\t");
    EXPECT_EQ(EntryLine(side, side.Entries[2]).substr(0, 8), "  + +-B ");
    // Every tree line is padded to 85 characters.
    EXPECT_EQ(EntryLine(side, side.Entries[2]).size(), 85u);

    // A re-read builds the tree again; the buffer list marks such a slot.
    t.machine.MakeDir("D:\\t\\D");
    ReReadActive(t.app);
    EXPECT_TRUE(side.TreeMode);
    // The new folder D makes five entries, LastIndex 4.
    EXPECT_EQ(side.LastIndex, 4);
    StoreListing(t.app);
    ShowBuffers(t.app);
    // The stored slot is listed with " (Tree)" after its path.
    EXPECT_EQ(t.app.window.OutputList[2], "D:\\t (Tree)");
}

TEST(TreeTest, ADirectoryWithoutSubdirectoriesGivesOneLine) {
    TestApp t;
    t.machine.WriteFile("D:\\flat\\file.txt", "x");
    t.Read(0, "D:\\flat");
    BuildTree(t.app);
    EXPECT_EQ(t.Names(0), std::vector<std::string>{""});
}

TEST(TreeTest, AbortStopsTheWalkWithWhatWasFound) {
    TestApp t;
    t.machine.MakeDir("D:\\w\\A\\A1");
    t.machine.MakeDir("D:\\w\\B\\B1");
    t.Read(0, "D:\\w");
    t.app.ScriptAbort = true;
    BuildTree(t.app);
    // With ScriptAbort set, the walk keeps what it had found, A and B, without A1 and B1.
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"", "A", "B"}));
}

TEST(DriveListTest, DrivesThenUserPathsAtMostNinety) {
    TestApp t;
    const PathList& list = t.app.pathList;
    ASSERT_EQ(list.DriveCount, 3);
    EXPECT_EQ(list.Entries[0].Path, "C:\\");
    EXPECT_EQ(list.Entries[0].Name, "[SYSTEM]");
    EXPECT_EQ(list.Entries[2].Name, "[TESTCD]");
    // The name is found by drive letter, ignoring case and the rest of the path; an unknown drive
    // gives an empty name.
    EXPECT_EQ(GetDriveName(t.app, "e:\\x"), "[TESTCD]");
    EXPECT_EQ(GetDriveName(t.app, "q:\\"), "");

    t.machine.MakeDir("D:\\p");
    t.Read(0, "D:\\p");
    // 3 drives plus 87 paths make 90 entries with no message; the next add replaces the last entry
    // and warns.
    for (int k = 0; k < 87; ++k)
        AddPathToDriveList(t.app);
    EXPECT_EQ(list.Count(), 90);
    EXPECT_TRUE(t.ui.Messages().empty());
    AddPathToDriveList(t.app);
    EXPECT_EQ(list.Count(), 90);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, "Drivelist full ! Last drive has been replaced !");

    // A refresh keeps all 90 entries, and user paths still follow the drives from index 3.
    RefreshDriveList(t.app);
    EXPECT_EQ(list.Count(), 90);
    EXPECT_EQ(list.Entries[3].Path, "D:\\p");
}

TEST(SortOrderDialogTest, StepsCancelAndResort) {
    TestApp t;
    t.machine.WriteFile("D:\\o\\b.txt", "x");
    t.machine.WriteFile("D:\\o\\a.zip", "xx");
    t.Read(0, "D:\\o");
    {
        SortOrderDialog dialog(t.app);
        EXPECT_EQ(dialog.Caption(), "Change Sort-Order for left window");
        EXPECT_EQ(dialog.GroupingCaption(), "Display Directories first");
        // Five method steps come back to Sort by Name, so the cycle has five methods; after a
        // grouping step the size caption names files only.
        for (int k = 0; k < 5; ++k)
            dialog.StepMethod();
        EXPECT_EQ(dialog.MethodCaption(), "Sort by Name");
        dialog.StepGrouping();
        dialog.StepMethod();
        EXPECT_EQ(dialog.MethodCaption(), "Sort by Size (files only)");
        // Cancel leaves the side's sort settings as they were: method 0, grouping 1.
        dialog.Cancel();
        EXPECT_EQ(t.app.Sides[0].SortMethod, 0);
        EXPECT_EQ(t.app.Sides[0].SortGrouping, 1);
    }
    t.Answer(Choice::Ok, "mmm", true); // method: size, date, extension
    // Method 3 sorts by extension, so b.txt comes before a.zip.
    RunSortOrder(t.app);
    EXPECT_EQ(t.app.Sides[0].SortMethod, 3);
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"b.txt", "a.zip"}));
}

} // namespace
} // namespace tarvex::test
