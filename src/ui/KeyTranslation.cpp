/*
 * Maps a Qt key event to the core's key press, or to none when there is no code for it. keyCode
 * tries, in order: the keypad table (only when Qt flags the key as a keypad key), function keys,
 * letters and digits as their own values, the named-key table and last the punctuation table.
 * lookUp scans one table from the start, and the first match wins. toKeyPress then adds the Shift,
 * Control and Alt bits to the code it found.
 */
#include "KeyTranslation.h"

#include <algorithm>
#include <iterator>

using namespace tarvex;

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

// Keys other than letters, digits and function keys.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Print, 44},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
};

// Keypad keys other than the digits.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Punctuation of a US keyboard, shifted or not, as the key that carries it.
constexpr KeyCode kPunctuation[] = {
    {';', 186}, {':', 186}, {'=', 187},  {'+', 187}, {',', 188}, {'<', 188}, {'-', 189},
    {'_', 189}, {'.', 190}, {'>', 190},  {'/', 191}, {'?', 191}, {'`', 192}, {'~', 192},
    {'[', 219}, {'{', 219}, {'\\', 220}, {'|', 220}, {']', 221}, {'}', 221}, {'\'', 222},
    {'"', 222}, {'!', '1'}, {'@', '2'},  {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'},
    {'&', '7'}, {'*', '8'}, {'(', '9'},  {')', '0'},
};

template <size_t N> std::optional<int> lookUp(const KeyCode (&table)[N], int qtKey) {
    auto it = std::find_if(std::begin(table), std::end(table),
                           [qtKey](const KeyCode& k) { return k.qtKey == qtKey; });
    if (it == std::end(table))
        return std::nullopt;
    return it->code;
}

std::optional<int> keypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return Key::Keypad0 + (qtKey - Qt::Key_0);
    return lookUp(kKeypadKeys, qtKey);
}

std::optional<int> keyCode(int qtKey, bool keypad) {
    // A keypad key that is not in the keypad table, such as keypad Enter, falls through to the
    // checks below and gets the main keyboard's code.
    if (keypad) {
        if (std::optional<int> code = keypadCode(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Key::F1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (std::optional<int> code = lookUp(kNamedKeys, qtKey))
        return code;
    // Characters map to the key that carries them, so Shift+1 reported as '!' yields '1', and both
    // ';' and ':' yield 186. On the keypad, '+' is found in the keypad table first and gives 107
    // instead of 187.
    return lookUp(kPunctuation, qtKey);
}

} // namespace

std::optional<KeyPress> toKeyPress(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers();
    std::optional<int> code = keyCode(event.key(), modifiers.testFlag(Qt::KeypadModifier));
    // Unknown keys give no press at all, so the caller can tell them apart from a real key.
    if (!code)
        return std::nullopt;
    KeyPress press;
    press.code = *code;
    if (modifiers.testFlag(Qt::ShiftModifier))
        press.modifiers |= ShiftKey;
    if (modifiers.testFlag(Qt::ControlModifier))
        press.modifiers |= CtrlKey;
    if (modifiers.testFlag(Qt::AltModifier))
        press.modifiers |= AltKey;
    return press;
}
