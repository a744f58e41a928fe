/*
 * Reads and writes the button part of the configuration through a ConfigStream, so one piece of
 * code serves both directions: on a writer each call emits the field, on a reader it overwrites
 * it. ButtonSection walks every set of the bank record by record, and each record carries as many
 * command lines as the file's version gives. ButtonLayout reads the grid size, then grows the bank
 * to cover it before the gap lines follow.
 */
#include "config/ConfigButtons.h"

#include <algorithm>

#include "core/TextUtil.h"

namespace tarvex {

namespace {

void ButtonRecord(ConfigStream& s, ButtonDef& button, int commandLines) {
    s.Text(button.Name);
    s.Int16(button.CommandCode);
    s.Text(button.Shortcut);
    s.Int32(button.ForeColor);
    s.Int32(button.BackColor);
    // A size below 4 stands for 8; writing it as 8 keeps a saved file stable.
    int fontSize = button.FontSize < 4 ? 8 : button.FontSize;
    s.Int16(fontSize);
    if (s.Reading() && !s.Failed())
        button.FontSize = fontSize < 4 ? 8 : fontSize;
    // The name, italic and bold are stored as one line built by FontLine. On reading, `font` is
    // replaced by the line read and split back into the three fields.
    std::string font = FontLine(button);
    s.Text(font);
    if (s.Reading() && !s.Failed())
        ReadFontLine(button, font);
    // Flags travel as a signed 32-bit line. On a failed read `flags` keeps its old value, so the
    // cast back leaves Flags unchanged.
    int32_t flags = static_cast<int32_t>(button.Flags);
    s.Int32(flags);
    button.Flags = static_cast<uint32_t>(flags);
    for (int line = 0; line < commandLines; ++line)
        s.Text(button.Lines[static_cast<size_t>(line)]);
}

} // namespace

std::string FontLine(const ButtonDef& button) {
    return button.FontName + ":" + (button.FontItalic ? "1" : "0") + ":" +
           (button.FontBold ? "1" : "0");
}

// Example: "Arial:1:0" has its colon at 5, so italic comes from "1:0" and becomes true, and bold
// comes from the text at 8, "0", and becomes false. A name without a colon keeps the italic and
// bold it had.
void ReadFontLine(ButtonDef& button, const std::string& line) {
    if (line.empty() || line == "0") {
        button.FontName = "Arial";
        return;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
        button.FontName = line;
        return;
    }
    button.FontItalic = LeadingNumber(line.substr(colon + 1)) == 1;
    button.FontBold = colon + 3 <= line.size() && LeadingNumber(line.substr(colon + 3)) == 1;
    button.FontName = line.substr(0, colon);
}

void ButtonSection(ConfigStream& s, App& app, int commandLines) {
    ButtonBank& bank = app.buttons;
    s.Label("Commands");
    int count = bank.ButtonCount;
    s.Int16(count);
    if (s.Failed())
        return;
    if (s.Reading()) {
        // The count read is clamped to 0..kMaxButtonCount before the table is resized to match.
        bank.ButtonCount = std::clamp(count, 0, kMaxButtonCount);
        ResizeButtonTable(bank);
    }
    for (auto& set : bank.Sets) {
        // The bound is inclusive, so each set holds ButtonCount + 1 records. For example, a count
        // of 20 gives 21 records per set.
        for (int index = 0; index <= bank.ButtonCount && !s.Failed(); ++index)
            ButtonRecord(s, set[static_cast<size_t>(index)], commandLines);
    }
    if (s.Reading() && !s.Failed()) {
        for (auto& set : bank.Sets) {
            // After a complete read, the records past those read are blanked (Name and
            // CommandCode), so buttons from an earlier state do not survive.
            for (int index = bank.ButtonCount + 1; index < static_cast<int>(set.size()); ++index) {
                set[static_cast<size_t>(index)].Name.clear();
                set[static_cast<size_t>(index)].CommandCode = 0;
            }
        }
    }
    s.Label("End Commands");
}

void ButtonLayout(ConfigStream& s, App& app) {
    ButtonBank& bank = app.buttons;
    s.Int16(bank.ButtonRows);
    s.Int16(bank.ButtonColumns);
    if (s.Reading()) {
        // A zero or negative row or column count becomes 1 before the bank is covered. The button
        // view is then marked changed on reading only.
        bank.ButtonRows = std::max(bank.ButtonRows, 1);
        bank.ButtonColumns = std::max(bank.ButtonColumns, 1);
        CoverBankWithButtons(bank);
        app.ui.Changed(ViewPart::Buttons, -1);
    }
    s.Int16(bank.ButtonGapV);
    s.Int16(bank.ButtonGapH);
}

} // namespace tarvex
