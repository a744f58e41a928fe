/*
 * Checks testArchive's codes against files made on the spot: archives written by installed tools,
 * LHA and RAR headers built by hand, and files that must give 0. The expected codes are 1 for zip,
 * 2 for cab, 3 for arj, 4 for rar, 5 for lha and lzh, and 6 for jar. Tool cases are skipped when
 * the tool is missing.
 */
#include "archives/ArchiveSignature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "support/TestMachine.h"

namespace tarvex {
namespace {

// Archive fixtures are made by the real tools at test time where Debian has one (zip,
// gcab, arj); RAR and LHA archives cannot be created by any tool here and are built by
// hand from their documented headers.
class TestArchive : public ::testing::Test {
protected:
    test::TestMachine machine;

    void SetUp() override { machine.WriteFile("D:\\f.txt", "hello, archive\n"); }

    // Runs `command` in the folder of drive D:. Skips the test when `tool` is missing.
    void Run(const std::string& tool, const std::string& command) {
        // GTEST_SKIP and ASSERT only leave this helper, so callers check IsSkipped and
        // HasFatalFailure after calling it.
        if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << tool << " is not installed";
        std::string folder = machine.Host("D:\\f.txt");
        // Strips the file name from f.txt's host path, leaving the folder of drive D:.
        folder.erase(folder.rfind('/'));
        std::string line = "cd '" + folder + "' && " + command + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0) << command;
    }
};

// Bit-wise CRC-16 with the reflected polynomial 0xA001 and a start value of 0, the checksum an LHA
// header stores for the data.
uint16_t Crc16(std::string_view data) {
    uint16_t crc = 0;
    for (char c : data) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

// Little-endian: lowest byte first, so Le(0x1234, 2) is 0x34 then 0x12; bytes above the count are
// dropped.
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
    // The header checksum is the byte sum, modulo 256, of everything after the first two bytes.
    uint8_t sum = 0;
    for (char c : header)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    // The size byte counts that same part; with -lh0-, f.txt and hello it is 5+4+4+4+1+1+1+5+2 =
    // 27.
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
    // Both jar cases expect 6: one has the manifest behind other entries, the other has it behind
    // a streamed one.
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
        // A skip or fatal failure inside Run only ended Run, so the test stops here.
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
        // Cuts the file at the first central directory header, which leaves only local headers;
        // z.zip checks that a plain zip still gives 1 this way.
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
    // The empty zip is just the 22-byte end record. The last two cases show that a zip signature
    // still gives 1 with bad data after it.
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
    // Short signatures, ARJ marks with impossible header sizes and an LHA method in the wrong
    // place must all give 0.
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
    // A missing file and a folder whose name ends in .zip also give 0.
    EXPECT_EQ(testArchive("D:\\missing.zip"), 0);
    machine.MakeDir("D:\\folder.zip");
    EXPECT_EQ(testArchive("D:\\folder.zip"), 0);
}
} // namespace
} // namespace tarvex
