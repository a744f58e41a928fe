#pragma once
// A window whose logic the core owns. The core builds the model, hands it to the UI port
// and reads the outcome from the model afterwards; the front end only shows it and turns
// the person's actions into calls on the model.

namespace tarvex {

// One per kind of model; the front ends keep a table from kind to their own window.
enum class DialogKind {
    Requester,     // the multi-purpose requester (MultiRequester)
    SortOrder,     // SortOrderDialog
    MainMenu,      // MainMenu
    Options,       // OptionsDialog
    DriveList,     // DriveListWindow
    PatternSelect, // PatternSelectWindow
    // ScriptWaitWindow: waiting for a console script.
    ScriptWait,
    // RequesterScriptWindow: the window of a requester script.
    ScriptRequester,
    Attributes, // AttributeDialog
};

class Dialog {
public:
    virtual ~Dialog() = default;
    virtual DialogKind Kind() const = 0;

protected:
    Dialog() = default;
    Dialog(const Dialog&) = default;
    Dialog& operator=(const Dialog&) = default;
};

} // namespace tarvex
