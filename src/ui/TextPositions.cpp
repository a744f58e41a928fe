/*
 * Converts between offsets in UTF-16 units and counts of code points; a surrogate pair is one
 * character but two units.
 */
#include "TextPositions.h"

#include <QList>

int characterPosition(const QString& text, int utf16Position) {
    return static_cast<int>(text.left(utf16Position).toUcs4().size());
}

int utf16Position(const QString& text, int characters) {
    int position = 0;
    for (int counted = 0; counted < characters && position < text.size(); ++counted)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return position;
}
