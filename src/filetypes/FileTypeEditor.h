#pragma once
// The file type editor (FormFileTypes): one type is edited at a time in a buffer of
// fields; "&Update" stores the buffer into the table under its key, "Delete" removes the
// type of that key. Both listers show the changed colours at once.
#include <array>
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

// The controls of the editor that carry a fixed caption or tool tip.
enum class FileTypeControl {
    TypeList,
    TypeText,
    Action,
    ActionList,
    DefinedActions,
    StandardBack,
    ForeColor,
    BackColor,
    FindFile,
    Update,
    Clear,
    Delete,
    Exit,
};

class FileTypeEditor {
public:
    explicit FileTypeEditor(App& app);

    // The buffer of fields.
    std::string Text;
    std::array<std::string, kGestureCount> Actions;
    std::array<bool, kGestureCount> UseShell{};
    Rgb BackColor = 0xFFFFFF;
    Rgb ForeColor = 0;
    bool StandardBack = true;
    int Gesture = 0; // the gesture option whose action is shown (FTOption)

    std::string Title() const;
    std::string Caption(FileTypeControl control) const;
    std::string ToolTip(FileTypeControl control) const;
    // The caption of gesture option `gesture`: "L L", "L R", "R L", "L-c-L", "L-c-R".
    static std::string GestureCaption(int gesture);

    // The `Text` of every type, in table order.
    std::vector<std::string> TypeTexts() const;
    // The actions the action list offers: the special ones, then every command name.
    std::vector<std::string> ActionChoices() const;

    // Loads the fields from type `index`.
    void Choose(int index);
    // The five actions of the buffer as the list of defined actions shows them.
    std::vector<std::string> DefinedActions() const;
    // Empties the fields.
    void Clear();
    // The program or command for the shown gesture.
    void SetAction(const std::string& action);
    // Asks for a program file and takes it as the shown gesture's action.
    void FindFile();

    // "&Update": false (interface text 39 shown) when the text has no ':' after its
    // first character.
    bool Update();
    // "Delete": removes the type of the buffer's key; the last type is never removed.
    void Delete();

private:
    // Both listers look their types up again and show the new colours.
    void ShowChanges();
    App& app_;
};

} // namespace tarvex
