#pragma once
#include <QColor>

#include "core/Rgb.h"

inline QColor toQColor(tarvex::Rgb c) {
    return QColor(tarvex::RedOf(c), tarvex::GreenOf(c), tarvex::BlueOf(c));
}

inline tarvex::Rgb fromQColor(const QColor& color) {
    return tarvex::RGB(color.red(), color.green(), color.blue());
}

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The cursor bar of the active side: solid and dark, unlike any marking colour.
inline const QColor kCursorBar(0, 72, 170);
inline const QColor kCursorBarText(255, 255, 255);
inline const QColor kCursorBarSelectedText(255, 214, 102);
