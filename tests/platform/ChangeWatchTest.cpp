/*
 * Checks that ChangeWatch opens on a folder, reports each batch of changes inside it once through
 * Signalled and ignores changes elsewhere. After Close or a failed Open it reports nothing.
 */
#include <gtest/gtest.h>

#include "platform/ChangeWatch.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

TEST(ChangeWatch, SignalsOnceForEachBatchOfChanges) {
    TestMachine machine;
    machine.MakeDir("C:\\watched");
    ChangeWatch watch;
    ASSERT_TRUE(watch.Open("c:\\WATCHED"));
    EXPECT_TRUE(watch.IsOpen());
    EXPECT_FALSE(watch.Signalled());
    machine.WriteFile("C:\\watched\\new.txt", "x");
    // Reading the signal resets it: it stays false until the next change.
    EXPECT_TRUE(watch.Signalled());
    EXPECT_FALSE(watch.Signalled());
    machine.WriteFile("C:\\elsewhere.txt"); // not in the watched folder
    EXPECT_FALSE(watch.Signalled());
    watch.Close();
    EXPECT_FALSE(watch.IsOpen());
    EXPECT_FALSE(watch.Signalled());
}

TEST(ChangeWatch, CannotWatchWhatIsNotAFolder) {
    TestMachine machine;
    machine.WriteFile("C:\\file.txt");
    ChangeWatch watch;
    // A missing path, a plain file and an unmapped drive letter each fail to open.
    for (const char* path : {"C:\\nothere", "C:\\file.txt", "Q:\\"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(watch.Open(path));
        EXPECT_FALSE(watch.Signalled());
    }
}

} // namespace
} // namespace platform
