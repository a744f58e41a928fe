/*
 * Exercises the main window over a TestApp whose dialogs answer from a script. Real mouse, key and
 * wheel events go to its widgets, and the tests check the core App's state and the painted pixels.
 * The fixture fills D:\w with three files, shows and activates the window at 900 by 600, then
 * reads D:\w on the right and then the left side. Two standalone tests instead join a QtUi to a
 * fresh App, so the core's notices reach the window through the Qt port itself.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>

#include "Colors.h"
#include "QtTestSupport.h"
#include "QtUi.h"
#include "TarvexWindow.h"
#include "config/AppLanguage.h"
#include "lister/Activation.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// The window on a test application: dialogs go to the scripted port, so the tests drive
// real widgets without modal windows in the way.
class TarvexWindowTest : public ::testing::Test {
protected:
    // Events are processed after show so the window has its final size before the reads count
    // rows, and again afterwards so the views have laid out the listing.
    TarvexWindowTest() {
        for (const char* name : {"one.txt", "two.bin", "three.doc"})
            t.machine.WriteFile(std::string("D:\\w\\") + name, "x");
        t.clock.SetTimeOfDay(3600);
        window.resize(900, 600);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        t.Read(1, "D:\\w");
        // The left side is read last, and the Tab test expects the left side to be active at the
        // start.
        t.Read(0, "D:\\w");
        QApplication::processEvents();
    }
    void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QPointF local(at);
        // A press reports its button as held. A release reports none.
        QMouseEvent event(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
        // sendEvent bypasses the window system, so the widget need not be under a real cursor.
        QApplication::sendEvent(target, &event);
    }
    void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(target, QEvent::MouseButtonPress, at, button);
        Mouse(target, QEvent::MouseButtonRelease, at, button);
    }
    QApplication& qt = QtApplication();
    TestApp t;
    TarvexWindow window{t.app};
};

TEST_F(TarvexWindowTest, RowsShowTheListingAndAResizeChangesTheirNumber) {
    const Side& left = t.app.Sides[0];
    ListerView* view = window.listerArea()->side(0)->view();
    // Visible rows are the view height divided by the row height, rounded down. For example, a
    // 480-pixel view with 16-pixel rows gives 30.
    EXPECT_EQ(left.VisibleRows, view->height() / view->rowHeight());
    // The listing is by name (one.txt, three.doc, two.bin). Only the first nine characters are
    // compared because the caption holds more than the name.
    EXPECT_EQ(left.Rows[1].Caption.substr(0, 9), "three.doc");
    int before = left.VisibleRows;
    window.resize(900, 400);
    QApplication::processEvents();
    EXPECT_LT(left.VisibleRows, before);
    // Rows has one element per visible row even though only three files exist.
    EXPECT_EQ(static_cast<int>(left.Rows.size()), left.VisibleRows);
}

TEST_F(TarvexWindowTest, AClickOnAPaintedRowReachesItsSideAndRow) {
    ListerView* right = window.listerArea()->side(1)->view();
    QRect row = right->rowRect(2);
    Click(right, row.center());
    // Clicking a row also makes its side the active one. The checks after this make sure only that
    // one entry on that side was selected.
    EXPECT_EQ(t.app.ActiveSide, 1);
    EXPECT_TRUE(t.app.Sides[1].Entries[2].Selected);
    EXPECT_FALSE(t.app.Sides[0].Entries[2].Selected);
    EXPECT_FALSE(t.app.Sides[1].Entries[1].Selected);
}

TEST_F(TarvexWindowTest, ARightClickOnABankButtonRunsTheRightButtonsCommand) {
    t.app.buttons.Sets[0][1].CommandCode = 30; // left: *!DirTop
    t.app.buttons.Sets[1][1].CommandCode = 26; // right: *!ChangeSide
    t.app.ActiveSide = 0;
    BankButtons* buttons = window.bank()->buttons();
    // A right click runs the command of the button in set 1, which changes the active side to the
    // right.
    Click(buttons, buttons->buttonRect(0).center(), Qt::RightButton);
    EXPECT_EQ(t.app.ActiveSide, 1);
    // A left click runs set 0's command, which must leave the active side where it is.
    Click(buttons, buttons->buttonRect(0).center(), Qt::LeftButton);
    EXPECT_EQ(t.app.ActiveSide, 1);
}

TEST_F(TarvexWindowTest, AltF1OpensTheLeftDriveList) {
    t.machine.WriteFile("C:\\Tarvex\\x.txt", "x");
    t.Answer(Choice::Ok, "C:\\");
    QWidget* focus = window.listerArea()->side(1)->pathField();
    // The focus is on the right side's path field, yet Alt+F1 must change only the left side.
    focus->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::AltModifier);
    QApplication::sendEvent(focus, &press);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "C:\\");
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "D:\\w");
}

TEST_F(TarvexWindowTest, RowsAreNeverShorterThanTheFontAndTheFontIsFixedWidth) {
    struct Case {
        const char* name;
        const char* font;
        int size;
        int rowHeight;
    } cases[] = {
        {"big font, small rows", "Monospace", 24, 8},
        {"proportional family", "Arial", 12, 14},
        {"missing family", "No Such Font", 10, 14},
        {"rows roomier than the font", "Monospace", 8, 40},
    };
    ListerView* view = window.listerArea()->side(0)->view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.app.settings.ListerFontName = c.font;
        t.app.settings.ListerFontSize = c.size;
        t.app.settings.RowHeight = c.rowHeight;
        window.refresh(ViewPart::Font, -1);
        QFontMetrics metrics(view->listerFont());
        EXPECT_GE(view->rowHeight(), metrics.height());
        EXPECT_GE(view->rowHeight(), c.rowHeight);
        EXPECT_TRUE(QFontInfo(view->listerFont()).fixedPitch());
        // Equal advances for 'i' and 'M' confirm the fixed width in practice, not just the
        // fixedPitch flag.
        EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('M'));
        EXPECT_EQ(t.app.Sides[0].VisibleRows, view->height() / view->rowHeight());
    }
}

TEST_F(TarvexWindowTest, TheWheelScrollsTheRowsUnderIt) {
    for (int k = 0; k < 60; ++k)
        t.machine.WriteFile("D:\\many\\f" + std::to_string(100 + k), "x");
    t.Read(1, "D:\\many");
    t.Read(0, "D:\\many");
    ListerView* right = window.listerArea()->side(1)->view();
    auto wheel = [&](int delta) {
        // The wheel acts on the right view while the left side is active, so it must also activate
        // the right side.
        QPointF at = right->rowRect(1).center();
        QWheelEvent event(at, right->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(right, &event);
    };
    wheel(-120);
    EXPECT_EQ(t.app.ActiveSide, 1);
    // Each 120 units move three rows: -120 gives 3, -240 adds 6 for 9, and +120 goes back to 6.
    // +1200 would go to -24 and is clamped at 0.
    EXPECT_EQ(t.app.Sides[1].TopIndex, 3);
    EXPECT_EQ(t.app.Sides[0].TopIndex, 0);
    wheel(-240);
    EXPECT_EQ(t.app.Sides[1].TopIndex, 9);
    wheel(120);
    EXPECT_EQ(t.app.Sides[1].TopIndex, 6);
    wheel(1200);
    EXPECT_EQ(t.app.Sides[1].TopIndex, 0);
    QScrollBar* bar = window.listerArea()->side(1)->findChild<QScrollBar*>("VerticalScrollRight");
    ASSERT_NE(bar, nullptr);
    // The scroll bar must follow the clamped TopIndex.
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(TarvexWindowTest, TabGoesOverToTheOtherSide) {
    ASSERT_EQ(t.app.ActiveSide, 0);
    QWidget* focus = window.listerArea()->side(0)->pathField();
    focus->setFocus();
    QApplication::processEvents();
    // Keys go to whatever widget holds the focus now, because Tab moves the focus each time.
    PressKey(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(t.app.ActiveSide, 1);
    PressKey(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(t.app.ActiveSide, 0);
}

TEST_F(TarvexWindowTest, TheActiveCursorIsASolidBarAndMarkedRowsLookDifferent) {
    t.app.Sides[0].Entries[2].Selected = true;
    t.app.Sides[0].CursorRow = 1;
    t.app.Sides[1].CursorRow = 1;
    ActivateSide(t.app, 0);
    RedisplaySide(t.app, 0);
    auto colourAt = [](ListerView* view, int row, int x) {
        // grab renders the widget into an image, which also works on the offscreen platform.
        QImage image = view->grab().toImage();
        return QColor(image.pixel(x, view->rowRect(row).center().y()));
    };
    ListerView* left = window.listerArea()->side(0)->view();
    ListerView* right = window.listerArea()->side(1)->view();
    int x = left->width() - 3; // right of the text, inside the row
    EXPECT_EQ(colourAt(left, 1, x), kCursorBar);
    // The bar also fills the row's left edge, so it spans the whole row width.
    EXPECT_EQ(colourAt(left, 1, 1), kCursorBar);
    EXPECT_NE(colourAt(left, 2, x), kCursorBar); // the marked row
    // The marked row must differ from an unmarked row as well as from the cursor bar.
    EXPECT_NE(colourAt(left, 0, x), colourAt(left, 2, x));
    EXPECT_NE(colourAt(right, 1, x), kCursorBar); // only the active side has the bar
    // Right after a folder is entered the bar stands on the first row.
    t.Read(0, "D:\\w");
    EXPECT_EQ(colourAt(left, 0, x), kCursorBar);
}

TEST_F(TarvexWindowTest, ThePathFieldIsALabelUntilClickedIntoEditing) {
    QLineEdit* path = window.listerArea()->side(0)->pathField();
    EXPECT_TRUE(path->isReadOnly());
    EXPECT_FALSE(path->hasFrame());
    // Clicking the field switches the side's path mode to Edit.
    Click(path, path->rect().center());
    ASSERT_EQ(t.app.Sides[0].PathMode, PathFieldMode::Edit);
    window.refreshAll(); // the scripted port of the test application tells no window
    EXPECT_FALSE(path->isReadOnly());
    EXPECT_TRUE(path->hasFrame());
    // In edit mode the field shows a white base, and the other side's field stays a label.
    EXPECT_EQ(path->palette().color(QPalette::Base), QColor(Qt::white));
    QLineEdit* other = window.listerArea()->side(1)->pathField();
    EXPECT_TRUE(other->isReadOnly());
}

TEST_F(TarvexWindowTest, TheWindowHasAMinimumSize) {
    // The request is below the minimum, so the window is expected to stay at least 600 by 240.
    window.resize(100, 80);
    QApplication::processEvents();
    EXPECT_GE(window.width(), 600);
    EXPECT_GE(window.height(), 240);
}

// Through the Qt port: after the menu line's drive list only the active side looks active.
TEST(TarvexWindowDrives, OnlyTheActiveSideLooksActiveAfterTheDriveList) {
    // Unlike the fixture, this test joins a QtUi to its own App, so notices go through the Qt
    // port.
    QtApplication();
    TestMachine machine;
    machine.WriteFile("D:\\w\\one.txt", "x");
    QtUi ui;
    ManualClock clock;
    App app(ui, clock);
    ReadDrives(app);
    TarvexWindow window(app);
    ui.setWindow(&window);
    window.show();
    window.activateWindow();
    ActivateSide(app, 0);
    ReadDirectory(app, "D:\\w");
    ActivateSide(app, 1);
    ReadDirectory(app, "D:\\w");
    // The focus is left on the left path field while the right side is active, so the drive list
    // must still be for the right side.
    window.listerArea()->side(0)->pathField()->setFocus();
    QApplication::processEvents();
    // Choose the first drive as soon as the list is up.
    QTimer::singleShot(0, [] {
        if (auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>("ListDrives"))
            ClickRow(*list, 0);
    });
    // The click opens the drive list modally and returns once the timer's click has closed it.
    Child<QPushButton>(window, "CommandMenuLine7")->click();
    QApplication::processEvents();
    int active = app.ActiveSide;
    EXPECT_EQ(active, 1) << "the drive list was for the right side";
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        QLineEdit* path = window.listerArea()->side(side)->pathField();
        // Both fields are checked, so an active colour or bold font left behind on the inactive
        // side also fails.
        QColor expected = toQColor(app.settings.EntryColors[side == active ? 9 : 8]);
        EXPECT_EQ(path->palette().color(QPalette::Base), expected);
        EXPECT_EQ(path->font().bold(), side == active);
    }
}

// Through the Qt port itself: the core's notice that the texts changed reaches the window.
TEST(TarvexWindowTexts, TheGermanLanguageFileChangesWhatTheWindowShows) {
    QtApplication();
    TestMachine machine;
    // This test needs the source folder and fails without it, unlike ShippedScript, which falls
    // back to the current directory.
    const char* source = std::getenv("TARVEX_SOURCE");
    ASSERT_NE(source, nullptr);
    // The real German language file is placed where the test machine maps C:\Tarvex.
    std::filesystem::copy_file(std::string(source) + "/lang/Deutsch.tlf",
                               machine.Host("C:\\Tarvex\\Deutsch.tlf"),
                               std::filesystem::copy_options::overwrite_existing);
    machine.WriteFile("D:\\w\\one.txt", "x");
    QtUi ui;
    ManualClock clock;
    App app(ui, clock);
    ReadDrives(app);
    TarvexWindow window(app);
    ui.setWindow(&window);
    window.show();
    auto* reread = Child<QPushButton>(window, "CommandReReadLeft");
    auto* menu = Child<QPushButton>(window, "CommandMenuLine0");
    EXPECT_EQ(reread->toolTip(), "Reread directory");
    // Loading the language alone must change the tooltips, with no explicit refresh of the window.
    LoadLanguage(app, "C:\\Tarvex\\Deutsch.tlf");
    EXPECT_FALSE(app.LanguageError);
    EXPECT_EQ(reread->toolTip(), "Verzeichnis neu lesen");
    EXPECT_EQ(menu->toolTip(), QString::fromUtf8("Menü aufrufen"));
    // Reading a directory after the load must write the status line with the new texts.
    ReadDirectory(app, "D:\\w");
    EXPECT_TRUE(window.statusLine()->text().startsWith(QString::fromUtf8("Ausgewählt:")))
        << window.statusLine()->text().toStdString();
}

} // namespace
} // namespace tarvex::test
