/*
 * Checks the ring of stored listings that each side keeps. StoreListing saves the shown listing
 * into the slot at BufferPointer and advances the pointer. ShowBuffer and ShowDirectory bring a
 * listing back, and PreviousBuffer and NextBuffer move through the ring. SetUp creates fourteen
 * folders, D:\d0 to D:\d13, each holding one file, and makes the left side active, since
 * StoreListing and ReadDirectory act on the active side. The side holds BufferCount + 1 slots,
 * which is eleven here by default.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Scrolling.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class BufferRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 14; ++k)
            t.machine.WriteFile(Dir(k) + "\\f" + std::to_string(k) + ".txt", "x");
        ActivateLeft();
    }
    static std::string Dir(int k) { return "D:\\d" + std::to_string(k); }
    void ActivateLeft() { t.app.ActiveSide = 0; }
    // Reads directory k after storing the listing shown before it, as opening does.
    void Open(int k) {
        StoreListing(t.app);
        ReadDirectory(t.app, Dir(k));
    }
    Side& side() { return t.app.Sides[0]; }
    TestApp t;
};

// Stores of d0 to d10 fill slots 0 to 10. The twelfth store, d11, wraps to slot 0 and leaves the
// pointer at 1.
TEST_F(BufferRingTest, TwelveStoresWithTenBuffersReuseTheFirstSlot) {
    ASSERT_EQ(side().Buffers.size(), 11u);
    for (int k = 0; k < 12; ++k) {
        ReadDirectory(t.app, Dir(k));
        StoreListing(t.app);
    }
    EXPECT_EQ(side().Buffers[0].CurrentPath, Dir(11));
    EXPECT_EQ(side().Buffers[1].CurrentPath, Dir(1));
    EXPECT_EQ(side().Buffers[10].CurrentPath, Dir(10));
    EXPECT_EQ(side().BufferPointer, 1);
}

TEST_F(BufferRingTest, PreviousAndNextAfterReadingANewDirectory) {
    ReadDirectory(t.app, Dir(0));
    Open(1);
    Open(2); // slots: 0 = d0, 1 = d1; pointer 2; showing d2
    // PreviousBuffer first stores the shown d2 into slot 2 and then shows slot 1, so d2 is kept in
    // the ring.
    PreviousBuffer(t.app, 0);
    EXPECT_EQ(side().CurrentPath, Dir(1));
    EXPECT_EQ(side().Buffers[2].CurrentPath, Dir(2));

    Open(3);
    NextBuffer(t.app, 0); // stores d3 and shows the slot after it: empty
    EXPECT_EQ(side().CurrentPath, "");
    EXPECT_TRUE(side().IsEmpty);
}

TEST_F(BufferRingTest, DisabledBufferingStoresAndShowsNothing) {
    // With buffering disabled, StoreListing leaves the pointer and slots untouched and ShowBuffer
    // refuses. ShowDirectory then has to read the folder from disk.
    t.app.options[Opt::DISABLEDIRECTORYBUFFERING] = 1;
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app);
    EXPECT_EQ(side().BufferPointer, 0);
    EXPECT_TRUE(side().Buffers[0].CurrentPath.empty());
    EXPECT_FALSE(ShowBuffer(t.app, 0));
    side().CurrentPath = Dir(1);
    ShowDirectory(t.app);
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"f1.txt"});
}

// The path is given in a different case, as d:\D0, yet ShowDirectory finds slot 0 from every
// pointer. It shows the stored listing without late.txt, so LastIndex is 0. The pointer ends one
// slot behind where it was, with 0 wrapping to 10.
TEST_F(BufferRingTest, ShowDirectoryFindsASlotFromAnyPointerAndPrefersIt) {
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app); // slot 0
    // A listing from the ring carries what was stored, not what is on disk now.
    t.machine.WriteFile(Dir(0) + "\\late.txt", "x");
    for (int pointer = 0; pointer <= 10; ++pointer) {
        SCOPED_TRACE(pointer);
        ReadDirectory(t.app, Dir(5));
        side().BufferPointer = pointer;
        side().CurrentPath = "d:\\D0";
        ShowDirectory(t.app);
        EXPECT_EQ(side().CurrentPath, Dir(0));
        EXPECT_EQ(side().LastIndex, 0);
        EXPECT_EQ(side().BufferPointer, pointer == 0 ? 10 : pointer - 1);
    }
}

// Once the folder is removed, ShowBuffer refuses its slot. ShowDirectory then reads the missing
// folder, which gives an empty listing and sets LastShowBufferRefused.
TEST_F(BufferRingTest, AVanishedDirectoryIsReadAgainInsteadOfShownFromTheRing) {
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app);
    std::filesystem::remove_all(t.machine.Host(Dir(0)));
    EXPECT_FALSE(ShowBuffer(t.app, 0));
    side().CurrentPath = Dir(0);
    ShowDirectory(t.app);
    EXPECT_TRUE(side().IsEmpty);
    EXPECT_TRUE(side().LastShowBufferRefused);
}

// Two stores move the pointer to 2. ClearBuffers empties the slot paths but leaves the pointer and
// the shown listing alone.
TEST_F(BufferRingTest, ClearEmptiesEverySlotButKeepsPointersAndListings) {
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app);
    StoreListing(t.app);
    ClearBuffers(t.app);
    for (const DirBuffer& buffer : side().Buffers)
        EXPECT_TRUE(buffer.CurrentPath.empty());
    EXPECT_EQ(side().BufferPointer, 2);
    EXPECT_EQ(side().CurrentPath, Dir(0));
}

// When the listing is unchanged, slots share one entries vector by pointer, while selection and
// TopIndex are saved for each slot.
TEST_F(BufferRingTest, SlotsShareAnUnchangedListingAndKeepTheirOwnSelection) {
    t.machine.WriteFile(Dir(0) + "\\second.txt", "yy");
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app); // slot 0
    // Entries are sorted f0.txt, second.txt, so selecting index 1 is saved as Buffers[1].Selected
    // = {1}.
    side().Entries[1].Selected = true;
    side().TopIndex = 1;
    StoreListing(t.app); // slot 1: the same entries, its own selection and place
    ASSERT_TRUE(side().Buffers[0].Entries);
    EXPECT_EQ(side().Buffers[0].Entries, side().Buffers[1].Entries);
    EXPECT_EQ(side().Buffers[0].Selected, std::vector<int>{});
    EXPECT_EQ(side().Buffers[1].Selected, std::vector<int>{1});

    // Reading the same unchanged folder again still shares; a changed one does not.
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app); // slot 2
    EXPECT_EQ(side().Buffers[2].Entries, side().Buffers[0].Entries);
    // Adding third.txt changes the folder, so the re-read listing gets its own vector of three
    // entries.
    t.machine.WriteFile(Dir(0) + "\\third.txt", "zzz");
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app); // slot 3
    EXPECT_NE(side().Buffers[3].Entries, side().Buffers[0].Entries);
    EXPECT_EQ(side().Buffers[3].Entries->size(), 3u);

    // Each slot comes back with its own selection and place.
    ASSERT_TRUE(ShowBuffer(t.app, 1));
    EXPECT_TRUE(side().Entries[1].Selected);
    EXPECT_FALSE(side().Entries[0].Selected);
    EXPECT_EQ(side().TopIndex, 1);
    ASSERT_TRUE(ShowBuffer(t.app, 0));
    EXPECT_FALSE(side().Entries[1].Selected);
    EXPECT_EQ(side().TopIndex, 0);
    // A LastIndex of 1 shows that slot 0's two stored entries came back, not the three now on
    // disk.
    EXPECT_EQ(side().LastIndex, 1);
    // A change made to the shown listing is stored as a listing of its own.
    side().Entries[0].Name = "renamed.txt";
    StoreListing(t.app);
    EXPECT_EQ(side().Buffers[static_cast<size_t>(side().BufferPointer - 1)].Entries->at(0).Name,
              "renamed.txt");
    EXPECT_EQ(side().Buffers[0].Entries->at(0).Name, "f0.txt");

    // ClearBuffers also releases every shared vector and Stored.
    ClearBuffers(t.app);
    EXPECT_EQ(side().Stored, nullptr);
    for (const DirBuffer& buffer : side().Buffers)
        EXPECT_EQ(buffer.Entries, nullptr);
}

TEST_F(BufferRingTest, BufferListShowsSlotsAndAClickShowsOne) {
    ReadDirectory(t.app, Dir(0));
    StoreListing(t.app);
    side().TreeMode = true;
    StoreListing(t.app);
    ShowBuffers(t.app);
    const auto& list = t.app.window.OutputList;
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[0], "Buffers available :");
    EXPECT_EQ(list[2], Dir(0));
    EXPECT_EQ(list[3], Dir(0) + " (Tree)");
    EXPECT_EQ(list[4], "<empty>");
    EXPECT_TRUE(t.app.window.OutputVisible);

    ReadDirectory(t.app, Dir(3));
    BufferListClicked(t.app, 2);
    EXPECT_FALSE(t.app.window.OutputVisible);
    EXPECT_EQ(side().CurrentPath, Dir(0));
    EXPECT_EQ(side().BufferPointer, 0);
}

TEST_F(BufferRingTest, BufferCountIsClampedAndAskedFor) {
    struct Case {
        int typed;
        Choice answer;
        int count;
    } cases[] = {{0, Choice::Ok, 1}, {500, Choice::Ok, 100}, {20, Choice::Cancel, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.Answer(c.answer);
        ChangeBufferCount(t.app, c.typed);
        EXPECT_EQ(t.app.settings.BufferCount, c.count);
        EXPECT_EQ(side().Buffers.size(), static_cast<size_t>(t.app.settings.BufferCount + 1));
    }
    // Each call shows one message, including the cancelled one.
    EXPECT_EQ(t.ui.Messages().size(), 3u);
    EXPECT_EQ(t.ui.Messages()[0].text,
              "Number of Buffers changed !\rAll Buffers will be cleared !");
}

// A listing shown again from its buffer brings back the scroll range of its own lines.
TEST_F(BufferRingTest, AShownBufferScrollsAsFarAsItsLines) {
    // A 120-character name with auto-sensed name length makes the horizontal scroll range
    // positive.
    t.machine.WriteFile("D:\\long\\" + std::string(120, 'n') + ".txt", "x");
    t.app.options[Opt::AUTOSENSENAMELENGTH] = 1;
    SetVisibleArea(t.app, 0, 20, 40);
    ReadDirectory(t.app, "D:\\long");
    int longRange = side().HorizontalScroll.Max;
    ASSERT_GT(longRange, 0);
    Open(0);
    // d0's short name needs a smaller range, so showing slot 0 again must restore the larger one.
    EXPECT_LT(side().HorizontalScroll.Max, longRange);
    ShowBuffer(t.app, 0);
    EXPECT_EQ(side().CurrentPath, "D:\\long");
    EXPECT_EQ(side().HorizontalScroll.Max, longRange);
}

} // namespace
} // namespace tarvex::test
