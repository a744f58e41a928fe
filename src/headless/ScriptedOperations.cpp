// The headless operation window and attribute dialog: queued answers and the points at
// which Cancel or Skip is pressed.
#include "headless/ScriptedUi.h"

#include "operations/AttributeEngine.h"
#include "operations/OperationWindow.h"

namespace tarvex {

namespace {

int StateOfLetter(char letter) {
    switch (letter) {
    case 's':
    case 'S':
        return AttributeSet;
    case 'c':
    case 'C':
        return AttributeClear;
    default:
        return AttributeIgnore;
    }
}

} // namespace

void ScriptedUi::ShowAttributes(AttributeDialog& dialog) {
    std::optional<QueuedAnswer> queued = TakeAnswer();
    if (!queued) {
        dialog.PressCancel();
        return;
    }
    for (int index = 0; index < 4 && index < int(queued->text.size()); ++index) {
        const int target = StateOfLetter(queued->text[size_t(index)]);
        // Three presses bring a button round; press until it shows the wanted state.
        for (int press = 0; press < 3 && dialog.State(index) != target; ++press)
            dialog.PressAttribute(index);
    }
    if (queued->choice == Choice::All)
        dialog.PressAll();
    else if (queued->choice == Choice::Cancel)
        dialog.PressCancel();
    else
        dialog.PressOk();
}

void ScriptedUi::OpenOperationWindow(OperationWindow& window) {
    window_ = &window;
    operationWindows_.push_back(window.Caption());
    operationWindowsModal_.push_back(window.Modal);
}

void ScriptedUi::PressQueuedOperationButtons() {
    if (!window_)
        return;
    const int reached = window_->Run.Started;
    if (cancelAt_ > 0 && reached >= cancelAt_) {
        cancelAt_ = -1;
        QueueAnswerFirst({Choice::Yes, "", false});
        window_->PressCancel();
    }
    if (skipAt_ > 0 && reached >= skipAt_) {
        skipAt_ = -1;
        if (!window_->Run.SkipDisabled) {
            QueueAnswerFirst({Choice::Yes, "", false});
            window_->PressSkip();
        }
    }
}

} // namespace tarvex
