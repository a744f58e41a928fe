#pragma once
#include <QColor>

#include "core/Rgb.h"

inline QColor toQColor(tarvex::Rgb c) {
    return QColor(tarvex::RedOf(c), tarvex::GreenOf(c), tarvex::BlueOf(c));
}

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}
