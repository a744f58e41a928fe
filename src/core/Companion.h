#pragma once
// The companion functions: small helpers with fixed contracts that the rest of the
// program leans on (version, text helpers, number display, byte transforms, archive
// signatures). The entry sorts live with the listings (lister/EntrySort.h).
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

// Version of the companion functions; start-up requires 24 or more.
int DLLVersion();

// Status letters, one per archive library: "A" absent, "B" loaded. Position 1 (index 0)
// stands for the RAR extraction library, position 2 for the ZIP extraction library.
void InitArchiverDLLs(std::string& status);
void FreeArchiverDLLs();

// Archive type by content signature: 1 ZIP, 2 CAB, 3 ARJ, 4 RAR, 5 LHA, 6 JAR; 0 none.
int testArchive(std::string_view drivePath);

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

// Key-evolving transform: the same key turns plain text into code and back. `key` is
// updated so that the next block continues the stream; pass what it holds afterwards to
// the next call. Blocks of at most 32768 bytes. An empty key leaves the block as it is.
void DeNCode(uint8_t* block, int length, std::string& key);

} // namespace tarvex
