// Change notification keeps every change and finds a listed directory that went away and
// came back.
#include <gtest/gtest.h>

#include <cstdio>

#include "lister/ChangeNotification.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

TEST(ChangeNotificationTest, AChangeRightAfterANotifiedReReadIsNotLost) {
    TestApp t;
    t.machine.WriteFile("D:\\w\\one.txt", "x");
    t.Read(0, "D:\\w");
    PollChangeNotifications(t.app); // arms
    t.machine.WriteFile("D:\\w\\two.txt", "x");
    PollChangeNotifications(t.app); // notified: re-read
    ASSERT_EQ(t.app.Sides[0].LastIndex, 1);
    // A change made right after a notified re-read must still be picked up within three polls,
    // giving a third entry.
    t.machine.WriteFile("D:\\w\\three.txt", "x");
    for (int tick = 0; tick < 3; ++tick)
        PollChangeNotifications(t.app);
    EXPECT_EQ(t.app.Sides[0].LastIndex, 2);
}

TEST(ChangeNotificationTest, AListedDirectoryRenamedAwayAndBackIsReadAgain) {
    TestApp t;
    t.machine.WriteFile("D:\\w\\one.txt", "x");
    t.Read(0, "D:\\w");
    PollChangeNotifications(t.app);
    const std::string host = t.machine.Host("D:\\w");
    // Renaming the listed folder away empties the side but keeps its path, so the folder can be
    // found again.
    ASSERT_EQ(std::rename(host.c_str(), (host + "2").c_str()), 0);
    for (int tick = 0; tick < 3; ++tick)
        PollChangeNotifications(t.app);
    EXPECT_TRUE(t.app.Sides[0].IsEmpty);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\w");

    // Once the folder is renamed back, two polls are enough to read it again.
    ASSERT_EQ(std::rename((host + "2").c_str(), host.c_str()), 0);
    for (int tick = 0; tick < 2; ++tick)
        PollChangeNotifications(t.app);
    EXPECT_EQ(t.Names(0), std::vector<std::string>{"one.txt"});
}

} // namespace
} // namespace tarvex::test
