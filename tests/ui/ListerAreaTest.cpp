#include <gtest/gtest.h>

#include <QMouseEvent>

#include "ListerArea.h"
#include "QtTestSupport.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QPointF local(at);
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The separator gets events of every kind; only mouse events are read as such (a sanitizer
// build stops at a wrong downcast), and a drag still moves it.
TEST(ListerAreaTest, TheSeparatorReadsOnlyMouseEventsAsMouseEvents) {
    QtApplication();
    TestApp t;
    ListerArea area(t.app);
    area.resize(800, 400);
    area.show();
    QApplication::processEvents();
    QWidget* separator = Child<QWidget>(area, "CommandMiddle");
    ASSERT_NE(separator, nullptr);
    for (QEvent::Type type : {QEvent::Leave, QEvent::CursorChange, QEvent::Hide, QEvent::Show}) {
        QEvent plain(type);
        QApplication::sendEvent(separator, &plain);
    }
    const int before = separator->x();
    SendMouse(separator, QEvent::MouseButtonPress, {2, 50});
    SendMouse(separator, QEvent::MouseMove, {-150, 50});
    EXPECT_LT(separator->x(), before);
    SendMouse(separator, QEvent::MouseButtonRelease, {-150, 50});
}

} // namespace
} // namespace tarvex::test
