/*
 * Implements the shared test helpers. One looks up the single application that main made. The
 * others send synthetic mouse and key events straight to widgets, so the tests need no real
 * pointer or keyboard.
 */
#include "QtTestSupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace tarvex::test {

QApplication& QtApplication() {
    // The test program's main made it before the first test.
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

void ClickRow(QListWidget& list, int row) {
    // visualItemRect is in viewport coordinates, so the centre is used as is, and the events go to
    // the viewport rather than to the list.
    QPointF at = list.visualItemRect(list.item(row)).center();
    QPointF global = list.viewport()->mapToGlobal(at);
    // The press reports the left button as held. The release reports no buttons, which is how a
    // real click arrives.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the list has acted on the click before the call returns.
    QCoreApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &release);
}

void PressKey(QWidget& widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

} // namespace tarvex::test
