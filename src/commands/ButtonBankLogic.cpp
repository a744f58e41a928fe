/*
 * Lays out, scrolls and handles clicks for the button bank, working on the ButtonBank held in App.
 * The slider sets ButtonOffset in whole rows. BankButtonDef and BankButtonUp add that offset plus
 * one to a visible position, because table entries are used from index 1. A press stores in
 * ButtonMouseSet which definition set the release will run.
 */
#include "commands/ButtonBankLogic.h"

#include <algorithm>
#include <cmath>

#include "commands/Executor.h"

namespace tarvex {

namespace {

constexpr double kMinAreaOffset = -95;
constexpr int kListerMinimum = 200;

bool PressedButtonMatches(const App& app, MouseButton button) {
    // True when the release uses the same mouse button as the press that BankButtonDown recorded:
    // 0 for left, 1 for any other.
    return app.commands.ButtonMouseSet == (button == MouseButton::Left ? 0 : 1);
}

} // namespace

int BankButtonCount(const ButtonBank& bank) {
    return bank.ButtonRows * bank.ButtonColumns;
}

ButtonRect BankButtonRect(const ButtonBank& bank, int i, int areaLeft, int areaTop, int areaHeight,
                          int innerWidth) {
    // Example: areaHeight 100, ButtonGapV 2 (so g is 4) and 2 rows give floor(104/2) - 4 = 48
    // pixels per button. Rows and columns below 1 count as 1, so nothing divides by zero.
    int g = bank.ButtonGapV + 2;
    int h = bank.ButtonGapH + 2;
    int rows = std::max(bank.ButtonRows, 1);
    int columns = std::max(bank.ButtonColumns, 1);
    int height = std::max(static_cast<int>(std::floor(double(areaHeight + g) / rows)) - g, 1);
    int available = innerWidth - 21 - areaLeft;
    int width = static_cast<int>(std::floor(double(available) / columns)) - h;
    if (width < 1)
        width = 10;
    int r = i / columns;
    int c = i % columns;
    return {areaLeft + c * (width + h), areaTop + 60 + r * (height + g), width, height};
}

const ButtonDef& BankButtonDef(const App& app, int set, int i) {
    static const ButtonDef none;
    // Only the low bit of set chooses the table, so any odd value means the right-button set.
    const auto& buttons = app.buttons.Sets[static_cast<size_t>(set & 1)];
    size_t index = static_cast<size_t>(app.buttons.ButtonOffset + i + 1);
    // Positions past the table's end give a shared empty definition instead of reading out of
    // range.
    return index < buttons.size() ? buttons[index] : none;
}

int SliderMaximum(const ButtonBank& bank) {
    // Counts the rows beyond the visible ones: 23 buttons in 4 columns with 3 visible rows give
    // ceil(5.75 - 3) = 3. The result is never below 0.
    double max =
        std::ceil(double(bank.ButtonCount) / std::max(bank.ButtonColumns, 1) - bank.ButtonRows);
    return std::max(0, static_cast<int>(max));
}

void SliderMoved(App& app, int value) {
    if (app.CommandRunning)
        return;
    ButtonBank& bank = app.buttons;
    // The slider counts rows, so the offset is the clamped value times the column count.
    bank.ButtonOffset = std::clamp(value, 0, SliderMaximum(bank)) * bank.ButtonColumns;
    app.ui.Changed(ViewPart::Buttons, -1);
}

void SetSliderMain(App& app) {
    app.buttons.ButtonOffset = 0;
    app.ui.Changed(ViewPart::Buttons, -1);
}

bool BankButtonDown(App& app, int i, MouseButton button) {
    if (app.CommandRunning)
        return false;
    app.commands.ButtonMouseSet = button == MouseButton::Left ? 0 : 1;
    return button == MouseButton::Right && BankButtonDef(app, 1, i).CommandCode != 0;
}

bool BankButtonUp(App& app, int i, MouseButton button, bool inside) {
    double now = app.clock.SecondsSinceMidnight();
    // A release within a second of the drive list closing does not count.
    bool counts = std::abs(now - app.nav.DriveListClosedTime) >= 1.0 && !app.CommandRunning &&
                  inside && PressedButtonMatches(app, button);
    if (!counts)
        return false;
    int index = app.buttons.ButtonOffset + i + 1;
    app.commands.CommandArgument.clear();
    app.commands.CommandArgumentGiven = false;
    ExecuteCommand(app, BankButtonDef(app, app.commands.ButtonMouseSet, i).CommandCode, index);
    return true;
}

void ButtonAreaBarReleased(App& app, MouseButton button, int raisedBy, int innerHeight) {
    if (app.CommandRunning)
        return;
    ButtonBank& bank = app.buttons;
    if (button == MouseButton::Right) {
        bank.ButtonAreaOffset = 0;
    } else {
        // The offset never goes below -95. If the listers would then keep 200 pixels or less, the
        // offset becomes innerHeight - 332, which leaves exactly 200.
        bank.ButtonAreaOffset = std::max(bank.ButtonAreaOffset + raisedBy, kMinAreaOffset);
        if (innerHeight - bank.ButtonAreaOffset - 132 <= kListerMinimum)
            bank.ButtonAreaOffset = innerHeight - 332;
    }
    app.ui.Changed(ViewPart::Layout, -1);
}

void AddButtonLine(App& app) {
    ButtonBank& bank = app.buttons;
    bank.ButtonCount = std::min(bank.ButtonCount + bank.ButtonColumns, kMaxButtonCount);
    ResizeButtonTable(bank);
}

void RemoveButtonLine(App& app) {
    ButtonBank& bank = app.buttons;
    // Never shrinks below the rows × columns grid.
    bank.ButtonCount = std::max(bank.ButtonCount - bank.ButtonColumns, BankButtonCount(bank));
    ResizeButtonTable(bank);
}

} // namespace tarvex
