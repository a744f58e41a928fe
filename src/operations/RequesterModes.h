#pragma once
// The requester's modes as data: the caption, how the message is put together, and
// which buttons, text fields and check boxes each mode shows.
#include <array>
#include <cstdint>

namespace tarvex {

enum class MessagePiece : std::uint8_t {
    End,       // no further pieces
    Text,      // an interface text
    Break,     // a line break
    Given,     // RequesterText as the caller set it
    ErrorLine, // "Error " + Str(error number) + ": " + error description
    Position,  // Str(position) + " ($" + position in hexadecimal + ")"
    Prompt,    // RequesterText up to the default-text marker
};

struct MessagePart {
    MessagePiece Piece = MessagePiece::End;
    int TextNumber = 0; // for MessagePiece::Text
};

constexpr int kMaxMessageParts = 8;
constexpr int kNormalMessageFont = 12;

// Button bits in CommandMulti index order.
enum RequesterButtonBit : unsigned {
    ButtonOk = 1u << 0,
    ButtonAll = 1u << 1,
    ButtonNone = 1u << 2,
    ButtonCancel = 1u << 3,
    ButtonYes = 1u << 4,
    ButtonNo = 1u << 5,
};

enum class TextFields : std::uint8_t { None, Main, MainAndSecond };
// Where the main text field's contents come from at opening.
enum class MainTextSource : std::uint8_t { Given, AfterMarker };

struct RequesterModeInfo {
    int Mode;
    int CaptionText; // interface text of the window caption
    std::array<MessagePart, kMaxMessageParts> Message;
    unsigned Buttons;
    TextFields Fields;
    bool CheckBoxes;
    bool TextRequired;
    MainTextSource TextSource = MainTextSource::Given;
    int MessageFontSize = kNormalMessageFont;
};

// Separates the prompt from the default text in mode 11's RequesterText.
constexpr const char* kDefaultTextMarker = "*!";

// Interface texts of the requester's own controls.
constexpr int kFirstButtonCaptionText = 233; // buttons 1..5: "&All" .. "&No"
constexpr const char* kOkCaption = "&OK";
constexpr int kWaitCaptionText = 449;
constexpr int kPauseCaptionText = 450;

// The entry of `mode`, or nullptr for a number outside the table.
const RequesterModeInfo* FindRequesterMode(int mode);

} // namespace tarvex
