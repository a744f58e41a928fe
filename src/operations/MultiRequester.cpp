/*
 * Builds and runs one opening of the multi-purpose requester. The constructor copies texts and
 * flags from app.requester. If FindRequesterMode knows the mode, ApplyMode sets the caption,
 * message, fields and visible buttons. The front end edits MainText and SecondText and calls Press
 * or Close. ShowRequester then forces a close and StoreAnswer copies the choice, and for some
 * buttons the texts, back into app.requester. A choice is always the pressed button index plus
 * one.
 */
#include "operations/MultiRequester.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/App.h"
#include "core/TextUtil.h"
#include "operations/RequesterModes.h"

namespace tarvex {

namespace {

// Button indexes run from 0, choices from 1, so each index is its choice minus one.
constexpr int kOkIndex = ChoiceOk - 1;
constexpr int kAllIndex = ChoiceAll - 1;

// Mode 11's RequesterText: the prompt before the marker, the default text after it.
struct PromptAndDefault {
    std::string Prompt;
    std::string Default;
};

// Without the marker, the whole text is the prompt and the default is empty.
PromptAndDefault SplitAtMarker(const std::string& text) {
    size_t marker = text.find(kDefaultTextMarker);
    if (marker == std::string::npos)
        return {text, ""};
    return {text.substr(0, marker),
            text.substr(marker + std::char_traits<char>::length(kDefaultTextMarker))};
}

std::string ErrorLine(const App& app) {
    const RequesterState& state = app.requester;
    return app.Text(240) + Str(state.ErrorNumber) + ": " + state.ErrorDescription;
}

// The position of mode 14 in decimal and, as a 32-bit value, in hexadecimal.
std::string PositionText(int position) {
    char hex[16];
    // The cast makes a negative position show as 32 bits: -1 gives "-1 ($FFFFFFFF)".
    std::snprintf(hex, sizeof hex, "%X", static_cast<std::uint32_t>(position));
    return Str(position) + " ($" + hex + ")";
}

} // namespace

MultiRequester::MultiRequester(App& app, int mode) : app_(app), mode_(mode) {
    const RequesterState& state = app.requester;
    // The original text is kept apart because ApplyMode may replace MainText with the default
    // part.
    givenText_ = state.RequesterText;
    MainText = state.RequesterText;
    SecondText = state.RequesterText2;
    Wait = state.RequesterWait != 0;
    Pause = state.RequesterPause != 0;
    captions_[0] = kOkCaption;
    for (int i = 1; i < kRequesterButtonCount; ++i)
        captions_[static_cast<size_t>(i)] = app.Text(kFirstButtonCaptionText + i - 1);
    // For an unknown mode, shown_ stays all false, so Press accepts no button.
    if (const RequesterModeInfo* info = FindRequesterMode(mode))
        ApplyMode(*info);
}

void MultiRequester::ApplyMode(const RequesterModeInfo& info) {
    caption_ = app_.Text(info.CaptionText);
    message_ = ComposeMessage(info);
    messageFontSize_ = info.MessageFontSize;
    showsText_ = info.Fields != TextFields::None;
    showsText2_ = info.Fields == TextFields::MainAndSecond;
    showsChecks_ = info.CheckBoxes;
    textRequired_ = info.TextRequired;
    for (int i = 0; i < kRequesterButtonCount; ++i)
        shown_[static_cast<size_t>(i)] = (info.Buttons & (1u << i)) != 0;
    if (info.TextSource == MainTextSource::AfterMarker)
        MainText = SplitAtMarker(givenText_).Default;
}

std::string MultiRequester::ComposeMessage(const RequesterModeInfo& info) const {
    std::string message;
    for (const MessagePart& part : info.Message) {
        switch (part.Piece) {
        case MessagePiece::End:
            return message;
        case MessagePiece::Text:
            message += app_.Text(part.TextNumber);
            break;
        case MessagePiece::Break:
            message += '\r';
            break;
        case MessagePiece::Given:
            message += givenText_;
            break;
        case MessagePiece::ErrorLine:
            message += ErrorLine(app_);
            break;
        case MessagePiece::Position:
            // Uses the RequesterChoice that the caller left in the state before this opening.
            message += PositionText(app_.requester.RequesterChoice);
            break;
        case MessagePiece::Prompt:
            message += SplitAtMarker(givenText_).Prompt;
            break;
        }
    }
    return message;
}

bool MultiRequester::ButtonShown(int index) const {
    return index >= 0 && index < kRequesterButtonCount && shown_[static_cast<size_t>(index)];
}

std::vector<int> MultiRequester::ButtonPositions(int width, int buttonWidth) const {
    // Example: width 600 and two 100-wide buttons leave room 400, giving lefts 133 and 366 and
    // gaps of 133, 133 and 134.
    int count = static_cast<int>(std::count(shown_.begin(), shown_.end(), true));
    std::vector<int> lefts;
    // count + 1 equal gaps: before, between and after the buttons.
    int room = std::max(0, width - count * buttonWidth);
    for (int i = 0; i < count; ++i)
        lefts.push_back(room * (i + 1) / (count + 1) + i * buttonWidth);
    return lefts;
}

std::string MultiRequester::WaitCaption() const {
    return app_.Text(kWaitCaptionText);
}

std::string MultiRequester::PauseCaption() const {
    return app_.Text(kPauseCaptionText);
}

void MultiRequester::Press(int index) {
    if (closed_ || !ButtonShown(index))
        return;
    pressed_ = index;
    choice_ = index + 1;
    // An OK press with required but empty text yields Cancel; pressed_ still records OK, so
    // StoreAnswer writes the texts and flags.
    if (index == kOkIndex && textRequired_ && MainText.empty())
        choice_ = ChoiceCancel;
    closed_ = true;
}

void MultiRequester::EnterInMainText() {
    if (showsText_)
        Press(kOkIndex);
}

int MultiRequester::InsertName(NameSource source, NameScope scope, int caret) {
    // names_ keeps its state between presses, so repeated presses step through names around the
    // original caret text.
    NameInserter::Result result = names_.Insert(app_, source, scope, MainText, caret);
    MainText = std::move(result.Text);
    return result.Caret;
}

void MultiRequester::Close() {
    // After a button press, Close changes nothing.
    if (closed_)
        return;
    pressed_ = -1;
    choice_ = ChoiceClosed;
    closed_ = true;
}

void MultiRequester::StoreAnswer(RequesterState& state) const {
    state.RequesterChoice = choice_;
    // OK stores both texts and the Wait and Pause flags, All stores only the main text, and any
    // other ending leaves the texts as the caller set them.
    if (pressed_ == kOkIndex) {
        state.RequesterPause = Pause ? 1 : 0;
        state.RequesterWait = Wait ? 1 : 0;
        state.RequesterText = MainText;
        state.RequesterText2 = SecondText;
    } else if (pressed_ == kAllIndex) {
        state.RequesterText = MainText;
    }
}

int ShowRequester(App& app, int mode) {
    app.requester.RequesterMode = mode;
    // An unknown mode still records its number but shows no dialog and reports a closed window.
    if (!FindRequesterMode(mode)) {
        app.requester.RequesterChoice = ChoiceClosed;
        return ChoiceClosed;
    }
    MultiRequester requester(app, mode);
    app.ui.ShowDialog(requester);
    // A front end that returns without an answer has closed the window.
    requester.Close();
    requester.StoreAnswer(app.requester);
    return app.requester.RequesterChoice;
}

} // namespace tarvex
