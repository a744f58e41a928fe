#pragma once
// Small text and number helpers with fixed contracts: positions in text, blanks, the
// grouped display of byte counts, hexadecimal text, byte blocks.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

// 1-based position of the last occurrence of `pattern` in `text`; 0 when none.
int CRInStr(std::string_view text, std::string_view pattern);
// `text` without its blanks.
std::string CRemoveSpaces(std::string_view text);
// Display form of a byte count given as decimal text: digits grouped by threes with ","
// ("1234567" -> "1,234,567"); a fraction is dropped; text that is not a number shows as "0".
std::string CGMK(std::string_view decimal);
std::string CGMK(double value);
// Value of hexadecimal text (optional "$" or "0x" prefix; stops at the first non-digit),
// wrapped to 32 bits.
uint32_t CConvertToDez(std::string_view hex);
double CMaxOf(double a, double b);
double CMultiply(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0);
// 0 when the two blocks hold the same `length` bytes.
int compareByteBuffers(const void* block1, const void* block2, int64_t length);

} // namespace tarvex
