/*
 * Checks number-text, coding and library helpers against fixed tables: last-match search, blank
 * removal, thousands grouping of text and doubles, hex parsing, maximum, byte combining and
 * comparison, and the block coder DeNCode. DeNCode's key changes on every call. Each case runs
 * under SCOPED_TRACE so a failure names it, and the DeNCode tests carry the key from block to
 * block.
 */
#include "core/Encode.h"
#include "core/Library.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "support/TestMachine.h"

namespace tarvex {
namespace {

TEST(Companion, VersionAndArchiveLibraries) {
    EXPECT_EQ(DLLVersion(), 24);
    std::string status = "AAAAAA";
    InitArchiverDLLs(status);
    EXPECT_EQ(status, "AAAAAA");
    FreeArchiverDLLs();
}

TEST(Companion, CRInStr) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view pattern;
        int expected;
    };
    // Positions count from 1 and the last match wins. For example, "\\" in "path\\name.ext" sits
    // at zero-based 4 and gives 5, and an empty pattern or empty text gives 0.
    const Case cases[] = {
        {"last of two", "abcabc", "bc", 5},
        {"only one", "path\\name.ext", "\\", 5},
        {"at the start", "abc", "a", 1},
        {"at the end", "abc", "c", 3},
        {"whole text", "abc", "abc", 1},
        {"overlapping", "aaaa", "aa", 3},
        {"not found", "abc", "x", 0},
        {"case matters", "abc", "B", 0},
        {"pattern longer than text", "ab", "abc", 0},
        {"empty pattern", "abc", "", 0},
        {"empty text", "", "a", 0},
        {"both empty", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CRInStr(c.text, c.pattern), c.expected);
    }
}

TEST(Companion, CRemoveSpaces) {
    EXPECT_EQ(CRemoveSpaces("  a b  c "), "abc");
    EXPECT_EQ(CRemoveSpaces("a\tb"), "a\tb"); // only blanks go
    EXPECT_EQ(CRemoveSpaces("   "), "");
    EXPECT_EQ(CRemoveSpaces(""), "");
}

TEST(Companion, CGMKFromText) {
    struct Case {
        const char* name;
        std::string_view decimal;
        std::string expected;
    };
    // Text that is not wholly a signed decimal or exponent number after blanks are trimmed gives
    // "0". So "1,234" fails because a comma is not accepted as input, while "1.5E+6" is expanded
    // to 1,500,000 before grouping.
    const Case cases[] = {
        {"zero", "0", "0"},
        {"three digits", "999", "999"},
        {"four digits", "1000", "1,000"},
        {"seven digits", "1234567", "1,234,567"},
        {"six digits", "123456", "123,456"},
        {"leading blank of a decimal text", " 1234", "1,234"},
        {"trailing blank", "1234 ", "1,234"},
        {"negative", "-1234567", "-1,234,567"},
        {"negative small", "-12", "-12"},
        {"plus sign", "+1000", "1,000"},
        {"fraction dropped", "1234.99", "1,234"},
        {"negative fraction", "-1234.5", "-1,234"},
        {"negative below one", "-0.5", "0"},
        {"leading zeros", "0001000", "1,000"},
        {"beyond 64 bits", "18446744073709551616", "18,446,744,073,709,551,616"},
        {"exponent form", "1.5E+6", "1,500,000"},
        {"empty", "", "0"},
        {"blank", " ", "0"},
        {"sign only", "-", "0"},
        {"point only", ".", "0"},
        {"letters", "abc", "0"},
        {"trailing letters", "12a", "0"},
        {"already grouped", "1,234", "0"},
        {"broken exponent", "1e", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGMK(c.decimal), c.expected);
    }
}

TEST(Companion, CGMKFromDouble) {
    struct Case {
        const char* name;
        double value;
        std::string expected;
    };
    // 1e15 shows a double is grouped through all its integer digits, and -0.25 is cut to zero and
    // loses its sign.
    const Case cases[] = {
        {"zero", 0.0, "0"},
        {"fraction dropped", 1234567.9, "1,234,567"},
        {"negative", -1234.5, "-1,234"},
        {"negative below one", -0.25, "0"},
        {"large", 1e15, "1,000,000,000,000,000"},
        {"four gigabytes", 4294967296.0, "4,294,967,296"},
        {"not a number", std::nan(""), "0"},
        {"infinite", std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGMK(c.value), c.expected);
    }
}

TEST(Companion, CConvertToDez) {
    struct Case {
        const char* name;
        std::string_view hex;
        uint32_t expected;
    };
    // "12G4" stops at G and gives 0x12 = 18. An empty text, a bare "0x" or text with no hex digits
    // gives 0.
    const Case cases[] = {
        {"plain", "FF", 255},
        {"lower case", "ff", 255},
        {"dollar prefix", "$1a", 26},
        {"0x prefix", "0x1A", 26},
        {"stops at a non-digit", "12G4", 0x12},
        {"largest", "FFFFFFFF", 0xFFFFFFFFu},
        {"wraps to 32 bits", "1FFFFFFFF", 0xFFFFFFFFu},
        {"wraps to zero", "100000000", 0},
        {"empty", "", 0},
        {"prefix only", "0x", 0},
        {"no digits", "xyz", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CConvertToDez(c.hex), c.expected);
    }
}

TEST(Companion, CMaxOfBothWays) {
    // The larger value must come back in either argument order, including for negatives and equal
    // values.
    EXPECT_EQ(CMaxOf(1.5, 2.5), 2.5);
    EXPECT_EQ(CMaxOf(2.5, 1.5), 2.5);
    EXPECT_EQ(CMaxOf(-3.0, -7.0), -3.0);
    EXPECT_EQ(CMaxOf(-7.0, -3.0), -3.0);
    EXPECT_EQ(CMaxOf(4.0, 4.0), 4.0);
}

TEST(Companion, CMultiply) {
    // 255 in all four places gives 4294967295 = 2^32-1, which a double holds exactly.
    EXPECT_EQ(CMultiply(1, 2, 3, 4), 16909060.0);
    EXPECT_EQ(CMultiply(255, 255, 255, 255), 4294967295.0);
    EXPECT_EQ(CMultiply(0, 0, 1, 0), 256.0);
    EXPECT_EQ(CMultiply(0, 0, 0, 0), 0.0);
}

TEST(Companion, CompareByteBuffersBothWays) {
    const std::string a = "abcdefgh";
    const std::string b = "abcdefgX";
    EXPECT_EQ(compareByteBuffers(a.data(), a.data(), 8), 0);
    EXPECT_EQ(compareByteBuffers(a.data(), std::string(a).data(), 8), 0);
    EXPECT_NE(compareByteBuffers(a.data(), b.data(), 8), 0);
    EXPECT_NE(compareByteBuffers(b.data(), a.data(), 8), 0);
    // Only `length` bytes count.
    EXPECT_EQ(compareByteBuffers(a.data(), b.data(), 7), 0);
    EXPECT_EQ(compareByteBuffers(b.data(), a.data(), 7), 0);
    EXPECT_EQ(compareByteBuffers(a.data(), b.data(), 0), 0);
    // A difference in the first byte is found as well.
    EXPECT_NE(compareByteBuffers("xbc", "abc", 3), 0);
}

// Byte i is (i*7 + i/251) & 0xFF. For example, i=2 gives 14 and i=502 gives (3514+2) & 0xFF = 188.
std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return data;
}

// Runs DeNCode over `data` in blocks of `blockSize`, carrying the key from block to block.
std::vector<uint8_t> CodeInBlocks(std::vector<uint8_t> data, std::string key, int blockSize) {
    for (size_t at = 0; at < data.size(); at += static_cast<size_t>(blockSize)) {
        // std::min limits the final block to the bytes left, and the result is then narrowed to
        // int for DeNCode.
        int length = static_cast<int>(std::min<size_t>(blockSize, data.size() - at));
        DeNCode(data.data() + at, length, key);
    }
    return data;
}

TEST(Companion, DeNCodeRoundTripOverSeveralBlocks) {
    const std::vector<uint8_t> plain = Pattern(3 * 32768 + 1000);
    const std::string key = "Quiet Harbour Lantern Seven Ninety";
    std::vector<uint8_t> coded = CodeInBlocks(plain, key, 32768);
    EXPECT_NE(coded, plain);
    // Coding again in the same block sizes, starting from the same key, restores the plain bytes.
    EXPECT_EQ(CodeInBlocks(coded, key, 32768), plain);

    // Another key gives other bytes, and does not decode.
    std::vector<uint8_t> other = CodeInBlocks(plain, "Quiet Harbour Lantern Seven Ninetz", 32768);
    EXPECT_NE(other, coded);
    EXPECT_NE(CodeInBlocks(coded, "quiet harbour lantern seven ninety", 32768), plain);
}

TEST(Companion, DeNCodeKeyEvolvesIndependentlyOfTheData) {
    std::vector<uint8_t> first(100, 0);
    std::vector<uint8_t> second(100, 0xFF);
    std::string key1 = "Key";
    std::string key2 = "Key";
    DeNCode(first.data(), 100, key1);
    // The keys end equal after coding zeros and 0xFF bytes, which shows the key update ignores the
    // data.
    DeNCode(second.data(), 100, key2);
    EXPECT_EQ(key1, key2);
    EXPECT_NE(key1, "Key");
    EXPECT_EQ(key1.size(), 3u);
    // The key stays storable text: printable, no blanks.
    for (char c : key1) {
        EXPECT_GT(c, ' ');
        EXPECT_LT(c, 0x7F);
    }
    // The next block uses the new key: the same zeros code differently.
    std::vector<uint8_t> again(100, 0);
    // again holds the same zeros that first did, so the different output comes from key1 alone.
    DeNCode(again.data(), 100, key1);
    EXPECT_NE(again, first);
}

TEST(Companion, DeNCodeLimits) {
    std::vector<uint8_t> data = Pattern(64);
    std::string empty;
    // With an empty key nothing is coded and the key stays empty.
    DeNCode(data.data(), 64, empty);
    EXPECT_EQ(data, Pattern(64));
    EXPECT_EQ(empty, "");

    std::string key = "k";
    DeNCode(data.data(), 0, key);
    EXPECT_EQ(data, Pattern(64));

    // At most 32768 bytes per call.
    const std::vector<uint8_t> plain = Pattern(32768 + 16);
    std::vector<uint8_t> big = plain;
    // Only the first 32768 bytes of this 32784-byte buffer change.
    DeNCode(big.data(), static_cast<int>(big.size()), key);
    EXPECT_NE(std::vector<uint8_t>(big.begin(), big.begin() + 32768),
              std::vector<uint8_t>(plain.begin(), plain.begin() + 32768));
    EXPECT_EQ(std::vector<uint8_t>(big.begin() + 32768, big.end()),
              std::vector<uint8_t>(plain.begin() + 32768, plain.end()));
}

} // namespace
} // namespace tarvex
