#pragma once
// The multi-purpose requester: one dialog for every question and text input of the
// file operations and of several commands. The caller picks a mode, fills
// RequesterText, shows it, and reads RequesterChoice (and the texts) afterwards.
#include "core/Dialog.h"
#include <array>
#include <string>
#include <vector>

#include "core/RequesterState.h"
#include "operations/NameInsertion.h"

namespace tarvex {

class App;
struct RequesterModeInfo;

// One opening of the requester, as the front end shows it. The front end reads the
// captions, fields and visible buttons, lets the person edit the two texts, and calls
// Press / EnterInMainText / EnterInSecondText / InsertName until Closed() is true.
// A mode outside 1..27 shows nothing and offers no button.
class MultiRequester : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::Requester; }
    MultiRequester(App& app, int mode);
    App& AppOf() const { return app_; }

    int Mode() const { return mode_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Message() const { return message_; }  // lines joined by "\r"
    int MessageFontSize() const { return messageFontSize_; } // points
    // RequesterText as the caller set it before the opening.
    const std::string& GivenText() const { return givenText_; }
    bool ShowsMainText() const { return showsText_; }
    bool ShowsSecondText() const { return showsText2_; }
    bool ShowsCheckBoxes() const { return showsChecks_; }
    bool TextRequired() const { return textRequired_; }
    // Captions of the six buttons (index order) and which of them are shown.
    const std::array<std::string, kRequesterButtonCount>& ButtonCaptions() const {
        return captions_;
    }
    bool ButtonShown(int index) const;
    // Left edges of the shown buttons when they are spread evenly over `width`, with equal
    // gaps at both ends and between them, in index order.
    std::vector<int> ButtonPositions(int width, int buttonWidth) const;
    std::string WaitCaption() const;
    std::string PauseCaption() const;

    // Field contents; the front end writes the person's edits back here.
    std::string MainText;
    std::string SecondText;
    bool Wait = false;
    bool Pause = false;

    // A shown button was pressed (index 0..5); ends the dialog. Hidden buttons and
    // presses after the end are ignored.
    void Press(int index);
    // Enter in the main field acts as OK; Enter in the second field moves the focus to
    // the main field (returns true when the front end should move the focus).
    void EnterInMainText();
    bool EnterInSecondText() const { return true; }
    // F1 (active lister) / F2 (other lister) in the main field, with or without Shift:
    // puts the next name between the text before and after the caret as it was at the
    // first press. `caret` is the caret position in characters; the new caret position
    // is returned.
    int InsertName(NameSource source, NameScope scope, int caret);
    // The window was closed without a button.
    void Close();

    bool Closed() const { return closed_; }
    int Choice() const { return choice_; }

private:
    friend int ShowRequester(App& app, int mode);

    void ApplyMode(const RequesterModeInfo& info);
    std::string ComposeMessage(const RequesterModeInfo& info) const;
    // Writes the answer into the requester state, as the buttons' rules say.
    void StoreAnswer(RequesterState& state) const;

    App& app_;
    int mode_;
    std::string caption_;
    std::string message_;
    int messageFontSize_ = 12;
    std::string givenText_;
    bool showsText_ = false;
    bool showsText2_ = false;
    bool showsChecks_ = false;
    bool textRequired_ = false;
    std::array<std::string, kRequesterButtonCount> captions_;
    std::array<bool, kRequesterButtonCount> shown_{};
    NameInserter names_;
    bool closed_ = false;
    int pressed_ = -1; // index of the button that ended the dialog
    int choice_ = ChoiceClosed;
};

// Shows the requester in `mode` with the current RequesterText and writes the answer
// back into the requester state. Returns RequesterChoice (0 for an unknown mode, which
// shows nothing).
int ShowRequester(App& app, int mode);

} // namespace tarvex
