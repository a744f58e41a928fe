#pragma once
// The core counts characters (code points); Qt's line edits count UTF-16 units.
#include <QString>

int characterPosition(const QString& text, int utf16Position);
int utf16Position(const QString& text, int characters);
