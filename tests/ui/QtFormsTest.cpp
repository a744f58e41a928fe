/*
 * Checks the Qt front end's window registry and its resize commands against a real main window.
 * The first test shows that QtUi reports no About window until a main window is set, and then
 * reports About and both editors. The fixture sets the window and a known geometry. The resize
 * tests then compare the frame with the screen's available area, and check that a minimised or
 * maximised window is left as it was.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include "QtTestSupport.h"
#include "QtUi.h"
#include "TarvexWindow.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

TEST(QtUiWindows, TheMainWindowOwnsAboutAndTheEditors) {
    // Only fetched so that the shared application is in hand before any widget is built. The
    // variable itself is not used.
    QApplication& qt = QtApplication();
    (void)qt;
    QtUi ui;
    EXPECT_FALSE(ui.HasWindow(UiWindow::About));
    TestApp t;
    TarvexWindow window{t.app};
    ui.setWindow(&window);
    EXPECT_TRUE(ui.HasWindow(UiWindow::About));
    EXPECT_TRUE(ui.HasWindow(UiWindow::ButtonEditor));
    EXPECT_TRUE(ui.HasWindow(UiWindow::FileTypeEditor));
}

class ResizeWindowTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so the window already exists when it is handed to
    // ui.
    ResizeWindowTest() {
        ui.setWindow(&window);
        // A normal window placed away from the screen's top, so a resize that moves the top is
        // visible.
        window.setGeometry(120, 90, 700, 500);
    }

    // Members are built in declaration order, so the application comes before TestApp and the
    // window that needs it. ui is destroyed before the window it points to.
    QApplication& qt = QtApplication();
    TestApp t;
    TarvexWindow window{t.app};
    QtUi ui;
};

TEST_F(ResizeWindowTest, HeightsOfANormalWindow) {
    window.show();
    int width = window.width();
    QRect available = window.screen()->availableGeometry();
    ASSERT_NE(available.height(), 267); // else the two sizes could not be told apart

    ui.ResizeWindow(WindowResize::FullHeight);
    // FullHeight must move the frame's top up to the available area's top and give it all of that
    // area's height, while the width stays as it was.
    EXPECT_EQ(window.frameGeometry().top(), available.top());
    EXPECT_EQ(window.frameGeometry().height(), available.height());
    EXPECT_EQ(window.width(), width);

    ui.ResizeWindow(WindowResize::SmallHeight);
    EXPECT_EQ(window.frameGeometry().height(), 267);
    EXPECT_EQ(window.frameGeometry().top(), available.top());
    EXPECT_EQ(window.width(), width);
}

TEST_F(ResizeWindowTest, MinimisedOrMaximisedWindowKeepsItsSize) {
    struct Case {
        const char* name;
        Qt::WindowState state;
    };
    const Case cases[] = {
        {"minimised", Qt::WindowMinimized},
        {"maximised", Qt::WindowMaximized},
    };
    // Each case ends by hiding the window and clearing its state, so the next case starts from a
    // normal window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.setWindowState(c.state);
        window.show();
        QRect before = window.geometry();
        ui.ResizeWindow(WindowResize::SmallHeight);
        ui.ResizeWindow(WindowResize::FullHeight);
        // Neither resize command may change a window in either state.
        EXPECT_EQ(window.geometry(), before);
        window.hide();
        window.setWindowState(Qt::WindowNoState);
    }
}

} // namespace
} // namespace tarvex::test
