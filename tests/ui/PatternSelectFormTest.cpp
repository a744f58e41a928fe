/*
 * Tests the pattern selection window. Its All, None and Toggle buttons act on the selection of
 * side 1, Select adds the entries a pattern matches, Cancel and Escape leave the selection as it
 * was, and every case closes the window. The fixture writes three files to D:. Selected lists a
 * side's selected names from index 0 to LastIndex, and gives nothing for an empty side.
 */
#include "PatternSelectForm.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "QtTestSupport.h"
#include "commands/PatternSelect.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class PatternSelectFormTest : public ::testing::Test {
protected:
    PatternSelectFormTest() {
        for (const char* name : {"D:\\apple.txt", "D:\\berry.txt", "D:\\cherry.doc"})
            t.machine.WriteFile(name, "x");
    }

    std::vector<std::string> Selected(int side) const {
        std::vector<std::string> names;
        const Side& s = t.app.Sides[side];
        for (int i = 0; !s.IsEmpty && i <= s.LastIndex; ++i) {
            if (s.Entries[static_cast<size_t>(i)].Selected)
                names.push_back(s.Entries[static_cast<size_t>(i)].Name);
        }
        return names;
    }

    QApplication& qt = QtApplication();
    TestApp t;
};

TEST_F(PatternSelectFormTest, ButtonsWorkOnTheActiveSideAndClose) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* button; // empty: Escape
        const char* pattern;
        Names expected;
    };
    // Each case starts with berry.txt selected on side 1: Toggle inverts that to apple.txt and
    // cherry.doc, and Select with *.doc adds cherry.doc to berry.txt.
    const Case cases[] = {
        {"All", "CommandAll", nullptr, {"apple.txt", "berry.txt", "cherry.doc"}},
        {"None", "CommandNone", nullptr, {}},
        {"Toggle", "CommandToggle", nullptr, {"apple.txt", "cherry.doc"}},
        {"Select adds what the pattern names",
         "CommandSelect",
         "*.doc",
         {"berry.txt", "cherry.doc"}},
        {"Cancel", "CommandCancel", nullptr, {"berry.txt"}},
        {"Escape", "", nullptr, {"berry.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are re-read and side 1's selection is reset in every case, so the cases do
        // not depend on each other.
        t.Read(0, "C:\\");
        t.Read(1, "D:\\");
        t.Select(1, {"berry.txt"});
        if (c.pattern)
            t.Answer(Choice::Ok, c.pattern, true);
        PatternSelectWindow window(t.app);
        PatternSelectForm form(window, nullptr);
        form.show();
        if (*c.button)
            Child<QPushButton>(form, c.button)->click();
        else
            PressKey(form, Qt::Key_Escape);
        EXPECT_TRUE(window.Closed());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(Selected(1), c.expected);
        // Side 0 must keep no selection, so a button that acted on the wrong side would fail here.
        EXPECT_EQ(Selected(0), Names{});
    }
}

} // namespace
} // namespace tarvex::test
