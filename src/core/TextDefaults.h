#pragma once
// The English default texts as tables of {index, text}; SetDefaultTexts walks them.
// Indexes that no table lists start as empty texts.
#include <span>
#include <string_view>

namespace tarvex {

struct TextDefault {
    int Index;
    std::string_view Text;
};

// UiText 1..309: messages, captions and requester prompts.
std::span<const TextDefault> UiMessageDefaults();
// UiText 310..496: tool tips and the later messages and captions.
std::span<const TextDefault> UiToolTipDefaults();
std::span<const TextDefault> PlaceholderHelpDefaults();
std::span<const TextDefault> CommandDescriptionDefaults();

} // namespace tarvex
