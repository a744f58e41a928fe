#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>

#include "QtTestSupport.h"
#include "QtUi.h"
#include "TarvexWindow.h"
#include "config/AppLanguage.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// The window on a test application: dialogs go to the scripted port, so the tests drive
// real widgets without modal windows in the way.
class TarvexWindowTest : public ::testing::Test {
protected:
    TarvexWindowTest() {
        for (const char* name : {"one.txt", "two.bin", "three.doc"})
            t.machine.WriteFile(std::string("D:\\w\\") + name, "x");
        t.clock.SetTimeOfDay(3600);
        window.resize(900, 600);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        t.Read(1, "D:\\w");
        t.Read(0, "D:\\w");
        QApplication::processEvents();
    }
    void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QPointF local(at);
        QMouseEvent event(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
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
    EXPECT_EQ(left.VisibleRows, view->height() / t.app.settings.RowHeight);
    EXPECT_EQ(left.Rows[1].Caption.substr(0, 9), "three.doc");
    int before = left.VisibleRows;
    window.resize(900, 400);
    QApplication::processEvents();
    EXPECT_LT(left.VisibleRows, before);
    EXPECT_EQ(static_cast<int>(left.Rows.size()), left.VisibleRows);
}

TEST_F(TarvexWindowTest, AClickOnAPaintedRowReachesItsSideAndRow) {
    ListerView* right = window.listerArea()->side(1)->view();
    QRect row = right->rowRect(2);
    Click(right, row.center());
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
    Click(buttons, buttons->buttonRect(0).center(), Qt::RightButton);
    EXPECT_EQ(t.app.ActiveSide, 1);
    Click(buttons, buttons->buttonRect(0).center(), Qt::LeftButton);
    EXPECT_EQ(t.app.ActiveSide, 1);
}

TEST_F(TarvexWindowTest, AltF1OpensTheLeftDriveList) {
    t.machine.WriteFile("C:\\Tarvex\\x.txt", "x");
    t.Answer(Choice::Ok, "C:\\");
    QWidget* focus = window.listerArea()->side(1)->pathField();
    focus->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::AltModifier);
    QApplication::sendEvent(focus, &press);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "C:\\");
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "D:\\w");
}

// Through the Qt port itself: the core's notice that the texts changed reaches the window.
TEST(TarvexWindowTexts, TheGermanLanguageFileChangesWhatTheWindowShows) {
    QtApplication();
    TestMachine machine;
    const char* source = std::getenv("TARVEX_SOURCE");
    ASSERT_NE(source, nullptr);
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
    LoadLanguage(app, "C:\\Tarvex\\Deutsch.tlf");
    EXPECT_FALSE(app.LanguageError);
    EXPECT_EQ(reread->toolTip(), "Verzeichnis neu lesen");
    EXPECT_EQ(menu->toolTip(), QString::fromUtf8("Menü aufrufen"));
    ReadDirectory(app, "D:\\w");
    EXPECT_TRUE(window.statusLine()->text().startsWith(QString::fromUtf8("Ausgewählt:")))
        << window.statusLine()->text().toStdString();
}

} // namespace
} // namespace tarvex::test
