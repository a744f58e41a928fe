#include "commands/ButtonEditor.h"

#include <algorithm>

#include "commands/ButtonBankLogic.h"
#include "commands/Shortcuts.h"
#include "core/Messages.h"

namespace tarvex {

namespace {

// Interface text shown each time another button gives up its shortcut.
constexpr int kShortcutInUseText = 40;

// Commands whose argument is typed after a ':' in the button's name.
constexpr int kArgumentCommands[] = {45, 46, 55, 67, 78, 83, 86};

bool TakesArgument(int code) {
    return std::find(std::begin(kArgumentCommands), std::end(kArgumentCommands), code) !=
           std::end(kArgumentCommands);
}

size_t At(int index) {
    return static_cast<size_t>(index);
}

} // namespace

ButtonEditor::ButtonEditor(App& app) : app_(app) {
    // index_ starts at 1. The clamp keeps it within 1..ButtonCount, and an empty bank still gives
    // 1.
    index_ = std::clamp(index_, 1, std::max(app_.buttons.ButtonCount, 1));
    Load();
    // Both swatches start with the colours of the loaded definition.
    pickedFore_ = fields_.ForeColor;
    pickedBack_ = fields_.BackColor;
}

std::vector<ButtonDef>& ButtonEditor::EditedButtons() {
    return app_.buttons.Sets[At(set_)];
}

// A table that does not reach ButtonCount yet is grown first, so that references to
// two definitions taken one after the other stay valid.
ButtonDef& ButtonEditor::Stored(int index) {
    ButtonBank& bank = app_.buttons;
    // index counts from 1, so the table needs index + 1 entries. Either set being short triggers
    // the resize.
    size_t needed = At(std::max(bank.ButtonCount, index) + 1);
    if (bank.Sets[0].size() < needed || bank.Sets[1].size() < needed)
        ResizeButtonTable(bank);
    return EditedButtons()[At(index)];
}

// Fills the fields from the table. An argument kept in line 0 is shown after a ':' in
// the name, so that storing the fields again keeps it.
void ButtonEditor::Load() {
    fields_ = Stored(index_);
    const std::string& argument = fields_.Lines[0];
    if (TakesArgument(fields_.CommandCode) && !argument.empty())
        fields_.Name += ":" + argument;
}

void ButtonEditor::ToggleSet() {
    set_ = 1 - set_;
    Load();
}

void ButtonEditor::Select(int index) {
    if (index < 1 || index > app_.buttons.ButtonCount)
        return;
    index_ = index;
    Load();
}

int ButtonEditor::GridColumns() const {
    return std::max(app_.buttons.ButtonColumns, 1);
}

std::vector<GridButton> ButtonEditor::GridButtons() const {
    const std::vector<ButtonDef>& buttons = app_.buttons.Sets[At(set_)];
    // Stops at ButtonCount or at the table's last entry, whichever is lower, so a table that has
    // not grown yet is never read past its end.
    int last = std::min(app_.buttons.ButtonCount, static_cast<int>(buttons.size()) - 1);
    std::vector<GridButton> grid;
    grid.reserve(static_cast<size_t>(std::max(last, 0)));
    for (int i = 1; i <= last; ++i) {
        const ButtonDef& b = buttons[At(i)];
        // An empty font name shows as Arial and a size below 4 as 8, the same size default
        // FontSizeRow uses.
        grid.push_back({i, b.Name, b.ForeColor, b.BackColor,
                        b.FontName.empty() ? "Arial" : b.FontName, b.FontSize < 4 ? 8 : b.FontSize,
                        b.FontItalic, b.FontBold});
    }
    return grid;
}

void ButtonEditor::SetFlag(int bit, bool on) {
    if (bit < 0 || bit >= kButtonFlagCount)
        return;
    uint32_t mask = 1u << bit;
    fields_.Flags = on ? (fields_.Flags | mask) : (fields_.Flags & ~mask);
}

int ButtonEditor::CommandIndex() const {
    // The table stores an external command as kExternalCommand, but the list shows it at row index
    // kExternalCommandIndex. SetCommandIndex maps it back.
    return fields_.CommandCode == kExternalCommand ? kExternalCommandIndex : fields_.CommandCode;
}

void ButtonEditor::SetCommandIndex(int index) {
    if (index < 0 || index > kExternalCommandIndex)
        return;
    fields_.CommandCode = index == kExternalCommandIndex ? kExternalCommand : index;
}

int ButtonEditor::FontSizeRow() const {
    // Example: a stored size 0 shows as 8 and matches row 4 ('08'). A size that is not in the list
    // gives -1.
    int shown = fields_.FontSize < 4 ? 8 : fields_.FontSize;
    const std::vector<std::string>& sizes = FontSizes();
    for (size_t row = 0; row < sizes.size(); ++row) {
        if (std::stoi(sizes[row]) == shown)
            return static_cast<int>(row);
    }
    return -1;
}

void ButtonEditor::SetFontSizeRow(int row) {
    const std::vector<std::string>& sizes = FontSizes();
    // Rows outside the list leave the size unchanged.
    if (row >= 0 && At(row) < sizes.size())
        fields_.FontSize = std::stoi(sizes[At(row)]);
}

void ButtonEditor::SelectLine(int line) {
    line_ = std::clamp(line, 0, kButtonLineCount - 1);
}

void ButtonEditor::SetLineText(std::string text) {
    fields_.Lines[At(line_)] = std::move(text);
}

void ButtonEditor::MoveLineUp() {
    if (line_ == 0)
        return;
    // Swaps with the line above and keeps the selection on the moved text.
    std::swap(fields_.Lines[At(line_)], fields_.Lines[At(line_ - 1)]);
    --line_;
}

void ButtonEditor::MoveLineDown() {
    if (line_ == kButtonLineCount - 1)
        return;
    std::swap(fields_.Lines[At(line_)], fields_.Lines[At(line_ + 1)]);
    ++line_;
}

void ButtonEditor::DeleteLine() {
    auto& lines = fields_.Lines;
    // Later lines shift up by one and the freed last line is emptied. The selection stays where it
    // was, now on the former next line.
    std::move(lines.begin() + line_ + 1, lines.end(), lines.begin() + line_);
    lines.back().clear();
}

size_t ButtonEditor::InsertPlaceholder(int n, size_t position) {
    const auto& help = app_.texts.PlaceholderHelp;
    // An n of 0 or past the help list changes nothing and returns position as given.
    if (n < 1 || At(n) >= help.size())
        return position;
    const std::string& helpLine = help[At(n)];
    // The placeholder is the help line up to its first ':', or the whole line if it has none.
    // Example: a 3-byte placeholder asked for at 10 in a 6-byte line goes in at 6, and the call
    // returns 9.
    std::string placeholder = helpLine.substr(0, helpLine.find(':'));
    std::string& line = fields_.Lines[At(line_)];
    position = std::min(position, line.size());
    line.insert(position, placeholder);
    return position + placeholder.size();
}

bool ButtonEditor::ShortcutKey(const KeyPress& key) {
    if (!ShortcutsEnabled())
        return false;
    // The key's text replaces the shortcut. Conflicts with other buttons are resolved only on
    // Update.
    fields_.Shortcut = ShortcutText(key);
    return true;
}

bool ButtonEditor::ShortcutsEnabled() const {
    return app_.buttons.ShortcutsEnabled == 1;
}

void ButtonEditor::ToggleShortcuts() {
    app_.buttons.ShortcutsEnabled = ShortcutsEnabled() ? 0 : 1;
}

void ButtonEditor::PickForeColor(Rgb color) {
    pickedFore_ = color;
    fields_.ForeColor = color;
}

void ButtonEditor::PickBackColor(Rgb color) {
    pickedBack_ = color;
    fields_.BackColor = color;
}

// The fields as the table keeps them: an internal command has no lines and no flags,
// except the argument that some commands take in line 0.
ButtonDef ButtonEditor::StoredForm() const {
    ButtonDef def = fields_;
    // External commands keep their lines and flags as edited.
    if (def.CommandCode == kExternalCommand)
        return def;
    def.Lines = {};
    def.Flags = 0;
    size_t colon = def.Name.find(':');
    if (TakesArgument(def.CommandCode) && colon != std::string::npos) {
        def.Lines[0] = def.Name.substr(colon + 1);
        def.Name.erase(colon);
    }
    return def;
}

// Every other index of both sets gives up a shortcut equal to the new one. The same
// index of the other set may keep it: the two belong to one bank button.
void ButtonEditor::ClearConflictingShortcuts(const std::string& shortcut) {
    // A shortcut that compares equal to an empty one clears nothing.
    if (ShortcutsEqual(shortcut, ""))
        return;
    ButtonBank& bank = app_.buttons;
    for (auto& buttons : bank.Sets) {
        int last = std::min(bank.ButtonCount, static_cast<int>(buttons.size()) - 1);
        // Starts at entry 0 and, like GridButtons, stops at ButtonCount or at the table's end.
        for (int i = 0; i <= last; ++i) {
            std::string& other = buttons[At(i)].Shortcut;
            if (i == index_ || other.empty() || !ShortcutsEqual(other, shortcut))
                continue;
            // The message is shown once for each shortcut cleared.
            ShowMessage(app_, app_.Text(kShortcutInUseText));
            other.clear();
        }
    }
}

void ButtonEditor::Update() {
    ButtonDef def = StoredForm();
    ClearConflictingShortcuts(def.Shortcut);
    Stored(index_) = std::move(def);
    // Reloading shows the stored form again, so an argument reappears after the ':' exactly as the
    // table now holds it.
    Load();
}

void ButtonEditor::Delete() {
    // Only the edited set's entry is reset. The other set's entry at the same index stays as it
    // is.
    Stored(index_) = EmptyButton(set_, index_);
    Load();
}

void ButtonEditor::AddLine() {
    AddButtonLine(app_);
}

void ButtonEditor::RemoveLine() {
    RemoveButtonLine(app_);
    // When the removed row held the edited button, editing moves to the new last button.
    if (index_ > app_.buttons.ButtonCount) {
        index_ = app_.buttons.ButtonCount;
        Load();
    }
}

void ButtonEditor::StepDragMode() {
    // Cycles Copy, Move, Swap, Replace and back to Copy.
    dragMode_ = static_cast<DragMode>((static_cast<int>(dragMode_) + 1) % 4);
}

void ButtonEditor::Drag(int fromIndex, int toIndex) {
    int count = app_.buttons.ButtonCount;
    if (fromIndex == toIndex || fromIndex < 1 || toIndex < 1 || fromIndex > count ||
        toIndex > count)
        return;
    ButtonDef& from = Stored(fromIndex);
    ButtonDef& to = Stored(toIndex);
    // Replace behaves the same as Swap here.
    switch (dragMode_) {
    case DragMode::Copy:
        to = from;
        break;
    case DragMode::Move:
        to = std::move(from);
        // The source becomes an empty button after its definition moves to the target.
        from = EmptyButton(set_, fromIndex);
        break;
    case DragMode::Swap:
    case DragMode::Replace:
        std::swap(from, to);
        break;
    }
    // Any unsaved field edits are replaced by the target's stored definition.
    index_ = toIndex;
    Load();
}

} // namespace tarvex
