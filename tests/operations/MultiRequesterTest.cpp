/*
 * Checks how MultiRequester sets itself up for each mode number. For each mode it builds the
 * requester on a TestApp and compares the caption, shown buttons, text fields, whether text is
 * required, the message font size and the composed message. The two helpers reduce the button and
 * field queries to short strings, so each mode fits one table row. Message tests set the error
 * number, description, RequesterText and RequesterChoice on app.requester before construction, and
 * the caption test shows that texts are read again at every construction.
 */
#include "operations/MultiRequester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::TestApp;

// The shown buttons as "OK,All,None,Cancel,Yes,No" in index order.
std::string ShownButtons(const MultiRequester& requester) {
    // The names follow button indexes 0 to 5, the same order as the default captions in
    // ButtonCaptions.
    static const char* const kNames[] = {"OK", "All", "None", "Cancel", "Yes", "No"};
    std::string shown;
    for (int i = 0; i < kRequesterButtonCount; ++i) {
        if (!requester.ButtonShown(i))
            continue;
        // A comma goes only between names, so a requester with no buttons gives the empty string.
        if (!shown.empty())
            shown += ",";
        shown += kNames[i];
    }
    return shown;
}

// "-" nothing, "T" main text, "T2" both texts, "T+C" main text with the check boxes.
std::string Fields(const MultiRequester& requester) {
    // Check boxes are tested before the second text. A requester with neither reports only whether
    // the main text shows.
    if (requester.ShowsCheckBoxes())
        return requester.ShowsMainText() ? "T+C" : "C";
    if (requester.ShowsSecondText())
        return requester.ShowsMainText() ? "T2" : "2";
    return requester.ShowsMainText() ? "T" : "-";
}

TEST(MultiRequester, EveryModeShowsItsCaptionButtonsAndFields) {
    struct Case {
        int mode;
        const char* caption;
        const char* buttons;
        const char* fields;
        bool required;
    };
    const Case cases[] = {
        {1, "Make Directory", "OK,Cancel", "T", true},
        {2, "An Error occured", "OK,All,Cancel", "-", false},
        {3, "An Error occured", "All,None,Cancel,Yes,No", "-", false},
        {4, "An Error occured", "Yes,No", "-", false},
        {5, "Rename", "OK,Cancel", "T2", true},
        {6, "Clone", "OK,Cancel", "T", true},
        {7, "Request", "Cancel,Yes,No", "-", false},
        {8, "Request", "OK,Cancel", "T", true},
        {9, "New Archive", "OK,Cancel", "T", true},
        {10, "Execute command", "OK,Cancel", "T", false},
        {11, "Batch request", "OK,Cancel", "T", false},
        {12, "New Name", "OK,All,Cancel", "T", true},
        {13, "Hunt Pattern", "OK,Cancel", "T", true},
        {14, "Bytes found", "OK,All,Cancel", "-", false},
        {15, "Join", "OK,Cancel", "T", true},
        {16, "Relabel Volume", "OK,Cancel", "T", true},
        {17, "Split", "OK,Cancel", "T2", true},
        {18, "Filter", "OK,Cancel", "T", false},
        {19, "An Error occured", "OK,All,Cancel", "-", false},
        {20, "Set Date and Time", "OK,All,Cancel", "T", true},
        {21, "File exists", "OK,All,Cancel,No", "T", true},
        {22, "Directory ", "All,None,Cancel,Yes,No", "-", false},
        {23, "Read-Only-File encountered", "All,None,Yes,No", "-", false},
        {24, "An Error occured", "OK,All,Cancel,Yes", "-", false},
        {25, "Pattern selection", "OK,Cancel", "T", false},
        {26, "Enter Commandline", "OK,Cancel", "T+C", false},
        {27, "Request", "OK,All,No", "-", false},
    };
    // The table must hold exactly one row per mode, so adding a mode without a row fails to
    // compile.
    static_assert(std::size(cases) == kRequesterModeCount);
    TestApp t;
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        MultiRequester requester(t.app, c.mode);
        EXPECT_EQ(requester.Caption(), c.caption);
        EXPECT_EQ(ShownButtons(requester), c.buttons);
        EXPECT_EQ(Fields(requester), c.fields);
        EXPECT_EQ(requester.TextRequired(), c.required);
        // Only mode 24 uses the smaller font size of 10.
        EXPECT_EQ(requester.MessageFontSize(), c.mode == 24 ? 10 : 12);
    }
}

TEST(MultiRequester, UnknownModeShowsNothingAndReturnsZero) {
    TestApp t;
    // 0 and 28 lie just outside the modes 1 to 27 in the table, and -1 is negative. For each,
    // ShowRequester returns ChoiceClosed and also stores it in RequesterChoice, overwriting the 5
    // set just before, and no requester is recorded.
    for (int mode : {0, 28, -1}) {
        SCOPED_TRACE(mode);
        MultiRequester requester(t.app, mode);
        EXPECT_EQ(ShownButtons(requester), "");
        EXPECT_EQ(Fields(requester), "-");
        t.app.requester.RequesterChoice = 5;
        EXPECT_EQ(ShowRequester(t.app, mode), ChoiceClosed);
        EXPECT_EQ(t.app.requester.RequesterChoice, ChoiceClosed);
    }
    EXPECT_TRUE(t.ui.Requesters().empty());
}

TEST(MultiRequester, ButtonAndCheckBoxCaptionsComeFromTheTextsAtEveryOpening) {
    TestApp t;
    MultiRequester first(t.app, 3);
    const std::array<std::string, kRequesterButtonCount> defaults = {"&OK",     "&All", "N&one",
                                                                     "&Cancel", "&Yes", "&No"};
    EXPECT_EQ(first.ButtonCaptions(), defaults);
    EXPECT_EQ(first.WaitCaption(), "Wait");
    EXPECT_EQ(first.PauseCaption(), "Pause");

    // Changing UiText entry 236 between two constructions changes only button 4 (Yes) of the
    // second requester, so captions are read when each requester is built.
    t.app.texts.UiText[236] = "&Ja";
    MultiRequester second(t.app, 3);
    EXPECT_EQ(second.ButtonCaptions()[4], "&Ja");
    EXPECT_EQ(second.ButtonCaptions()[0], "&OK");
}

TEST(MultiRequester, MessagesAreComposedFromTheirParts) {
    struct Case {
        int mode;
        const char* given;
        const char* message;
    };
    const Case cases[] = {
        {2, "C:\\a.txt",
         "Error  53: File not found\rC:\\a.txt\rFile will be skipped\r"
         "Choose ALL to ignore all errors\rCANCEL to abort"},
        {3, "C:\\a.txt", "File exists : C:\\a.txt\rReplace ?"},
        {4, "ignored", "Error  53: File not found\rRetry ?"},
        {11, "Name of the copy ?*!copy.txt", "Name of the copy ?"},
        {14, "C:\\big.bin",
         "Bytes found in C:\\big.bin\rat position :  48879 ($BEEF)\r"
         "Select ALL to find all occurences."},
        {16, "D:", "Please enter new name for drive D:"},
        {19, "C:\\a.txt",
         "Error  53: File not found\rC:\\a.txt\rFile will be skipped\r"
         "Choose ALL to ignore all errors\rCANCEL to abort"},
        {21, "C:\\a.txt", "File exists\rYou may enter a new name.\rReplace ?"},
        {22, "C:\\Old", "Directory C:\\Old is not empty !\rDelete anyway ?"},
        {23, "C:\\ro.txt", "File is Read-Only:\rC:\\ro.txt\rDelete anyway ?"},
        {24, "C:\\a.txt",
         "Error  53: File not found\rC:\\a.txt\rFile will be skipped\r"
         "Choose ALL to ignore all errors\rCANCEL to abort\rYES to retry !"},
        {27, "Delete them ?\r(Selected:  2 entries)", "Delete them ?\r(Selected:  2 entries)"},
        {1, "ignored", "Please enter name of directory to be created"},
    };
    TestApp t;
    // RequesterChoice is 48879 for every row, but only mode 14 shows it, as a position in decimal
    // and hex. GivenText must return RequesterText unchanged even where the message ignores it.
    t.app.requester.ErrorNumber = 53;
    t.app.requester.ErrorDescription = "File not found";
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        t.app.requester.RequesterText = c.given;
        t.app.requester.RequesterChoice = 48879;
        MultiRequester requester(t.app, c.mode);
        EXPECT_EQ(requester.Message(), c.message);
        EXPECT_EQ(requester.GivenText(), c.given);
    }
}

// Numbers are printed with a sign slot: a space before a positive value, as in "Error  53", and a
// minus before a negative one. -1 in hex shows as $FFFFFFFF, its 32-bit pattern.
TEST(MultiRequester, NegativeNumbersKeepTheirSign) {
    TestApp t;
    t.app.requester.ErrorNumber = -5;
    t.app.requester.ErrorDescription = "odd";
    EXPECT_EQ(MultiRequester(t.app, 4).Message(), "Error -5: odd\rRetry ?");
    t.app.requester.RequesterText = "f";
    t.app.requester.RequesterChoice = -1;
    EXPECT_EQ(MultiRequester(t.app, 14).Message(),
              "Bytes found in f\rat position : -1 ($FFFFFFFF)\rSelect ALL to find all occurences.");
}

TEST(MultiRequester, BatchRequestSplitsPromptAndDefault) {
    struct Case {
        const char* name;
        const char* given;
        const char* prompt;
        const char* text;
    };
    // Mode 11 splits RequesterText at the first "*!": the part before it becomes the message and
    // the rest becomes the default text. A later "*!" stays in the default, and with no marker the
    // whole string is the prompt.
    const Case cases[] = {
        {"prompt and default", "Which file ?*!readme.txt", "Which file ?", "readme.txt"},
        {"no marker", "Which file ?", "Which file ?", ""},
        {"empty default", "Which file ?*!", "Which file ?", ""},
        {"only a default", "*!x", "", "x"},
        {"second marker stays in the default", "a*!b*!c", "a", "b*!c"},
    };
    TestApp t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.app.requester.RequesterText = c.given;
        MultiRequester requester(t.app, 11);
        EXPECT_EQ(requester.Message(), c.prompt);
        EXPECT_EQ(requester.MainText, c.text);
    }
}

TEST(MultiRequester, TextModesStartWithTheGivenTexts) {
    TestApp t;
    t.app.requester.RequesterText = "old.txt";
    t.app.requester.RequesterText2 = "*.txt";
    // Mode 5, which shows both text fields, starts MainText and SecondText from RequesterText and
    // RequesterText2.
    MultiRequester requester(t.app, 5);
    EXPECT_EQ(requester.MainText, "old.txt");
    EXPECT_EQ(requester.SecondText, "*.txt");
}

} // namespace
} // namespace tarvex
