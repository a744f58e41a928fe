/*
 * Checks FindFiles and AnyMatch against a fixture folder C:\dir. It holds a small file, a sparse
 * file over 4 GiB, two long names that share an alias basis, a dot file and a subfolder. Listing
 * turns the returned vector into a map keyed by name, so the tests can check each entry's alias,
 * size, attributes and times directly.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// 5 << 30 is 5,368,709,120 bytes, more than a 32-bit size can hold.
constexpr uint64_t bigSize = 5ull << 30; // past 32 bits

class DirectorySearchTest : public ::testing::Test {
protected:
    DirectorySearchTest() {
        machine.WriteFile("C:\\dir\\small.txt", "12345");
        machine.WriteFile("C:\\dir\\big.bin");
        // resize_file extends the file without writing any data, so the test uses little disk
        // space.
        std::filesystem::resize_file(machine.Host("C:\\dir\\big.bin"), bigSize); // sparse
        machine.WriteFile("C:\\dir\\Long File A.txt");
        machine.WriteFile("C:\\dir\\Long File B.txt");
        machine.WriteFile("C:\\dir\\.hidden");
        machine.MakeDir("C:\\dir\\Sub Folder");
    }

    // The map lets tests index results however FindFiles orders them.
    std::map<std::string, FindData> Listing(const char* pattern) const {
        std::map<std::string, FindData> byName;
        for (FindData& data : FindFiles(pattern))
            byName[data.name] = std::move(data);
        return byName;
    }

    TestMachine machine;
};

TEST_F(DirectorySearchTest, ListsEveryEntryWithItsDetails) {
    ::symlink("nowhere", machine.Host("C:\\dir\\dangling").c_str());
    std::map<std::string, FindData> found = Listing("C:\\dir\\*.*");
    // The seven entries are the six from the fixture plus the dangling link, which is listed even
    // though its target is missing.
    ASSERT_EQ(found.size(), 7u); // never "." or ".."
    EXPECT_EQ(found["big.bin"].size, bigSize);
    EXPECT_EQ(found["small.txt"].size, 5u);
    EXPECT_EQ(found["small.txt"].attributes, Attr::Normal);
    // small.txt is already a valid short name, so it has no alias.
    EXPECT_EQ(found["small.txt"].shortName, "");
    EXPECT_EQ(found["Sub Folder"].attributes, Attr::Directory);
    EXPECT_EQ(found["Sub Folder"].size, 0u);
    EXPECT_EQ(found["Sub Folder"].shortName, "SUBFOL~1");
    EXPECT_EQ(found[".hidden"].attributes, Attr::Hidden);
    EXPECT_EQ(found[".hidden"].shortName, "HIDDEN~1");
    EXPECT_EQ(found["Long File A.txt"].shortName, "LONGFI~1.TXT");
    EXPECT_EQ(found["Long File B.txt"].shortName, "LONGFI~2.TXT");
    EXPECT_TRUE(found.count("dangling"));
}

TEST_F(DirectorySearchTest, TimesAreTheHostTimes) {
    struct stat info {};
    ASSERT_EQ(::stat(machine.Host("C:\\dir\\small.txt").c_str(), &info), 0);
    FindData small = Listing("C:\\dir\\small.txt")["small.txt"];
    EXPECT_EQ(small.lastWriteTime, FileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec));
    EXPECT_EQ(small.lastAccessTime, FileTimeFromUnix(info.st_atim.tv_sec, info.st_atim.tv_nsec));
    // Only bounds are checked for the creation time: it must be positive and no later than the
    // last write.
    EXPECT_GT(small.creationTime, 0);
    EXPECT_LE(small.creationTime, small.lastWriteTime);
}

// Pattern and folder match ignoring case, and forward slashes also work as separators. "Long File
// B.txt" keeps alias ~2 even as the only match because numbering counts the whole folder. The
// three .txt matches are small.txt and the two long names.
TEST_F(DirectorySearchTest, PatternsFilterButAliasesCountTheWholeDirectory) {
    std::map<std::string, FindData> found = Listing("c:\\DIR\\*b.TXT");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->second.name, "Long File B.txt");
    EXPECT_EQ(found.begin()->second.shortName, "LONGFI~2.TXT");
    EXPECT_EQ(Listing("C:/dir/*.txt").size(), 3u);
    EXPECT_TRUE(Listing("C:\\dir\\*.xyz").empty());
}

// A plain name finds its own entry ignoring case, and an alias finds the entry it belongs to.
TEST_F(DirectorySearchTest, PlainNamesFindTheOneEntryTheyStandFor) {
    struct Case {
        const char* pattern;
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {"C:\\dir\\small.txt", "small.txt", ""},
        {"C:\\DIR\\SMALL.TXT", "small.txt", ""},
        {"C:\\dir\\LONGFI~2.TXT", "Long File B.txt", "LONGFI~2.TXT"},
        {"C:\\dir\\sub folder", "Sub Folder", "SUBFOL~1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<FindData> found = FindFiles(c.pattern);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, c.name);
        EXPECT_EQ(found[0].shortName, c.shortName);
        EXPECT_TRUE(AnyMatch(c.pattern));
    }
}

// Each of these gives no entries: a missing folder, a missing name, an unmatched pattern, an
// unmapped drive, ".." and a bare root.
TEST_F(DirectorySearchTest, NothingForMissingFoldersNamesAndRoots) {
    for (const char* pattern : {"C:\\nothere\\*.*", "C:\\dir\\nothere", "C:\\dir\\*.xyz", "Q:\\*.*",
                                "C:\\dir\\..", "C:\\"}) {
        SCOPED_TRACE(pattern);
        EXPECT_TRUE(FindFiles(pattern).empty());
        EXPECT_FALSE(AnyMatch(pattern));
    }
    EXPECT_TRUE(AnyMatch("C:\\dir\\*.bin"));
}

// The invalid byte is kept in the name as it is and becomes one underscore in the alias. The
// file's "x" gives size 1.
TEST_F(DirectorySearchTest, NamesThatAreNotUtf8ComeBackAsTheyAre) {
    const std::string raw = "bad\xFFname";
    machine.WriteFile("D:\\" + raw, "x");
    std::vector<FindData> found = FindFiles("D:\\*.*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, raw);
    EXPECT_EQ(found[0].shortName, "BAD_NA~1");
    EXPECT_EQ(found[0].size, 1u);
}

} // namespace
} // namespace platform
