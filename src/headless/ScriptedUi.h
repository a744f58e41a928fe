#pragma once
// A user interface without a window: questions take queued answers, and everything
// shown is recorded. The headless front end and the tests both use it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Ui.h"

namespace tarvex {

class AttributeDialog;
class DriveListWindow;
class MainMenu;
class MultiRequester;
class OptionsDialog;
class PatternSelectWindow;
class RequesterScriptWindow;
class ScriptWaitWindow;
class SortOrderDialog;

// An answer as the headless instructions name it.
enum class Choice { Ok, All, None, Cancel, Yes, No };

std::optional<Choice> ChoiceFromWord(const std::string& word);

struct QueuedAnswer {
    Choice choice = Choice::Ok;
    std::string text;
    bool hasText = false;
};

struct ShownMessage {
    std::string title;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
};

// One opening of the multi-purpose requester and how it ended.
struct ShownRequester {
    int mode = 0;
    std::string caption;
    std::string message;
    std::string givenText; // RequesterText at opening
    std::string mainText;  // the main field when the requester ended
    int choice = 0;
};

// One queued action for the next requester-script window (":fill").
struct FillAction {
    enum class Kind { Text, Check, Cycle, Press, Cancel } kind = Kind::Cancel;
    int id = 0;
    std::string value;
};

// One requester-script window shown and the command text it gave.
struct ShownScriptRequester {
    std::string path;
    std::string result;
};

class ScriptedUi : public Ui {
public:
    void QueueAnswer(QueuedAnswer answer) { answers_.push_back(std::move(answer)); }
    // An answer for the very next question, before those already queued.
    void QueueAnswerFirst(QueuedAnswer answer) { answers_.push_front(std::move(answer)); }
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    const std::vector<FileRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<ShownRequester>& Requesters() const { return requesters_; }
    int Pumps() const { return pumps_; }
    // Cancel (answered Yes) or Skip is pressed when the running operation reaches its
    // N-th entry (counting from 1); -1: never.
    void CancelAt(int entry) { cancelAt_ = entry; }
    void SkipAt(int entry) { skipAt_ = entry; }
    // Runs at every turn of the message loop (tests interrupt runs with it).
    std::function<void()> OnPump;
    OperationWindow* OpenWindow() const { return window_; }
    // Captions of the operation windows opened so far.
    const std::vector<std::string>& OperationWindows() const { return operationWindows_; }
    // Whether each of them was shown modal.
    const std::vector<bool>& OperationWindowsModal() const { return operationWindowsModal_; }
    bool MainWindowClosed() const { return closed_; }

    MessageAnswer MessageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> FileRequester(const FileRequest& request) override;
    // Shows a model through the answer function of its kind.
    void ShowDialog(Dialog& dialog) override;
    // A queued answer presses its button (its text fills the main field); without one the
    // requester gets Cancel where it shows one, else No, else OK. Defined with the record
    // of requesters shown.
    virtual void ShowRequester(MultiRequester& requester);
    virtual void ShowSortOrder(SortOrderDialog& dialog);
    // A queued OK chooses the line its text names (a line number, or a path of the
    // list); anything else closes the list.
    virtual void ShowDriveList(DriveListWindow& window);
    // "all", "none" and "cancel" press those buttons; OK presses the button its text
    // names ("toggle", "select" or "missing"). Without an answer: Cancel.
    virtual void ShowPatternSelect(PatternSelectWindow& window);
    // Starts the script and, when it waits, looks at the indicator until the script ends.
    virtual void ShowScriptWait(ScriptWaitWindow& window);
    // Applies the queued ":fill" actions up to the first press; without one: Cancel.
    virtual void ShowScriptRequester(RequesterScriptWindow& window);
    void QueueFill(FillAction action) { fills_.push_back(std::move(action)); }
    const std::vector<ShownScriptRequester>& ScriptRequesters() const { return scriptRequesters_; }
    void ResizeWindow(WindowResize) override {}
    // Without a window the menu closes at once and the options keep their values; the
    // headless instructions reach the menu's entries directly.
    virtual void ShowMainMenu(MainMenu& menu);
    virtual void ShowOptions(OptionsDialog&) {}
    // A queued answer's text sets the four buttons ('i', 's', 'c' per attribute), its
    // choice ends the dialog (OK, All or Cancel). Without an answer: Cancel.
    virtual void ShowAttributes(AttributeDialog& dialog);
    void OpenOperationWindow(OperationWindow& window) override;
    void CloseOperationWindow() override { window_ = nullptr; }
    bool HasWindow(UiWindow) const override { return false; }
    void ShowWindow(UiWindow) override {}
    void SetBusy(bool) override {}
    // Each run counts; the one an AtPump action waits for runs it.
    void Pump() override;
    // Runs `action` during the `count`-th run of the message loop from now, as a key
    // pressed while long work runs arrives there (count 1: the next run).
    void AtPump(int count, std::function<void()> action);
    void Changed(ViewPart, int) override {}
    void CloseMainWindow() override { closed_ = true; }
    // Records every start; runs it on this host unless told not to (tests), and then
    // reports the result set for them.
    bool StartProgram(const ProgramStart& start) override;
    const std::vector<ProgramStart>& Started() const { return started_; }
    void SetRunsPrograms(bool runs, bool resultWithoutRunning = true) {
        runsPrograms_ = runs;
        resultWithoutRunning_ = resultWithoutRunning;
    }

protected:
    // The next queued answer, if any.
    std::optional<QueuedAnswer> TakeAnswer();

private:
    // Cancel and Skip of the operation window, when its run reached the entry asked for.
    void PressQueuedOperationButtons();

    std::deque<QueuedAnswer> answers_;
    std::vector<ShownMessage> messages_;
    std::vector<FileRequest> fileRequests_;
    std::vector<ShownRequester> requesters_;
    std::vector<ProgramStart> started_;
    std::deque<FillAction> fills_;
    std::vector<ShownScriptRequester> scriptRequesters_;
    int pumps_ = 0;
    int actionAt_ = 0;
    std::function<void()> action_;
    int cancelAt_ = -1;
    int skipAt_ = -1;
    OperationWindow* window_ = nullptr;
    std::vector<std::string> operationWindows_;
    std::vector<bool> operationWindowsModal_;
    bool closed_ = false;
    bool runsPrograms_ = true;
    bool resultWithoutRunning_ = true;
};

} // namespace tarvex
