/*
 * Holds the requester's modes as one constant table and finds a row by its mode number. Each row
 * gives a caption text and a message built from pieces: interface texts, line breaks, the caller's
 * text, the error line, a position or the prompt. It also gives the button bits, text fields,
 * check boxes and whether text is required. The short names below only make the rows readable. A
 * static_assert ties the row count to kRequesterModeCount, and FindRequesterMode matches on Mode
 * rather than position, so the rows may be in any order.
 */
#include "operations/RequesterModes.h"

#include <iterator>

#include "operations/MultiRequester.h"

namespace tarvex {

namespace {

// Builds the piece that shows one interface text; T(241) is the Text piece for interface text 241.
constexpr MessagePart T(int number) {
    return {MessagePiece::Text, number};
}
// Pieces other than Text never read TextNumber, so these carry 0.
constexpr MessagePart kBr{MessagePiece::Break, 0};
constexpr MessagePart kGiven{MessagePiece::Given, 0};
constexpr MessagePart kError{MessagePiece::ErrorLine, 0};
constexpr MessagePart kPos{MessagePiece::Position, 0};
// Rows list fewer pieces than kMaxMessageParts; the rest of each Message array keeps the default
// MessagePart, whose Piece is End, and that marks where the message stops. Mode 24, the longest,
// uses seven of the eight.
constexpr MessagePart kPrompt{MessagePiece::Prompt, 0};

// Button sets are ORs of RequesterButtonBit values, so a row's Buttons can be tested bit by bit.
constexpr unsigned kOkCancel = ButtonOk | ButtonCancel;
constexpr unsigned kOkAllCancel = ButtonOk | ButtonAll | ButtonCancel;
constexpr unsigned kOkAllCancelNo = kOkAllCancel | ButtonNo;
constexpr unsigned kOkAllNo = ButtonOk | ButtonAll | ButtonNo;
// Adds Yes to OK, All and Cancel, giving the four buttons of mode 24.
constexpr unsigned kRetry = kOkAllCancel | ButtonYes;
constexpr unsigned kYesNo = ButtonYes | ButtonNo;
constexpr unsigned kYesNoCancel = kYesNo | ButtonCancel;
constexpr unsigned kAllNoneYesNo = ButtonAll | ButtonNone | kYesNo;
// Adds Cancel to All, None, Yes and No; used by modes 3 and 22.
constexpr unsigned kReplace = kAllNoneYesNo | ButtonCancel;

// Named values for the text-field, check-box and required columns, so each row reads as words
// instead of bare booleans.
constexpr TextFields kNoText = TextFields::None;
constexpr TextFields kText = TextFields::Main;
constexpr TextFields kTwoTexts = TextFields::MainAndSecond;
constexpr bool kChecks = true;
constexpr bool kNoChecks = false;
constexpr bool kRequired = true;
constexpr bool kOptional = false;

// Mode 24's message has two more lines than the others and is set smaller to fit.
constexpr int kSmallFont = 10;

// clang-format off
constexpr RequesterModeInfo kModes[] = {
    // mode, caption, message, buttons, text fields, check boxes, text required
    {1,  239, {T(238)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {2,  242, {kError, kBr, kGiven, kBr, T(241)},              kOkAllCancel,   kNoText,   kNoChecks, kOptional},
    {3,  242, {T(243), kGiven, kBr, T(244)},                   kReplace,       kNoText,   kNoChecks, kOptional},
    {4,  242, {kError, kBr, T(245)},                           kYesNo,         kNoText,   kNoChecks, kOptional},
    {5,  247, {T(246)},                                        kOkCancel,      kTwoTexts, kNoChecks, kRequired},
    {6,  249, {T(248)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {7,  251, {T(250)},                                        kYesNoCancel,   kNoText,   kNoChecks, kOptional},
    {8,  251, {T(252)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {9,  254, {T(253)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {10, 256, {T(255)},                                        kOkCancel,      kText,     kNoChecks, kOptional},
    {11, 257, {kPrompt},                                       kOkCancel,      kText,     kNoChecks, kOptional,
         MainTextSource::AfterMarker},
    {12, 259, {T(258)},                                        kOkAllCancel,   kText,     kNoChecks, kRequired},
    {13, 261, {T(260)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {14, 265, {T(262), kGiven, kBr, T(263), kPos, kBr, T(264)}, kOkAllCancel,  kNoText,   kNoChecks, kOptional},
    {15, 267, {T(266)},                                        kOkCancel,      kText,     kNoChecks, kRequired},
    {16, 269, {T(268), kGiven},                                kOkCancel,      kText,     kNoChecks, kRequired},
    {17, 271, {T(270)},                                        kOkCancel,      kTwoTexts, kNoChecks, kRequired},
    {18, 273, {T(272)},                                        kOkCancel,      kText,     kNoChecks, kOptional},
    {19, 242, {kError, kBr, kGiven, kBr, T(241)},              kOkAllCancel,   kNoText,   kNoChecks, kOptional},
    {20, 275, {T(274)},                                        kOkAllCancel,   kText,     kNoChecks, kRequired},
    {21, 276, {T(276), kBr, T(277), kBr, T(244)},              kOkAllCancelNo, kText,     kNoChecks, kRequired},
    {22, 85,  {T(85), kGiven, T(86)},                          kReplace,       kNoText,   kNoChecks, kOptional},
    {23, 436, {T(435), kBr, kGiven, kBr, T(437)},              kAllNoneYesNo,  kNoText,   kNoChecks, kOptional},
    {24, 242, {kError, kBr, kGiven, kBr, T(241), kBr, T(440)}, kRetry,         kNoText,   kNoChecks, kOptional,
         MainTextSource::Given, kSmallFont},
    {25, 65,  {T(64)},                                         kOkCancel,      kText,     kNoChecks, kOptional},
    {26, 448, {T(447)},                                        kOkCancel,      kText,     kChecks,   kOptional},
    {27, 251, {kGiven},                                        kOkAllNo,       kNoText,   kNoChecks, kOptional},
};
// clang-format on

static_assert(std::size(kModes) == kRequesterModeCount, "one entry per mode");

} // namespace

// Returns the first row whose Mode equals `mode`. The number is compared, never used as an index,
// so 0, a negative number or any number absent from the table gives nullptr. The pointer refers to
// the static table and stays valid for the whole run.
const RequesterModeInfo* FindRequesterMode(int mode) {
    for (const RequesterModeInfo& info : kModes) {
        if (info.Mode == mode)
            return &info;
    }
    return nullptr;
}

} // namespace tarvex
