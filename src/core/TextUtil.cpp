/*
 * Text helpers for the core. Case folding changes only the bytes 'a' to 'z', so UTF-8 sequences
 * pass through unchanged. CharCount and CharMid walk the text one code point at a time through
 * SequenceLength, which treats any malformed byte as a character of its own.
 */
#include "core/TextUtil.h"

#include <cctype>
#include <cstdlib>

namespace tarvex {

namespace {

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Length of the UTF-8 sequence starting at `pos`; 1 for a byte that starts none.
size_t SequenceLength(std::string_view text, size_t pos) {
    auto byte = static_cast<unsigned char>(text[pos]);
    // Lead bytes 0xC2..0xDF claim 2 bytes, 0xE0..0xEF claim 3, and 0xF0 and up claim 4. A
    // truncated sequence or a missing continuation byte falls back to 1; for example, "é" as C3 A9
    // gives 2.
    size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
    if (length == 1 || pos + length > text.size())
        return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = Upper(c);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Example: 42 gives " 42" and -42 gives "-42"; zero also gets the blank.
std::string Str(long long value) {
    std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

int CharCount(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos += SequenceLength(text, pos))
        ++count;
    return count;
}

std::string CharMid(std::string_view text, int start, int count) {
    size_t pos = 0;
    // A start past the end gives an empty text, and a count of zero or less takes nothing.
    for (int skipped = 0; skipped < start && pos < text.size(); ++skipped)
        pos += SequenceLength(text, pos);
    size_t end = pos;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += SequenceLength(text, end);
    return std::string(text.substr(pos, end - pos));
}

double LeadingNumber(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    size_t end = pos;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    bool digits = false;
    // Only digits, one sign and one '.' are collected, so "1e3" reads as 1 and " -3.5kg" as -3.5;
    // strtod sees just the collected text.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
            digits = true;
        }
    }
    // A lone sign or '.' has no digits and gives 0 without calling strtod.
    if (!digits)
        return 0;
    std::string number(text.substr(pos, end - pos));
    return std::strtod(number.c_str(), nullptr);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        // Examples: "a,,b" gives "a", "", "b"; an empty text gives one empty piece; a trailing
        // separator adds an empty last piece.
        size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
}

} // namespace tarvex
