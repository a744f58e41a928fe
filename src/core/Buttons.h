#pragma once
// Button definitions and the two button sets (left and right mouse button).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Rgb.h"
#include "core/Texts.h"

namespace tarvex {

constexpr int kButtonLineCount = 51;
constexpr int kButtonSpareIndexes = 30; // each set is indexed 0..ButtonCount + 30
constexpr int kMaxButtonCount = 20000;

// Bits of ButtonDef::Flags, one per check box of the button editor.
enum ButtonFlag : uint32_t {
    UseDos83 = 1u << 0,
    WaitForEnd = 1u << 1,
    PauseAtEnd = 1u << 2,
    ReReadSource = 1u << 3,
    ReReadDest = 1u << 4,
    CdDestination = 1u << 5,
    DoAllFiles = 1u << 6,
    QuoteFilename = 1u << 7,
    RecursiveDirs = 1u << 8,
    InvisibleWindow = 1u << 9,
    VbCalls = 1u << 10,
    ClearHiddenAtOnce = 1u << 11,
};
constexpr int kButtonFlagCount = 12;

struct ButtonDef {
    std::string Name;
    int CommandCode = 0;
    std::array<std::string, kButtonLineCount> Lines;
    uint32_t Flags = 0;
    std::string Shortcut;
    Rgb ForeColor = 0;
    Rgb BackColor = 0;
    int FontSize = 0;     // below 4 is shown as 8
    std::string FontName; // empty is shown as "Arial"
    bool FontItalic = false;
    bool FontBold = false;
};

struct ButtonBank {
    int ButtonCount = 90;
    int ButtonColumns = 6;
    int ButtonRows = 5;
    int ButtonGapH = 4;
    int ButtonGapV = 3;
    double ButtonAreaOffset = 0;
    int ButtonOffset = 0;
    int ShortcutsEnabled = 1;
    // Sets[0]: left mouse button, Sets[1]: right mouse button.
    std::array<std::vector<ButtonDef>, 2> Sets;
};

// Grows or shrinks both sets to indexes 0..ButtonCount + 30, keeping their contents.
void ResizeButtonTable(ButtonBank& bank);
// The button at `index` of the set `mouseSet` picks (its lowest bit); null outside the set.
const ButtonDef* ButtonAt(const ButtonBank& bank, int mouseSet, int index);
ButtonDef* ButtonAt(ButtonBank& bank, int mouseSet, int index);
// ButtonCount is never below rows x columns (nor above the limit): raises it when needed.
void CoverBankWithButtons(ButtonBank& bank);
// A definition as a cleared slot holds it: set 0 keeps its grey up to index 100.
ButtonDef EmptyButton(int set, int index);

// The bank of a new program: 90 buttons, the left set holding every command with its
// description as caption.
void SetDefaultButtons(ButtonBank& bank, const Texts& texts);

} // namespace tarvex
