#pragma once
// The button editor (FormButtons): one definition of one set is edited at a time in a
// buffer of fields; "&Update" stores the buffer into the button table with the rules
// that keep the table consistent (internal commands carry no lines, shortcuts are unique).
#include <cstddef>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Buttons.h"
#include "lister/Keys.h"

namespace tarvex {

// The command list row that stands for an external command (CommandCode 255).
constexpr int kExternalCommandIndex = kLastCommandIndex;

enum class DragMode { Copy, Move, Swap, Replace };

// The controls of the editor that carry a fixed caption or tool tip.
enum class EditorControl {
    AddLine,
    RemoveLine,
    SetToggle,
    Name,
    CommandList,
    GetForeColor,
    GetBackColor,
    ColorSwatch,
    ApplyForeColor,
    ApplyBackColor,
    Update,
    Delete,
    DragMode,
    FontSize,
    Italic,
    Bold,
    ShortcutLabel,
    ShortcutField,
    ShortcutToggle,
    Exit,
    LineUp,
    LineDown,
    LineDelete,
    PlaceholderButton,
    PlaceholderList,
    Lines,
};

// One row of the command list: the command table index and the text shown.
struct CommandChoice {
    int Index = 0;
    std::string Text;
};

// One button of the editor's grid, with the look the bank would give it.
struct GridButton {
    int Index = 0;
    std::string Caption;
    Rgb ForeColor = 0;
    Rgb BackColor = 0;
    std::string FontName; // empty names already resolved
    int FontSize = 8;     // sizes below 4 already resolved
    bool FontItalic = false;
    bool FontBold = false;
};

class ButtonEditor {
public:
    explicit ButtonEditor(App& app);
    App& app() { return app_; }

    // Captions and tool tips, in the order the form lays them out.
    std::string Caption() const;
    std::string ControlCaption(EditorControl control) const;
    std::string ControlTip(EditorControl control) const;
    std::string SetCaption() const; // "L" or "R"
    std::string DragModeCaption() const;
    std::string FlagCaption(int bit) const;

    // The edited set (0 left, 1 right mouse button) and index (1..ButtonCount).
    int EditedSet() const { return set_; }
    int EditedIndex() const { return index_; }
    void ToggleSet();
    void Select(int index);
    int GridColumns() const;
    std::vector<GridButton> GridButtons() const;

    // The fields of the edited definition. CommandCode holds the code the list shows.
    const ButtonDef& Fields() const { return fields_; }
    void SetName(std::string name) { fields_.Name = std::move(name); }
    void SetFlag(int bit, bool on);
    void SetShortcut(std::string text) { fields_.Shortcut = std::move(text); }
    void SetFontName(std::string name) { fields_.FontName = std::move(name); }
    void SetFontItalic(bool on) { fields_.FontItalic = on; }
    void SetFontBold(bool on) { fields_.FontBold = on; }

    // The command list: the named internal commands, then "External Command".
    std::vector<CommandChoice> CommandChoices() const;
    int CommandIndex() const;
    // The row of CommandChoices() that shows the command, -1 for none.
    int CommandRow() const;
    void SetCommandIndex(int index);

    // The font size list ("04".."96") and the row of the size shown, -1 for none.
    static const std::vector<std::string>& FontSizes();
    int FontSizeRow() const;
    void SetFontSizeRow(int row);

    // The command lines: one of them is selected and edited in the line field.
    int SelectedLine() const { return line_; }
    void SelectLine(int line);
    void SetLineText(std::string text);
    void MoveLineUp();
    void MoveLineDown();
    void DeleteLine();
    // The placeholder help lines; choosing line n (1..13) inserts its placeholder into
    // the selected line at byte `position` (clamped) and gives the position after it.
    std::vector<std::string> PlaceholderChoices() const;
    size_t InsertPlaceholder(int n, size_t position);

    // A key pressed in the shortcut field: consumed (true) when shortcuts are captured.
    bool ShortcutKey(const KeyPress& key);
    bool ShortcutsEnabled() const;
    void ToggleShortcuts();

    // Colours: the two swatches hold a picked colour each; "&F.C."/"&B.C." take it from
    // the edited definition, picking a colour sets swatch and definition, and applying
    // puts the swatch colour on the definition.
    Rgb PickedForeColor() const { return pickedFore_; }
    Rgb PickedBackColor() const { return pickedBack_; }
    void GetForeColor() { pickedFore_ = fields_.ForeColor; }
    void GetBackColor() { pickedBack_ = fields_.BackColor; }
    void PickForeColor(Rgb color);
    void PickBackColor(Rgb color);
    void ApplyForeColor() { fields_.ForeColor = pickedFore_; }
    void ApplyBackColor() { fields_.BackColor = pickedBack_; }

    // The buttons of the editor.
    void Update();
    void Delete();
    void AddLine();
    void RemoveLine();
    DragMode CurrentDragMode() const { return dragMode_; }
    void StepDragMode();
    // A button of the edited set dropped onto another; the target becomes the edited one.
    void Drag(int fromIndex, int toIndex);

private:
    std::vector<ButtonDef>& EditedButtons();
    ButtonDef& Stored(int index);
    void Load();
    ButtonDef StoredForm() const;
    void ClearConflictingShortcuts(const std::string& shortcut);

    App& app_;
    int set_ = 0;
    int index_ = 1;
    int line_ = 0;
    ButtonDef fields_;
    Rgb pickedFore_ = 0;
    Rgb pickedBack_ = 0;
    DragMode dragMode_ = DragMode::Copy;
};

} // namespace tarvex
