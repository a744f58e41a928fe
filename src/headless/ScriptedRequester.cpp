#include "headless/ScriptedUi.h"

#include <array>

#include "operations/MultiRequester.h"

namespace tarvex {

namespace {

// Without a usable queued answer: Cancel where shown, else No, else OK.
constexpr std::array<int, 3> kDefaultButtons = {ChoiceCancel - 1, ChoiceNo - 1, ChoiceOk - 1};

// Choice lists the buttons in CommandMulti index order.
int ButtonIndex(Choice choice) {
    return static_cast<int>(choice);
}

void PressDefault(MultiRequester& requester) {
    for (int index : kDefaultButtons) {
        if (requester.ButtonShown(index)) {
            requester.Press(index);
            return;
        }
    }
    requester.Close();
}

// "UPPER<tab>LOWER" fills both fields; without a tab the text fills the main field.
void FillTexts(MultiRequester& requester, const std::string& text) {
    size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        requester.MainText = text;
        return;
    }
    requester.SecondText = text.substr(0, tab);
    requester.MainText = text.substr(tab + 1);
}

} // namespace

void ScriptedUi::ShowRequester(MultiRequester& requester) {
    if (auto queued = TakeAnswer()) {
        if (queued->hasText)
            FillTexts(requester, queued->text);
        requester.Press(ButtonIndex(queued->choice));
    }
    if (!requester.Closed())
        PressDefault(requester);
    requesters_.push_back({requester.Mode(), requester.Caption(), requester.Message(),
                           requester.GivenText(), requester.MainText, requester.Choice()});
}

} // namespace tarvex
