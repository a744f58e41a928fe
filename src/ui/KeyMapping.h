#pragma once
// Qt's keys as the core's key codes.
#include <QKeyEvent>

#include "lister/Keys.h"

// The core's key for a Qt key event; code 0 when the key has no counterpart.
tarvex::KeyPress toKeyPress(const QKeyEvent& event);
