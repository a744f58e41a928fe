/*
 * Checks that toKeyPress turns a Qt key event into the core's KeyPress, a key code plus modifier
 * bits, and that ShortcutText names that press. Keys that have no code yield an empty optional.
 */
#include "KeyTranslation.h"

#include <gtest/gtest.h>

#include "commands/Shortcuts.h"

namespace tarvex {
namespace {

TEST(KeyTranslation, QtKeysBecomeTheCoresKeyCodes) {
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
        int keyModifiers;
        const char* shortcut;
    };
    // Each row pairs a Qt key and modifiers with the expected code, modifier bits and name. The
    // keypad modifier changes the code of a digit (Key_7 gives 55 on the digit row but 103 on the
    // keypad), but Home keeps 36 with or without it. A shifted symbol takes the code of its digit
    // key, with Shift kept in the modifiers.
    const Case cases[] = {
        {"function key with Ctrl", Qt::Key_F5, Qt::ControlModifier, 116, CtrlKey, "CTRL F5"},
        {"last function key", Qt::Key_F12, Qt::NoModifier, 123, 0, "F12"},
        {"letter with all modifiers", Qt::Key_A,
         Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 65, ShiftKey | CtrlKey | AltKey,
         "SHIFT CTRL ALT A"},
        {"digit row", Qt::Key_7, Qt::NoModifier, 55, 0, "7"},
        {"keypad digit", Qt::Key_7, Qt::KeypadModifier, 103, 0, "Keypad 7"},
        {"keypad period", Qt::Key_Period, Qt::KeypadModifier, 110, 0, "n"},
        {"keypad home without num lock", Qt::Key_Home, Qt::KeypadModifier, 36, 0, "Pos1"},
        {"home", Qt::Key_Home, Qt::NoModifier, 36, 0, "Pos1"},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, 8, 0, "BackSpace"},
        {"delete with Shift", Qt::Key_Delete, Qt::ShiftModifier, 46, ShiftKey, "SHIFT Delete"},
        {"shifted digit is the digit key", Qt::Key_Exclam, Qt::ShiftModifier, 49, ShiftKey,
         "SHIFT 1"},
        {"semicolon", Qt::Key_Semicolon, Qt::NoModifier, 186, 0, "\xBA"},
        // The platform gives the state before the press; the event adds the key itself.
        {"modifier alone has no name", Qt::Key_Shift, Qt::NoModifier, 16, ShiftKey, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event is built with no text, so these cases test translation from the key and
        // modifiers alone.
        QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers);
        std::optional<KeyPress> press = toKeyPress(event);
        // ASSERT ends the case before an empty optional would be dereferenced.
        ASSERT_TRUE(press.has_value());
        EXPECT_EQ(press->code, c.code);
        EXPECT_EQ(press->modifiers, c.keyModifiers);
        EXPECT_EQ(ShortcutText(*press), c.shortcut);
    }
}

TEST(KeyTranslation, KeysWithoutCodeGiveNothing) {
    // A media key and a non-ASCII letter both give no KeyPress.
    QKeyEvent media(QEvent::KeyPress, Qt::Key_MediaPlay, Qt::NoModifier);
    EXPECT_FALSE(toKeyPress(media).has_value());
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier);
    EXPECT_FALSE(toKeyPress(umlaut).has_value());
}

} // namespace
} // namespace tarvex
