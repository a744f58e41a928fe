/*
 * Resets the three text tables and fills them from the default tables by index; indexes that no
 * table lists stay empty.
 */
#include "core/Texts.h"

#include "core/TextDefaults.h"

namespace tarvex {

namespace {

template <size_t N>
void Fill(std::array<std::string, N>& table, std::span<const TextDefault> defaults) {
    for (const TextDefault& entry : defaults) {
        // Out-of-range indexes are skipped silently, and a later table naming the same index
        // overwrites the earlier text.
        if (entry.Index >= 0 && static_cast<size_t>(entry.Index) < N)
            table[entry.Index] = entry.Text;
    }
}

template <size_t N> void Clear(std::array<std::string, N>& table) {
    for (std::string& text : table)
        text.clear();
}

} // namespace

const std::string& Texts::Ui(int n) const {
    // A function-local static lets an out-of-range index still return a reference.
    static const std::string empty;
    if (n < 0 || n >= kUiTextCount)
        return empty;
    return UiText[n];
}

void SetDefaultTexts(Texts& texts) {
    Clear(texts.UiText);
    Clear(texts.PlaceholderHelp);
    Clear(texts.CommandDescriptions);
    Fill(texts.UiText, UiMessageDefaults());
    Fill(texts.UiText, UiToolTipDefaults());
    Fill(texts.PlaceholderHelp, PlaceholderHelpDefaults());
    Fill(texts.CommandDescriptions, CommandDescriptionDefaults());
}

} // namespace tarvex
