#pragma once
// Keys as the core knows them: the key codes of the original platform, so that stored
// shortcut texts keep their meaning.
namespace tarvex {

namespace Key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // '0'..'9' are 48..57
constexpr int LetterA = 65; // 'A'..'Z' are 65..90
constexpr int Keypad0 = 96; // keypad digits 96..105
constexpr int F1 = 112;     // F1..F12 are 112..123
constexpr int Period = 190;
} // namespace Key

enum KeyModifier : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

struct KeyPress {
    int code = 0;
    int modifiers = 0; // KeyModifier bits
    bool Has(KeyModifier m) const { return (modifiers & m) != 0; }
};

} // namespace tarvex
