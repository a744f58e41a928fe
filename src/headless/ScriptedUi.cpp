/*
 * Answers the program's questions from a queue instead of a screen. Each question takes at most
 * one QueuedAnswer from the front through TakeAnswer. It falls back to a fixed default when the
 * queue is empty or the answer does not fit. Messages, file requests and program starts are
 * recorded for inspection. Pump counts turns of the loop and runs OnPump, then a due AtPump
 * action, then the queued Cancel or Skip presses. ShowDialog dispatches by dialog kind to virtual
 * Show functions.
 */
#include "headless/ScriptedUi.h"

#include <algorithm>
#include <array>

#include "commands/PatternSelect.h"
#include "commands/RequesterScriptWindow.h"
#include "commands/ScriptWait.h"
#include "core/TextUtil.h"
#include "lister/DriveListWindow.h"
#include "lister/SortOrderDialog.h"
#include "operations/AttributeEngine.h"
#include "operations/MultiRequester.h"
#include "session/MainMenu.h"
#include "session/OptionsDialog.h"

namespace tarvex {

namespace {

struct ChoiceWord {
    const char* word;
    Choice choice;
};

// Words must match exactly in lower case; "OK" finds nothing.
constexpr std::array<ChoiceWord, 6> kChoiceWords = {{
    {"ok", Choice::Ok},
    {"all", Choice::All},
    {"none", Choice::None},
    {"cancel", Choice::Cancel},
    {"yes", Choice::Yes},
    {"no", Choice::No},
}};

// Without a queued answer a question gets Cancel where it offers one, else No, else OK.
MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

bool Offers(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        // YesNoCancel offers every answer except Ok.
        return answer != MessageAnswer::Ok;
    }
    return false;
}

std::optional<MessageAnswer> AsMessageAnswer(Choice choice) {
    switch (choice) {
    case Choice::Ok:
        return MessageAnswer::Ok;
    case Choice::Cancel:
        return MessageAnswer::Cancel;
    case Choice::Yes:
        return MessageAnswer::Yes;
    case Choice::No:
        return MessageAnswer::No;
    // All and None have no message answer, so MessageBox falls back to its default.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Choice> ChoiceFromWord(const std::string& word) {
    for (const ChoiceWord& entry : kChoiceWords) {
        if (word == entry.word)
            return entry.choice;
    }
    return std::nullopt;
}

void ScriptedUi::Pump() {
    // The count goes up first, so an AtPump target is compared with this turn.
    ++pumps_;
    if (OnPump)
        OnPump();
    if (action_ && pumps_ >= actionAt_) {
        // The action is moved out and cleared before it runs, so an action that calls AtPump again
        // keeps its newly scheduled action.
        std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
    }
    PressQueuedOperationButtons();
}

void ScriptedUi::AtPump(int count, std::function<void()> action) {
    // A count below 1 counts as 1, e.g. after 5 turns AtPump(3, f) runs f on turn 8.
    actionAt_ = pumps_ + std::max(count, 1);
    action_ = std::move(action);
}

std::optional<QueuedAnswer> ScriptedUi::TakeAnswer() {
    if (answers_.empty())
        return std::nullopt;
    QueuedAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

MessageAnswer ScriptedUi::MessageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon) {
    messages_.push_back({title, text, buttons});
    // An Ok-only box takes no queued answer, so the queue stays for the next real question.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (auto queued = TakeAnswer()) {
        auto answer = AsMessageAnswer(queued->choice);
        // An answer the buttons do not offer is still used up, and the default applies.
        if (answer && Offers(buttons, *answer))
            return *answer;
    }
    return DefaultAnswer(buttons);
}

std::optional<std::string> ScriptedUi::FileRequester(const FileRequest& request) {
    fileRequests_.push_back(request);
    auto queued = TakeAnswer();
    // Cancel and No give no file; any other choice gives the queued text, or the proposed file
    // when the answer has none.
    if (!queued || queued->choice == Choice::Cancel || queued->choice == Choice::No)
        return std::nullopt;
    return queued->hasText ? queued->text : request.ProposedFile;
}

void ScriptedUi::ShowDialog(Dialog& dialog) {
    switch (dialog.Kind()) {
    case DialogKind::Requester:
        ShowRequester(static_cast<MultiRequester&>(dialog));
        break;
    case DialogKind::SortOrder:
        ShowSortOrder(static_cast<SortOrderDialog&>(dialog));
        break;
    case DialogKind::MainMenu:
        ShowMainMenu(static_cast<MainMenu&>(dialog));
        break;
    case DialogKind::Options:
        ShowOptions(static_cast<OptionsDialog&>(dialog));
        break;
    case DialogKind::DriveList:
        ShowDriveList(static_cast<DriveListWindow&>(dialog));
        break;
    case DialogKind::PatternSelect:
        ShowPatternSelect(static_cast<PatternSelectWindow&>(dialog));
        break;
    case DialogKind::ScriptWait:
        ShowScriptWait(static_cast<ScriptWaitWindow&>(dialog));
        break;
    case DialogKind::ScriptRequester:
        ShowScriptRequester(static_cast<RequesterScriptWindow&>(dialog));
        break;
    case DialogKind::Attributes:
        ShowAttributes(static_cast<AttributeDialog&>(dialog));
        break;
    }
}

void ScriptedUi::ShowDriveList(DriveListWindow& window) {
    auto queued = TakeAnswer();
    if (!queued || queued->choice != Choice::Ok) {
        window.Cancel();
        return;
    }
    std::vector<std::string> lines = window.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The text must start the line (without case) and end at a space or at the line's end,
        // e.g. "C:" matches "C: data" but not "C:\work".
        if (StartsWithNoCase(lines[i], queued->text) &&
            (lines[i].size() == queued->text.size() || lines[i][queued->text.size()] == ' ')) {
            window.Choose(static_cast<int>(i));
            return;
        }
    }
    // Only a text of digits alone is taken as a line number.
    bool number =
        !queued->text.empty() && queued->text.find_first_not_of("0123456789") == std::string::npos;
    if (number)
        window.Choose(std::stoi(queued->text));
    else
        window.Cancel();
}

void ScriptedUi::ShowPatternSelect(PatternSelectWindow& window) {
    auto queued = TakeAnswer();
    // Cancel is pressed unless the answer names a button; an OK with any other text also cancels.
    SelectAction action = SelectAction::Cancel;
    if (queued && queued->choice == Choice::All)
        action = SelectAction::All;
    else if (queued && queued->choice == Choice::None)
        action = SelectAction::None;
    else if (queued && queued->choice == Choice::Ok && queued->text == "toggle")
        action = SelectAction::Toggle;
    else if (queued && queued->choice == Choice::Ok && queued->text == "select")
        action = SelectAction::Select;
    else if (queued && queued->choice == Choice::Ok && queued->text == "missing")
        action = SelectAction::SelectMissing;
    window.Press(action);
}

void ScriptedUi::ShowMainMenu(MainMenu& menu) {
    menu.Close();
}

void ScriptedUi::ShowSortOrder(SortOrderDialog& dialog) {
    // The text of a queued OK names the steps: 'g' steps the grouping, 'm' the method.
    auto queued = TakeAnswer();
    if (!queued || queued->choice != Choice::Ok) {
        dialog.Cancel();
        return;
    }
    // Characters other than 'g' and 'm' are ignored; each letter steps once, in order.
    for (char step : queued->text) {
        if (step == 'g')
            dialog.StepGrouping();
        else if (step == 'm')
            dialog.StepMethod();
    }
    dialog.Ok();
}

bool ScriptedUi::StartProgram(const ProgramStart& start) {
    started_.push_back(start);
    // When programs are not run, the start only counts as succeeded or failed as SetRunsPrograms
    // asked.
    return runsPrograms_ ? StartOnHost(start) : resultWithoutRunning_;
}

} // namespace tarvex
