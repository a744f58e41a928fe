#include "core/CharWidth.h"

#include <algorithm>
#include <array>

#include "core/TextUtil.h"

namespace tarvex {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The East Asian wide and full-width blocks.
constexpr std::array<Range, 16> kWide = {{
    {0x1100, 0x115F},   // Hangul Jamo initials
    {0x2E80, 0x303E},   // CJK radicals, punctuation
    {0x3041, 0x33FF},   // kana, compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x1F300, 0x1F64F}, // pictographs, emoticons
    {0x1F900, 0x1F9FF}, // supplemental pictographs
    {0x20000, 0x2FFFD}, // CJK extensions B and beyond
    {0x30000, 0x3FFFD}, // CJK extension G
    {0x1B000, 0x1B2FF}, // kana supplement
}};

// The code point of one UTF-8 sequence; 0 when the bytes are not one.
char32_t CodePoint(std::string_view bytes) {
    if (bytes.empty())
        return 0;
    unsigned char lead = static_cast<unsigned char>(bytes[0]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || bytes.size() != length)
        return 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    return code;
}

} // namespace

int CharColumns(std::string_view oneChar) {
    char32_t code = CodePoint(oneChar);
    for (const Range& range : kWide) {
        if (code >= range.first && code <= range.last)
            return 2;
    }
    return 1;
}

int TextColumns(std::string_view text) {
    int columns = 0;
    for (size_t pos = 0; pos < text.size();) {
        std::string one = CharMid(text.substr(pos), 0, 1);
        columns += CharColumns(one);
        pos += std::max<size_t>(one.size(), 1);
    }
    return columns;
}

} // namespace tarvex
