#pragma once
// The numbered interface texts. Every message, caption and tool tip comes from here.
#include <array>
#include <string>
#include <string_view>

namespace tarvex {

constexpr int kUiTextCount = 497;            // UiText 0..496 (495, 496: two option captions)
constexpr int kPlaceholderHelpCount = 14;    // PlaceholderHelp 0..13
constexpr int kCommandDescriptionCount = 89; // CommandDescriptions 0..88

struct Texts {
    std::array<std::string, kUiTextCount> UiText;
    std::array<std::string, kPlaceholderHelpCount> PlaceholderHelp;
    std::array<std::string, kCommandDescriptionCount> CommandDescriptions;

    // Interface text n; an index outside the table gives an empty text.
    const std::string& Ui(int n) const;
};

// Fills all three tables with their English defaults.
void SetDefaultTexts(Texts& texts);

} // namespace tarvex
