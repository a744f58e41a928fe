#pragma once
// What the archive requester keeps between openings (and the configuration carries).
#include <array>
#include <string>

namespace tarvex {

constexpr int kArchiveOptionTexts = 5;

struct ArchiveRequesterState {
    bool Wait = false;     // "&Wait"
    bool KeyPress = false; // "Keypr."
    bool Force = false;    // "&Force"
    std::string OptionText;
    std::array<std::string, kArchiveOptionTexts> ArchiveOptionTexts;
};

} // namespace tarvex
