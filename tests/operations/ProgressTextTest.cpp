/*
 * Checks the copy window's progress texts against a manual clock. CopyFive copies five small
 * files, advances the clock at each turn of the message loop, and records the current entry and
 * the file-count and overall-bytes labels. With a clock that stands still, the third file's count
 * never appears; with a moving clock it does. In both cases the final texts show five of five
 * files, and equal bytes done and bytes in total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OperationTestSupport.h"
#include "core/TextUtil.h"
#include "operations/CopyCommands.h"
#include "operations/OperationWindow.h"

namespace tarvex {
namespace {

using test::ShowSides;
using test::TestApp;

struct Seen {
    int current;
    std::string files;
    std::string overall;
};

// Copies five files while `secondsPerPump` pass at every turn of the front end, and notes
// the texts the window showed at each turn.
std::vector<Seen> CopyFive(double secondsPerPump) {
    TestApp t;
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        names.push_back("f" + std::to_string(i));
        t.machine.WriteFile("C:\\src\\" + names.back(), std::string(size_t(100 + i), 'x'));
    }
    ShowSides(t, "C:\\src", names, "D:\\");
    std::vector<Seen> seen;
    t.ui.OnPump = [&] {
        t.clock.Advance(secondsPerPump);
        if (const OperationWindow* window = t.ui.OpenWindow())
            seen.push_back({window->Run.Current, window->Labels[LabelFiles],
                            window->Labels[LabelOverallBytes]});
    };
    CopyCommand(t.app, CopyKind::Copy);
    return seen;
}

TEST(ProgressText, TextsFollowTheClockAndEndExact) {
    struct Case {
        const char* name;
        double secondsPerPump;
        bool middleShown; // the third file's count appears while it is copied
    };
    const Case cases[] = {
        {"a clock that stands still shows the first and the last file", 0, false},
        {"a clock that moves shows every file", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Seen> seen = CopyFive(c.secondsPerPump);
        ASSERT_FALSE(seen.empty());
        bool middleShown = false;
        for (const Seen& s : seen)
            middleShown = middleShown || (s.current == 2 && s.files == Str(3) + " /" + Str(5));
        EXPECT_EQ(middleShown, c.middleShown);
        const Seen& last = seen.back();
        EXPECT_EQ(last.current, 4);
        EXPECT_EQ(last.files, Str(5) + " /" + Str(5));
        const size_t slash = last.overall.find(" / ");
        ASSERT_NE(slash, std::string::npos);
        // At the end, the text before " / " must match the text after it: bytes done equal bytes
        // in total.
        EXPECT_EQ(last.overall.substr(0, slash), last.overall.substr(slash + 3));
    }
}

} // namespace
} // namespace tarvex
