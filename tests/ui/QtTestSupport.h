#pragma once
// The Qt side of the front end's tests: one application object for the whole test
// program and the few gestures the tests make on widgets.
#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace tarvex::test {

// The application the test program's main made (offscreen unless the environment names
// another platform).
QApplication& QtApplication();

// The child of `parent` with this object name; fails the test when there is none.
template <typename Widget> Widget* Child(const QWidget& parent, const QString& name) {
    auto* child = parent.findChild<Widget*>(name);
    if (!child)
        ADD_FAILURE() << "no control " << name.toStdString();
    return child;
}

// A left click on a row of a shown list, as the mouse makes it.
void ClickRow(QListWidget& list, int row);
// A key pressed and released on a widget.
void PressKey(QWidget& widget, Qt::Key key);

} // namespace tarvex::test
