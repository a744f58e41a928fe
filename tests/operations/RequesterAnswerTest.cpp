/*
 * Checks ShowRequester and MultiRequester: the choice and texts stored in app.requester for each
 * button, for an answer, or when the window closes; what Enter in a text field does; which buttons
 * each mode hides; and where the buttons are placed. Most tests queue answers on TestApp's
 * scripted front end. EditingUi and ClosingUi replace the front end to edit the shown model or to
 * close it without pressing a button. Press takes a button index one less than the choice, so
 * Press(ChoiceOk - 1) presses OK.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "operations/MultiRequester.h"
#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::TestApp;

struct QueuedCase {
    const char* name;
    int mode;
    Choice answer;
    const char* typed; // nullptr: the answer carries no text
    int choice;
    const char* text; // RequesterText afterwards
};

TEST(RequesterAnswer, ButtonsWriteChoiceAndTexts) {
    // Mode 1 requires its text, so an empty one counts as Cancel, while mode 10 accepts it. An
    // answer naming a button the mode hides falls back to Cancel, or to No in mode 4.
    const QueuedCase cases[] = {
        {"OK takes the typed name", 1, Choice::Ok, "NewDir", ChoiceOk, "NewDir"},
        {"OK keeps the proposed name", 6, Choice::Ok, nullptr, ChoiceOk, "given"},
        {"empty required text counts as Cancel", 1, Choice::Ok, "", ChoiceCancel, ""},
        {"empty optional text is an answer", 10, Choice::Ok, "", ChoiceOk, ""},
        {"Cancel leaves the text", 12, Choice::Cancel, "typed", ChoiceCancel, "given"},
        {"All copies the text", 12, Choice::All, "typed", ChoiceAll, "typed"},
        {"All without a field keeps the text", 3, Choice::All, nullptr, ChoiceAll, "given"},
        {"None", 3, Choice::None, nullptr, ChoiceNone, "given"},
        {"Yes", 3, Choice::Yes, nullptr, ChoiceYes, "given"},
        {"No does not read the text", 21, Choice::No, "typed", ChoiceNo, "given"},
        {"hidden button falls back to Cancel", 1, Choice::Yes, nullptr, ChoiceCancel, "given"},
        {"hidden button falls back to No", 4, Choice::Ok, nullptr, ChoiceNo, "given"},
        {"hidden No falls back to Cancel", 14, Choice::No, nullptr, ChoiceCancel, "given"},
    };
    for (const QueuedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.app.requester.RequesterText = "given";
        // The third argument marks the answer as carrying the typed text.
        if (c.typed)
            t.Answer(c.answer, c.typed, true);
        else
            t.Answer(c.answer);
        EXPECT_EQ(ShowRequester(t.app, c.mode), c.choice);
        EXPECT_EQ(t.app.requester.RequesterChoice, c.choice);
        EXPECT_EQ(t.app.requester.RequesterMode, c.mode);
        EXPECT_EQ(t.app.requester.RequesterText, c.text);
    }
}

TEST(RequesterAnswer, WithoutAnAnswerCancelThenNoThenOk) {
    struct Case {
        int mode;
        int choice;
    };
    const Case cases[] = {{1, ChoiceCancel}, {3, ChoiceCancel}, {4, ChoiceNo},
                          {23, ChoiceNo},    {27, ChoiceNo},    {7, ChoiceCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        TestApp t;
        EXPECT_EQ(ShowRequester(t.app, c.mode), c.choice);
    }
}

TEST(RequesterAnswer, CancelReadsNeitherText) {
    TestApp t;
    // Mode 17 has two texts, and Cancel must leave both as they were.
    t.app.requester.RequesterText = "1440000";
    t.app.requester.RequesterText2 = "part";
    t.ui.QueueAnswer({Choice::Cancel, "", false});
    ShowRequester(t.app, 17);
    EXPECT_EQ(t.app.requester.RequesterText2, "part");
    EXPECT_EQ(t.app.requester.RequesterText, "1440000");
}

// The front end edits the fields of the model it is shown; ShowRequester stores them.
class EditingUi : public ScriptedUi {
public:
    std::string main;
    std::string second;
    bool wait = false;
    bool pause = false;
    int button = ChoiceOk - 1;
    bool waitSeen = false;
    bool pauseSeen = false;

    void ShowRequester(MultiRequester& requester) override {
        // Records the check boxes the model was opened with before overwriting them.
        waitSeen = requester.Wait;
        pauseSeen = requester.Pause;
        requester.MainText = main;
        requester.SecondText = second;
        requester.Wait = wait;
        requester.Pause = pause;
        requester.Press(button);
    }
};

struct EditingApp {
    EditingUi ui;
    ManualClock clock;
    // app is declared last, so ui and clock are already built when app is constructed from them.
    App app{ui, clock};
};

TEST(RequesterAnswer, OkStoresBothTextsAndTheCheckBoxes) {
    EditingApp t;
    t.app.requester.RequesterPause = 1;
    t.app.requester.RequesterWait = 0;
    t.ui.main = "ls -l";
    t.ui.second = "ignored";
    t.ui.wait = true;
    t.ui.pause = false;
    // OK stores both texts and both check boxes; the model had been opened with Pause 1 and Wait
    // 0.
    EXPECT_EQ(ShowRequester(t.app, 26), ChoiceOk);
    EXPECT_TRUE(t.ui.pauseSeen);
    EXPECT_FALSE(t.ui.waitSeen);
    EXPECT_EQ(t.app.requester.RequesterText, "ls -l");
    EXPECT_EQ(t.app.requester.RequesterText2, "ignored");
    EXPECT_EQ(t.app.requester.RequesterWait, 1);
    EXPECT_EQ(t.app.requester.RequesterPause, 0);
}

TEST(RequesterAnswer, CancelKeepsTheStoredCheckBoxes) {
    EditingApp t;
    t.app.requester.RequesterPause = 1;
    t.app.requester.RequesterWait = 1;
    t.app.requester.RequesterText = "before";
    t.ui.main = "after";
    t.ui.wait = false;
    t.ui.button = ChoiceCancel - 1;
    // Cancel discards the edited text and the check boxes.
    EXPECT_EQ(ShowRequester(t.app, 26), ChoiceCancel);
    EXPECT_EQ(t.app.requester.RequesterWait, 1);
    EXPECT_EQ(t.app.requester.RequesterPause, 1);
    EXPECT_EQ(t.app.requester.RequesterText, "before");
}

class ClosingUi : public ScriptedUi {
public:
    // Returns without pressing any button, as when a window is closed by its frame.
    void ShowRequester(MultiRequester&) override {}
};

TEST(RequesterAnswer, AWindowClosedWithoutAButtonAnswersZero) {
    ClosingUi ui;
    ManualClock clock;
    App app(ui, clock);
    app.requester.RequesterText = "kept";
    EXPECT_EQ(ShowRequester(app, 12), ChoiceClosed);
    EXPECT_EQ(app.requester.RequesterText, "kept");

    MultiRequester requester(app, 12);
    requester.Close();
    // A press after Close is ignored, and the choice stays ChoiceClosed.
    requester.Press(ChoiceOk - 1);
    EXPECT_TRUE(requester.Closed());
    EXPECT_EQ(requester.Choice(), ChoiceClosed);
}

TEST(RequesterAnswer, EnterInTheMainTextIsOk) {
    TestApp t;
    MultiRequester requester(t.app, 12);
    requester.MainText = "Renamed.txt";
    requester.EnterInMainText();
    EXPECT_TRUE(requester.Closed());
    EXPECT_EQ(requester.Choice(), ChoiceOk);

    MultiRequester required(t.app, 12);
    required.MainText = "";
    // An empty required main text makes Enter answer Cancel, as the OK button does.
    required.EnterInMainText();
    EXPECT_EQ(required.Choice(), ChoiceCancel);

    // Without a main field Enter does nothing.
    MultiRequester question(t.app, 3);
    question.EnterInMainText();
    EXPECT_FALSE(question.Closed());
    EXPECT_TRUE(question.EnterInSecondText());
}

TEST(RequesterAnswer, HiddenButtonsAndSecondPressesAreIgnored) {
    TestApp t;
    MultiRequester requester(t.app, 4);
    // Mode 4 has no OK button, and indices outside the button range are rejected; none of these
    // presses closes the requester.
    requester.Press(ChoiceOk - 1);
    requester.Press(kRequesterButtonCount);
    requester.Press(-1);
    EXPECT_FALSE(requester.Closed());
    requester.Press(ChoiceYes - 1);
    // Only the first accepted press counts; No after Yes is ignored.
    requester.Press(ChoiceNo - 1);
    EXPECT_EQ(requester.Choice(), ChoiceYes);
}

TEST(RequesterAnswer, ScriptedUiRecordsEveryRequester) {
    TestApp t;
    t.app.requester.RequesterText = "Name ?*!draft";
    t.Answer(Choice::Ok, "final", true);
    // The recorded message is only the leading "Name ?" part, while givenText keeps the whole
    // text.
    ShowRequester(t.app, 11);
    t.app.requester.RequesterText = "C:\\x";
    // No answer is queued for this one, so mode 3 records Cancel.
    ShowRequester(t.app, 3);

    const std::vector<ShownRequester>& shown = t.ui.Requesters();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].mode, 11);
    EXPECT_EQ(shown[0].caption, "Batch request");
    EXPECT_EQ(shown[0].message, "Name ?");
    EXPECT_EQ(shown[0].givenText, "Name ?*!draft");
    EXPECT_EQ(shown[0].mainText, "final");
    EXPECT_EQ(shown[0].choice, ChoiceOk);
    EXPECT_EQ(shown[1].mode, 3);
    EXPECT_EQ(shown[1].givenText, "C:\\x");
    EXPECT_EQ(shown[1].choice, ChoiceCancel);
}

TEST(RequesterAnswer, ButtonsAreSpreadEvenlyInIndexOrder) {
    struct Case {
        const char* name;
        int mode;
        int width;
        int buttonWidth;
        std::vector<int> lefts;
    };
    // Five 90-wide buttons in 600 leave 150, six gaps of 25, so the lefts are 25, 140, 255 and so
    // on; two buttons leave 420, three gaps of 140. When the buttons do not fit, as 5 × 90 = 450 >
    // 300, they are placed side by side from 0 and run past the width.
    const Case cases[] = {
        {"five buttons", 3, 600, 90, {25, 140, 255, 370, 485}},
        {"two buttons", 4, 600, 90, {140, 370}},
        {"four buttons", 23, 500, 100, {20, 140, 260, 380}},
        {"too narrow: side by side", 3, 300, 90, {0, 90, 180, 270, 360}},
        {"no buttons", 0, 600, 90, {}},
    };
    TestApp t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiRequester requester(t.app, c.mode);
        EXPECT_EQ(requester.ButtonPositions(c.width, c.buttonWidth), c.lefts);
    }
}

TEST(RequesterAnswer, SpreadButtonsHaveEqualGapsAtBothEnds) {
    TestApp t;
    const int width = 457;
    const int buttonWidth = 71;
    // Every mode from 1 must show at least one button, and 457 leaves room for five 71-wide
    // buttons.
    for (int mode = 1; mode <= kRequesterModeCount; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        std::vector<int> lefts = MultiRequester(t.app, mode).ButtonPositions(width, buttonWidth);
        ASSERT_FALSE(lefts.empty());
        int firstGap = lefts.front();
        int lastGap = width - (lefts.back() + buttonWidth);
        // The gaps at both ends and between buttons may differ by at most one pixel, from
        // rounding.
        EXPECT_LE(std::abs(firstGap - lastGap), 1);
        for (size_t i = 1; i < lefts.size(); ++i) {
            int gap = lefts[i] - lefts[i - 1] - buttonWidth;
            EXPECT_LE(std::abs(gap - firstGap), 1);
            EXPECT_LE(std::abs(firstGap - gap), 1);
        }
    }
}

} // namespace
} // namespace tarvex
