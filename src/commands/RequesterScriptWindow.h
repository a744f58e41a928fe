#pragma once
// The requester-script window (FormRequester) as a model: the elements' live values, the
// cycle buttons, the numeric text fields, the exclusive check boxes and the command
// buttons whose function text becomes the command text. The front end lays the controls
// out from the script's twips and turns the person's actions into calls here.
#include <optional>
#include <string>
#include <vector>

#include "commands/RequesterScript.h"
#include "core/Dialog.h"
#include "operations/NameInsertion.h"

namespace tarvex {

class App;

class RequesterScriptWindow : public Dialog {
public:
    RequesterScriptWindow(App& app, RequesterScript script, std::string scriptPath);
    DialogKind Kind() const override { return DialogKind::ScriptRequester; }

    const RequesterScript& Script() const { return script_; }
    const std::string& ScriptPath() const { return path_; }
    // The built-in button that always comes before the script's buttons.
    static constexpr const char* kCancelCaption = "&Cancel";

    // Buttons (index into the button table).
    bool IsCycle(int button) const;
    bool IsCommand(int button) const;
    std::string ButtonCaption(int button) const; // a cycle button shows its current item
    int CycleIndex(int button) const;
    // A script button was pressed: a cycle button steps, a command button ends the window
    // with its expanded function text.
    void PressButton(int button);
    void PressCancel();

    // Text fields.
    const std::string& Text(int field) const { return texts_[static_cast<size_t>(field)]; }
    void SetText(int field, std::string text);
    // After a key release: a field with a range shows its clamped number. Returns the caret.
    int KeyReleased(int field, int caret);
    // Double-click: the file requester; a chosen path replaces the text. Returns the caret.
    int ChooseFile(int field, int caret);
    // F1/F2 (with Shift: all entries) at the caret; returns the new caret.
    int InsertName(int field, NameSource source, NameScope scope, int caret);
    // Any other character key or Backspace ends the name sequence.
    void EndNameSequence() { names_.Reset(); }

    // Check boxes.
    bool Checked(int check) const { return checks_[static_cast<size_t>(check)]; }
    void SetChecked(int check, bool checked);

    bool Closed() const { return closed_; }
    // The command text: empty after Cancel and after an error.
    const std::string& Result() const { return result_; }

    // The state file: answers as lines (date line first).
    std::vector<std::string> StateLines(const std::string& dateLine) const;
    void LoadState(const std::vector<std::string>& lines, const std::string& dateLine);

private:
    const RequesterElement& Button(int button) const;
    std::vector<std::string> CycleItems(int button) const;
    std::optional<std::string> ValueOf(char letter, int id) const;
    void Command(int button);

    App& app_;
    RequesterScript script_;
    std::string path_;
    std::vector<int> cycle_; // current item per button
    std::vector<std::string> texts_;
    std::vector<bool> checks_;
    NameInserter names_;
    bool closed_ = false;
    std::string result_;
};

// Expands a command button's function text with `value(letter, id)` giving the elements'
// values. On a condition without its end code, the missing end code comes back in
// `missing` and the result is empty.
using ElementValue = std::optional<std::string> (*)(const void* context, char letter, int id);
std::string ExpandFunctionText(std::string_view text, const void* context, ElementValue value,
                               std::string& missing);

// The value part ("shown/value": the second part) and the shown part of a cycle item.
std::string CycleShown(const std::string& item);
std::string CycleValue(const std::string& item);

} // namespace tarvex
