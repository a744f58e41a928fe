#pragma once
// Small text helpers used all over the core. Texts are UTF-8; case folding is ASCII
// (the same rule the file system resolution uses).
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

std::string UpperCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// The decimal text of a number with a leading blank when it is not negative.
std::string Str(long long value);

// Number of characters (code points; a byte that is not valid UTF-8 counts as one).
int CharCount(std::string_view text);
// `count` characters starting at character `start` (0-based).
std::string CharMid(std::string_view text, int start, int count);

// The leading decimal number of a text: blanks skipped, sign and fraction allowed,
// reading stops at the first character that cannot continue it; no number gives 0.
double LeadingNumber(std::string_view text);

// Splits at every occurrence of `separator`; empty pieces are kept.
std::vector<std::string> SplitText(std::string_view text, char separator);

} // namespace tarvex
