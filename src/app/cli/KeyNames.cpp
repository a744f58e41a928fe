/*
 * Maps the key names of the headless front end to key codes. It tries, in order, an exact match in
 * a fixed table, a function key F1 to F12, a keypad digit, and finally a single character; the
 * first that applies wins, and 0 means no key. Table names are case-sensitive, so "enter" yields
 * 0.
 */
#include "cli/KeyNames.h"

#include <array>
#include <cctype>

#include "lister/Keys.h"

namespace tarvex {

namespace {

struct KeyName {
    const char* name;
    int code;
};

constexpr std::array<KeyName, 15> kNames = {{
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
}};

} // namespace

int KeyCodeOfName(const std::string& name) {
    for (const KeyName& key : kNames) {
        if (name == key.name)
            return key.code;
    }
    // stoi reads the leading digits: "F10" gives F1 + 9, while "F13" and "F0" give 0.
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        int number = std::stoi(name.substr(1));
        return number >= 1 && number <= 12 ? Key::F1 + number - 1 : 0;
    }
    // Only "Keypad" followed by exactly one digit matches; "Keypad5" gives Keypad0 + 5.
    if (name.size() == 7 && name.rfind("Keypad", 0) == 0 &&
        std::isdigit(static_cast<unsigned char>(name[6])))
        return Key::Keypad0 + (name[6] - '0');
    // A single letter is uppercased and its character code returned, so "a" and "A" both give 'A'.
    // A lone "F" lands here too.
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (std::isalnum(static_cast<unsigned char>(c)))
            return c;
        if (c == '.')
            return Key::Period;
    }
    return 0;
}

} // namespace tarvex
