/*
 * Tests for the drive list window: choosing a drive's row by click or by Enter moves side 0 to
 * that drive and closes the window, Escape closes it and leaves the side unchanged, and placeFor
 * gives the point where the window opens. Each test builds a DriveListWindow model over the
 * TestApp and a DriveListForm over that model, then checks both the model's Closed() and the
 * form's visibility.
 */
#include "DriveListForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "QtTestSupport.h"
#include "lister/DriveListWindow.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class DriveListFormTest : public ::testing::Test {
protected:
    DriveListFormTest() { t.machine.WriteFile("D:\\notes.txt", "x"); }

    // The row of the list that shows drive `letter`.
    static int RowOf(const QListWidget& list, char letter) {
        // Rows are matched by their text prefix, for example "D:" for letter 'D', so whatever
        // follows the colon does not matter.
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->text().startsWith(QString("%1:").arg(letter)))
                return row;
        }
        // A missing drive fails the test but still returns -1, so callers guard with ASSERT_GE
        // before using the row.
        ADD_FAILURE() << "no row for drive " << letter;
        return -1;
    }

    bool ShowsNotes(int side) const {
        std::vector<std::string> names = t.Names(side);
        return std::find(names.begin(), names.end(), "notes.txt") != names.end();
    }

    // Declared before t, so the Qt application exists before TestApp and any widget are built,
    // since members initialize in declaration order.
    QApplication& qt = QtApplication();
    TestApp t;
};

TEST_F(DriveListFormTest, ChosenLineShowsThatDriveOnTheSide) {
    struct Case {
        const char* name;
        void (*choose)(DriveListForm&, int row);
    };
    // Clicking and Enter must give the same result; the Enter case sets the current row first,
    // because the key press needs a current row to act on.
    const Case cases[] = {
        {"click", [](DriveListForm& f, int row) { ClickRow(*f.list(), row); }},
        {"Enter",
         [](DriveListForm& f, int row) {
             f.list()->setCurrentRow(row);
             PressKey(*f.list(), Qt::Key_Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.Read(0, "C:\\");
        ASSERT_FALSE(ShowsNotes(0));
        DriveListWindow window(t.app, 0);
        DriveListForm form(window, nullptr);
        form.show();
        int row = RowOf(*form.list(), 'D');
        ASSERT_GE(row, 0);
        c.choose(form, row);
        EXPECT_TRUE(window.Closed());
        EXPECT_FALSE(form.isVisible());
        // Only the first two characters are compared, so any path on D: passes.
        EXPECT_EQ(t.app.Sides[0].CurrentPath.substr(0, 2), "D:");
        EXPECT_TRUE(ShowsNotes(0));
    }
}

TEST_F(DriveListFormTest, EscapeLeavesTheSideAsItWas) {
    t.Read(0, "C:\\");
    std::string before = t.app.Sides[0].CurrentPath;
    DriveListWindow window(t.app, 0);
    DriveListForm form(window, nullptr);
    form.show();
    PressKey(form, Qt::Key_Escape);
    EXPECT_TRUE(window.Closed());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(t.app.Sides[0].CurrentPath, before);
    EXPECT_FALSE(ShowsNotes(0));
}

// The expected points are the origin plus a quarter of the width and height, plus half the width
// for side 1. Left: 100+800/4=300 and 50+600/4=200. Right: 300+800/2=700. At the origin:
// 1000/4+1000/2=750 and 400/4=100.
TEST(DriveListFormPlace, QuarterIntoTheWindowAndHalfFurtherForTheRightSide) {
    struct Case {
        const char* name;
        QRect main;
        int side;
        QPoint expected;
    };
    const Case cases[] = {
        {"left side", QRect(100, 50, 800, 600), 0, QPoint(300, 200)},
        {"right side", QRect(100, 50, 800, 600), 1, QPoint(700, 200)},
        {"window at the origin", QRect(0, 0, 1000, 400), 1, QPoint(750, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DriveListForm::placeFor(c.main, c.side), c.expected);
    }
}

} // namespace
} // namespace tarvex::test
