/*
 * Checks the Companion.h helpers against fixed tables of inputs and results: last-match search,
 * blank removal, thousands grouping of text and doubles, hex parsing, byte combining and
 * comparison, the block coder DeNCode and archive detection through testArchive. Each table case
 * runs under SCOPED_TRACE so a failure names its case. The TestArchive fixture writes into a
 * test::TestMachine whose drive D: maps to a host folder. Archives there are either made by
 * command-line tools run in that folder or built here from byte strings, and testArchive is then
 * asked for the kind number it reports.
 */
#include "core/Companion.h"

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
    // InitArchiverDLLs takes the status text by reference, and the test expects it to come back
    // unchanged.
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
    // CRInStr gives the 1-based start of the last match and 0 when there is none. For example,
    // "bc" in "abcabc" last starts at zero-based 3 and is reported as 4+1 = 5, and overlapping
    // matches count, so "aa" in "aaaa" gives 3.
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
    // After blanks are trimmed, the text must be wholly a signed decimal or exponent number;
    // anything else gives "0". The value is cut toward zero, so "-0.5" gives "0" with no sign.
    // Digits past 64 bits are still grouped: "18446744073709551616" keeps all twenty digits.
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
    // Doubles follow the same truncation toward zero. NaN and infinity give "0", like text that
    // does not parse.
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
    // Digits after an optional "$" or "0x" are read up to the first non-hex character, and only
    // the low 32 bits are kept. So "1FFFFFFFF" loses its top digit and gives 0xFFFFFFFF, and
    // "100000000" gives 0.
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
    EXPECT_EQ(CMaxOf(1.5, 2.5), 2.5);
    EXPECT_EQ(CMaxOf(2.5, 1.5), 2.5);
    EXPECT_EQ(CMaxOf(-3.0, -7.0), -3.0);
    EXPECT_EQ(CMaxOf(-7.0, -3.0), -3.0);
    EXPECT_EQ(CMaxOf(4.0, 4.0), 4.0);
}

TEST(Companion, CMultiply) {
    // The four bytes combine most significant first: 1*16777216 + 2*65536 + 3*256 + 4 = 16909060,
    // and (0,0,1,0) gives 256.
    EXPECT_EQ(CMultiply(1, 2, 3, 4), 16909060.0);
    EXPECT_EQ(CMultiply(255, 255, 255, 255), 4294967295.0);
    EXPECT_EQ(CMultiply(0, 0, 1, 0), 256.0);
    EXPECT_EQ(CMultiply(0, 0, 0, 0), 0.0);
}

TEST(Companion, CompareByteBuffersBothWays) {
    const std::string a = "abcdefgh";
    const std::string b = "abcdefgX";
    // Only zero against non-zero is checked, so the sign of a difference is left open. The second
    // call compares against a separate copy, so equal content counts, not equal pointers.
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

// Byte i is (i*7 + i/251) & 0xFF, so the bytes do not simply repeat every 256. For example, byte
// 251 is (1757+1) & 0xFF = 222.
std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return data;
}

// Runs DeNCode over `data` in blocks of `blockSize`, carrying the key from block to block.
std::vector<uint8_t> CodeInBlocks(std::vector<uint8_t> data, std::string key, int blockSize) {
    // The last block is short when the size is not a multiple of blockSize: for 3*32768+1000 bytes
    // the fourth call codes 1000. DeNCode rewrites key, so each call's new key feeds the next
    // block.
    for (size_t at = 0; at < data.size(); at += static_cast<size_t>(blockSize)) {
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
    // Coding the coded bytes again, starting from the same key, restores the plain bytes, so one
    // call serves for both directions.
    EXPECT_EQ(CodeInBlocks(coded, key, 32768), plain);

    // Another key gives other bytes, and does not decode.
    std::vector<uint8_t> other = CodeInBlocks(plain, "Quiet Harbour Lantern Seven Ninetz", 32768);
    EXPECT_NE(other, coded);
    // A key that differs only in letter case fails to decode, so case in the key matters.
    EXPECT_NE(CodeInBlocks(coded, "quiet harbour lantern seven ninety", 32768), plain);
}

TEST(Companion, DeNCodeKeyEvolvesIndependentlyOfTheData) {
    std::vector<uint8_t> first(100, 0);
    std::vector<uint8_t> second(100, 0xFF);
    std::string key1 = "Key";
    std::string key2 = "Key";
    DeNCode(first.data(), 100, key1);
    DeNCode(second.data(), 100, key2);
    // Both keys start equal and code different bytes yet end equal, so the new key depends on the
    // old key and not on the data.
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
    DeNCode(again.data(), 100, key1);
    EXPECT_NE(again, first);
}

TEST(Companion, DeNCodeLimits) {
    std::vector<uint8_t> data = Pattern(64);
    std::string empty;
    // An empty key leaves both data and key untouched, and the zero-length call below leaves the
    // data untouched.
    DeNCode(data.data(), 64, empty);
    EXPECT_EQ(data, Pattern(64));
    EXPECT_EQ(empty, "");

    std::string key = "k";
    DeNCode(data.data(), 0, key);
    EXPECT_EQ(data, Pattern(64));

    // At most 32768 bytes per call.
    const std::vector<uint8_t> plain = Pattern(32768 + 16);
    std::vector<uint8_t> big = plain;
    // The 16 bytes past 32768 come back unchanged, so callers with longer buffers must split them,
    // as CodeInBlocks does.
    DeNCode(big.data(), static_cast<int>(big.size()), key);
    EXPECT_NE(std::vector<uint8_t>(big.begin(), big.begin() + 32768),
              std::vector<uint8_t>(plain.begin(), plain.begin() + 32768));
    EXPECT_EQ(std::vector<uint8_t>(big.begin() + 32768, big.end()),
              std::vector<uint8_t>(plain.begin() + 32768, plain.end()));
}

// Archive fixtures are made by the real tools at test time where Debian has one (zip,
// gcab, arj); RAR and LHA archives cannot be created by any tool here and are built by
// hand from their documented headers.
class TestArchive : public ::testing::Test {
protected:
    // Holds the simulated drives. SetUp puts f.txt in D:\, which gives Run a host folder to work
    // in and gives the tools a file to pack.
    test::TestMachine machine;

    void SetUp() override { machine.WriteFile("D:\\f.txt", "hello, archive\n"); }

    // Runs `command` in the folder of drive D:. Skips the test when `tool` is missing.
    void Run(const std::string& tool, const std::string& command) {
        // command -v exits non-zero when the tool is not on the path. GTEST_SKIP and ASSERT_EQ
        // here return only from Run, so callers must check IsSkipped and HasFatalFailure
        // themselves.
        if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << tool << " is not installed";
        // The host path of D:\f.txt without its last component is the folder behind D:, so a file
        // the command writes there is D:\name to testArchive.
        std::string folder = machine.Host("D:\\f.txt");
        folder.erase(folder.rfind('/'));
        std::string line = "cd '" + folder + "' && " + command + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0) << command;
    }
};

// CRC-16 with the reflected polynomial 0xA001 and a zero start, computed bit by bit; LhaArchive
// stores it for the file data.
uint16_t Crc16(std::string_view data) {
    uint16_t crc = 0;
    for (char c : data) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

// Gives the low `bytes` bytes of value, lowest first: Le(0x1234, 2) is "\x34\x12".
std::string Le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A level-0 LHA archive with one stored file: header size, header checksum, then method,
// packed and original size, DOS time, attribute, level 0, name length, name, CRC-16;
// after the data a zero byte ends the archive.
std::string LhaArchive(std::string_view method, std::string_view name, std::string_view data) {
    std::string header = std::string(method) + Le(data.size(), 4) + Le(data.size(), 4) +
                         Le(0x5A2B6000, 4) + '\x20' + '\0' + static_cast<char>(name.size()) +
                         std::string(name) + Le(Crc16(data), 2);
    // The checksum is the byte sum modulo 256 over header only; the size and checksum bytes placed
    // in front are not part of it. header.size() must fit in one byte, so method and name must
    // stay short.
    uint8_t sum = 0;
    for (char c : header)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    return static_cast<char>(header.size()) + std::string(1, static_cast<char>(sum)) + header +
           std::string(data) + '\0';
}

TEST_F(TestArchive, ArchivesMadeByTools) {
    struct Case {
        const char* name;
        const char* tool;
        const char* command;
        const char* file;
        int expected;
    };
    // The expectations pair zip with 1, cab with 2, arj with 3, and a jar holding
    // META-INF/MANIFEST.MF with 6. A jar is therefore told from a plain zip by its entries,
    // wherever the manifest sits.
    const Case cases[] = {
        {"zip", "zip", "zip -q a.zip f.txt", "D:\\a.zip", 1},
        {"zip written as a stream", "zip", "echo data | zip -q s.zip -", "D:\\s.zip", 1},
        {"jar with the manifest after other entries", "zip",
         "mkdir -p META-INF x && echo 'Manifest-Version: 1.0' > META-INF/MANIFEST.MF && "
         "echo a > x/a && echo b > x/b && zip -q -r b.jar f.txt x META-INF",
         "D:\\b.jar", 6},
        // The streamed entry carries no usable sizes in its local header, so only the
        // central directory shows the manifest behind it.
        {"jar whose first entry was streamed", "zip",
         "mkdir -p META-INF && echo 'Manifest-Version: 1.0' > META-INF/MANIFEST.MF && "
         "echo data | zip -q t.jar - && zip -q t.jar META-INF/MANIFEST.MF",
         "D:\\t.jar", 6},
        {"cab", "gcab", "gcab -c c.cab f.txt", "D:\\c.cab", 2},
        {"arj", "arj", "arj a -y e.arj f.txt", "D:\\e.arj", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.tool, c.command);
        // Run skips or fails only itself, so returning here keeps later cases from testing a file
        // that was never made.
        if (IsSkipped() || HasFatalFailure())
            return;
        EXPECT_EQ(testArchive(c.file), c.expected);
    }
}

TEST_F(TestArchive, JarWithoutCentralDirectoryIsFoundFromLocalHeaders) {
    Run("zip", "mkdir -p META-INF && echo 'Manifest-Version: 1.0' > META-INF/MANIFEST.MF && "
               "zip -q -r j.jar f.txt META-INF && zip -q z.zip f.txt");
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const char* name : {"D:\\j.jar", "D:\\z.zip"}) {
        std::string data = machine.ReadFile(name);
        // Cutting at the first central directory signature drops the directory and the end record,
        // leaving only local headers and data. The ASSERT stops the test if the tools wrote no
        // directory.
        size_t central = data.find("PK\x01\x02");
        ASSERT_NE(central, std::string::npos);
        machine.WriteFile(name, data.substr(0, central));
    }
    EXPECT_EQ(testArchive("D:\\j.jar"), 6);
    EXPECT_EQ(testArchive("D:\\z.zip"), 1);
}

TEST_F(TestArchive, HandMadeHeaders) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string contents;
        int expected;
    };
    // RAR headers give 4, and LHA headers give 5 for both "-lh0-" and "-lz5-". A zip head or end
    // record gives 1 even when garbage follows it or its directory points past the end of the
    // file.
    const Case cases[] = {
        {"empty zip", "PK\x05\x06"s + std::string(18, '\0'), 1},
        {"rar 4", "Rar!\x1a\x07\x00\xcf\x90\x73\x00\x00\x0d\x00\x00\x00\x00\x00\x00\x00"s, 4},
        {"rar 5", "Rar!\x1a\x07\x01\x00"s + std::string(8, '\0'), 4},
        {"lha", LhaArchive("-lh0-", "f.txt", "hello"), 5},
        {"lzh variant", LhaArchive("-lz5-", "f.txt", "hello"), 5},
        {"zip head with garbage after it", "PK\x03\x04"s + std::string(100, '\xff'), 1},
        {"zip with a directory beyond the end",
         "PK\x05\x06"s + std::string(6, '\0') + "\x10\x00\x00\x00\xff\xff\xff\x00"s +
             std::string(4, '\0'),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.WriteFile("D:\\h.bin", c.contents);
        EXPECT_EQ(testArchive("D:\\h.bin"), c.expected);
    }
}

TEST_F(TestArchive, NoArchive) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string contents;
    };
    // Each case is a signature cut short or found at the wrong place, or an ARJ mark whose header
    // size is zero or huge; all must give 0 rather than a kind.
    const Case cases[] = {
        {"empty file", ""},
        {"text", "just some text that is long enough\n"},
        {"zip signature cut short", "PK\x03"},
        {"rar signature cut short", "Rar!\x1a"},
        {"arj mark alone", "\x60\xea"},
        {"arj mark with a zero header size", "\x60\xea\x00\x00"s + std::string(40, 'a')},
        {"arj mark with a huge header size", "\x60\xea\xff\xff"s + std::string(40, 'a')},
        {"lha method cut short", "\x20\x00-lh"},
        {"lha method at the wrong place", "-lh5-" + std::string(40, 'a')},
        {"binary junk", "\x00\x01\x02\xfe\xff\x00PK"s + std::string(300, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.WriteFile("D:\\n.bin", c.contents);
        EXPECT_EQ(testArchive("D:\\n.bin"), 0);
    }
    // A missing file and a folder with an archive-like name also give 0.
    EXPECT_EQ(testArchive("D:\\missing.zip"), 0);
    machine.MakeDir("D:\\folder.zip");
    EXPECT_EQ(testArchive("D:\\folder.zip"), 0);
}

} // namespace
} // namespace tarvex
