/*
 * Turns a Qt key event into the core's key press. codeOf tries keypad digits, function keys, the
 * pair table, letters and printable characters, in that order. toKeyPress then adds the Shift,
 * Control and Alt bits, so a key none of these covers still gets its modifiers, with code 0.
 */
#include "KeyMapping.h"

namespace {

struct KeyPair {
    int qt;
    int code;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, tarvex::Key::Backspace},
    {Qt::Key_Tab, tarvex::Key::Tab},
    {Qt::Key_Return, tarvex::Key::Enter},
    {Qt::Key_Enter, tarvex::Key::Enter},
    {Qt::Key_Shift, tarvex::Key::Shift},
    {Qt::Key_Control, tarvex::Key::Control},
    {Qt::Key_Alt, tarvex::Key::Alt},
    {Qt::Key_Escape, tarvex::Key::Escape},
    {Qt::Key_Space, tarvex::Key::Space},
    {Qt::Key_PageUp, tarvex::Key::PageUp},
    {Qt::Key_PageDown, tarvex::Key::PageDown},
    {Qt::Key_End, tarvex::Key::End},
    {Qt::Key_Home, tarvex::Key::Home},
    {Qt::Key_Left, tarvex::Key::Left},
    {Qt::Key_Up, tarvex::Key::Up},
    {Qt::Key_Right, tarvex::Key::Right},
    {Qt::Key_Down, tarvex::Key::Down},
    {Qt::Key_Insert, tarvex::Key::Insert},
    {Qt::Key_Delete, tarvex::Key::Delete},
    {Qt::Key_Period, tarvex::Key::Period},
};

int codeOf(const QKeyEvent& event) {
    int key = event.key();
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    // With the keypad flag, the offset from Key_0 is added to Keypad0, so a keypad 7 becomes
    // Keypad0 + 7 instead of reaching the printable range as '7'.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return tarvex::Key::Keypad0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return tarvex::Key::F1 + (key - Qt::Key_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == key)
            return pair.code;
    }
    // Letters and the other printable keys keep Qt's own key value; the table runs first, so
    // Key_Period yields Key::Period rather than its character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= 0x21 && key < 0x7F)
        return key;
    return 0;
}

} // namespace

tarvex::KeyPress toKeyPress(const QKeyEvent& event) {
    tarvex::KeyPress press;
    press.code = codeOf(event);
    Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier)
        press.modifiers |= tarvex::ShiftKey;
    if (modifiers & Qt::ControlModifier)
        press.modifiers |= tarvex::CtrlKey;
    if (modifiers & Qt::AltModifier)
        press.modifiers |= tarvex::AltKey;
    return press;
}
