#pragma once
// The one way the core reaches the person: every interaction of the program is a call
// here. The Qt window, the headless front end and the tests each implement it.
#include <optional>
#include <string>

#include "core/ProgramStart.h"

namespace tarvex {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileRequest {
    std::string Title;
    std::string Filter;       // "Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*"
    std::string ProposedFile; // drive form
    bool MustExist = false;
};

// What the front end must show again after the core changed it.
enum class ViewPart {
    Rows,      // a side's rows, cursor frame and scroll bars
    PathField, // a side's path field text, colour and mode
    StatusLine,
    Caption, // the window caption
    OutputList,
    SideButtons,     // side-copy caption and the like
    Colors,          // window and entry colours
    Font,            // lister font and row height
    Layout,          // the whole window has to be laid out again
    Focus,           // the active side's path field takes the focus
    Geometry,        // size and place the window from the configured geometry
    SavedPosition,   // move the window to the saved left and top position
    Texts,           // captions and tool tips from the interface texts
    Buttons,         // the button bank's buttons, sliders and captions
    OperationWindow, // the open operation window's labels and bars
};

class Dialog;
class OperationWindow;

enum class WindowResize {
    FullHeight,  // top 0, the screen's height
    SmallHeight, // 4000 twips high
};

// Windows the front end shows on its own, without a model of the core.
enum class UiWindow { About, ButtonEditor, FileTypeEditor };

class Ui {
public:
    virtual ~Ui() = default;

    virtual MessageAnswer MessageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // Drive-form path of the chosen file; empty when cancelled.
    virtual std::optional<std::string> FileRequester(const FileRequest& request) = 0;
    // Shows a dialog model modally until the person ends it; the model records the
    // outcome.
    virtual void ShowDialog(Dialog& dialog) = 0;
    virtual bool HasWindow(UiWindow window) const = 0;
    virtual void ShowWindow(UiWindow window) = 0;

    // Resizes the main window unless it is minimised or maximised.
    virtual void ResizeWindow(WindowResize resize) = 0;
    // The operation window: shown while an operation runs (modal or kept on top), its
    // labels and bars follow Changed(ViewPart::OperationWindow); the engine keeps running
    // in the core and calls Pump between blocks.
    virtual void OpenOperationWindow(OperationWindow& /*window*/) {}
    virtual void CloseOperationWindow() {}
    virtual void SetBusy(bool busy) = 0; // the hourglass pointer
    virtual void Pump() = 0;             // run the message loop once
    // `side` is 0 or 1 for per-side parts, -1 otherwise.
    virtual void Changed(ViewPart part, int side) = 0;
    // Ends the program's window (start-up failure, quit).
    virtual void CloseMainWindow() = 0;
    // Starts a program; false when nothing could be started.
    virtual bool StartProgram(const ProgramStart& start) { return StartOnHost(start); }
};

} // namespace tarvex
