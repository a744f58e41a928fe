/*
 * Small text and number helpers used across the core, with edge cases fixed by their code.
 */
#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tarvex {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only ' ' counts as a blank; tabs and other white space stay.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "1234567" -> "1,234,567"; `digits` holds digits only, without leading zeros.
std::string GroupByThrees(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit with a multiple of three digits after it: for "1234567"
        // (size 7) that is i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Consumes the leading digits of `text` and returns them; empty when `text` does not start with a
// digit.
std::string_view TakeDigits(std::string_view& text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Numbers in exponent form ("1.5E+15") come from the display of large doubles.
std::string FromExponentForm(std::string_view number) {
    // std::from_chars rejects a leading '+', so it is removed here; a '-' is accepted.
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Any text left after the number, or a parse failure, makes the whole text "0".
    if (error != std::errc() || end != number.data() + number.size())
        return "0";
    return CGMK(value);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Example: "a.b.c" with "." finds the last dot at index 3 and returns 4; an empty pattern gives 0,
// not a match.
int CRInStr(std::string_view text, std::string_view pattern) {
    if (pattern.empty())
        return 0;
    size_t at = text.rfind(pattern);
    return at == std::string_view::npos ? 0 : static_cast<int>(at + 1);
}

std::string CRemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ')
            result += c;
    }
    return result;
}

// Trace: " -0012.5" trims to "-0012.5", whole "0012", fraction "5", zeros stripped to "12", result
// "-12"; "12abc" gives "0".
std::string CGMK(std::string_view decimal) {
    // Callers often pass numbers with the leading blank of their decimal text.
    std::string_view number = TrimBlanks(decimal);
    std::string_view rest = number;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string_view whole = TakeDigits(rest);
    std::string_view fraction;
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        fraction = TakeDigits(rest);
    }
    if (whole.empty() && fraction.empty())
        return "0";
    // Only an exponent may follow the digits; "1.5E+15" is parsed as a double and comes back as
    // "1,500,000,000,000,000".
    if (!rest.empty())
        return rest.front() == 'e' || rest.front() == 'E' ? FromExponentForm(number) : "0";
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    // A whole part of only zeros ("0.5", ".5", "-0") gives "0", never "-0".
    if (whole.empty())
        return "0";
    return (negative ? "-" : "") + GroupByThrees(whole);
}

// NaN and infinities show as "0".
std::string CGMK(double value) {
    if (!std::isfinite(value))
        return "0";
    // A double's whole part has at most 309 digits.
    char digits[400];
    // "%.0f" never writes an exponent, so the call back into the text form cannot come round to
    // FromExponentForm again; the buffer holds the 309 digits, a sign and the terminator.
    std::snprintf(digits, sizeof digits, "%.0f", std::trunc(value));
    return CGMK(std::string_view(digits));
}

// Example: "$1F" gives 31 and "0x1G" stops at G to give 1; blank or empty text gives 0.
uint32_t CConvertToDez(std::string_view hex) {
    hex = TrimBlanks(hex);
    if (hex.starts_with('$'))
        hex.remove_prefix(1);
    else if (hex.starts_with("0x") || hex.starts_with("0X"))
        hex.remove_prefix(2);
    uint32_t value = 0;
    for (char c : hex) {
        int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        // Nine 'F' digits give 0xFFFFFFFF, because each step shifts the top digit out.
        value = value * 16 + static_cast<uint32_t>(digit); // wraps to 32 bits
    }
    return value;
}

// On a tie, or when either value is NaN, `a` is returned.
double CMaxOf(double a, double b) {
    return a < b ? b : a;
}

// Treats the four bytes as a big-endian unsigned value: (1, 0, 0, 2) gives 16777218; a double
// holds every result exactly.
double CMultiply(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0) {
    return b3 * 16777216.0 + b2 * 65536.0 + b1 * 256.0 + b0;
}

int compareByteBuffers(const void* block1, const void* block2, int64_t length) {
    // Blocks are not read when the length is zero or negative or both pointers are the same.
    if (length <= 0 || block1 == block2)
        return 0;
    // A null block orders before a non-null one.
    if (block1 == nullptr || block2 == nullptr)
        return block1 == nullptr ? -1 : 1;
    int order = std::memcmp(block1, block2, static_cast<size_t>(length));
    // Folds memcmp's result to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

} // namespace tarvex
