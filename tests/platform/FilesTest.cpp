/*
 * Checks file operations on drive paths in a TestMachine: queries, making and removing folders,
 * deleting, moving, atomic replacement, whole-file reads, the File handle and LineReader. Names
 * resolve ignoring case throughout. Errors come back as std::error_code and are compared with
 * std::errc values. An empty code means success, so successful calls are checked with
 * EXPECT_FALSE.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// directory_iterator gives no fixed order, so the names are sorted before they are compared.
std::vector<std::string> NamesIn(const std::string& hostDir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(hostDir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// info starts zeroed, so a failed stat gives mode 0.
mode_t ModeOf(const std::string& host) {
    struct stat info {};
    ::stat(host.c_str(), &info);
    return info.st_mode & 0777;
}

class FilesTest : public ::testing::Test {
protected:
    // Mode 0444 clears every write bit, so locked.txt reads as read-only.
    FilesTest() {
        machine.WriteFile("C:\\dir\\file.txt", "hello");
        machine.WriteFile("C:\\dir\\locked.txt", "keep");
        ::chmod(machine.Host("C:\\dir\\locked.txt").c_str(), 0444);
    }
    TestMachine machine;
};

TEST_F(FilesTest, QueriesResolveNamesIgnoringCase) {
    EXPECT_TRUE(PathExists("C:\\DIR\\FILE.TXT"));
    EXPECT_FALSE(PathExists("C:\\dir\\nothere"));
    EXPECT_TRUE(IsDirectory("c:\\Dir"));
    EXPECT_FALSE(IsDirectory("C:\\dir\\file.txt"));
    EXPECT_EQ(FileSize("C:\\dir\\file.txt"), 5u);
    // FileSize gives nullopt for a folder as well as for a missing path.
    EXPECT_EQ(FileSize("C:\\dir"), std::nullopt);
    EXPECT_EQ(FileSize("C:\\nothere"), std::nullopt);
}

TEST_F(FilesTest, DirectoriesAreMadeAndRemoved) {
    EXPECT_FALSE(CreateDirectory("C:\\dir\\new"));
    EXPECT_TRUE(machine.Exists("C:\\dir\\new"));
    // An existing folder spelled in different case counts as the same name, as does the removal
    // below.
    EXPECT_EQ(CreateDirectory("C:\\DIR\\NEW"), std::errc::file_exists);
    EXPECT_EQ(CreateDirectory("C:\\missing\\new"), std::errc::no_such_file_or_directory);
    // C:\dir still holds files, so removing it is refused.
    EXPECT_EQ(RemoveDirectory("C:\\dir"), std::errc::directory_not_empty);
    EXPECT_FALSE(RemoveDirectory("C:\\dir\\New"));
    EXPECT_FALSE(machine.Exists("C:\\dir\\new"));
}

TEST_F(FilesTest, DeleteRefusesDirectoriesAndReadOnlyFiles) {
    EXPECT_EQ(DeleteFile("C:\\dir"), std::errc::is_a_directory);
    // DeleteFile refuses the read-only file and leaves it in place.
    EXPECT_EQ(DeleteFile("C:\\dir\\locked.txt"), std::errc::permission_denied);
    EXPECT_TRUE(machine.Exists("C:\\dir\\locked.txt"));
    EXPECT_EQ(DeleteFile("C:\\dir\\nothere"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(DeleteFile("C:\\dir\\FILE.TXT"));
    EXPECT_FALSE(machine.Exists("C:\\dir\\file.txt"));
}

TEST_F(FilesTest, MoveNeverReplacesAnotherEntry) {
    // The target exists, so the move fails and the target keeps its contents. A move across
    // drives, from C: to D:, succeeds.
    EXPECT_EQ(MoveFile("C:\\dir\\file.txt", "C:\\dir\\locked.txt"), std::errc::file_exists);
    EXPECT_EQ(machine.ReadFile("C:\\dir\\locked.txt"), "keep");
    EXPECT_EQ(MoveFile("C:\\dir\\nothere", "C:\\dir\\x"), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(MoveFile("C:\\dir\\file.txt", "D:\\moved.txt"));
    EXPECT_EQ(machine.ReadFile("D:\\moved.txt"), "hello");
    // A change of case only is a rename of the same entry.
    EXPECT_FALSE(MoveFile("D:\\moved.txt", "D:\\MOVED.TXT"));
    // Only "MOVED.TXT" remains, so the case change renamed the entry in place.
    EXPECT_EQ(NamesIn(machine.Host("D:")), std::vector<std::string>{"MOVED.TXT"});
}

TEST_F(FilesTest, AtomicWriteReplacesTheTargetAndLeavesNothingElse) {
    ::chmod(machine.Host("C:\\dir\\file.txt").c_str(), 0640);
    // The replacement keeps the target's 0640 mode and writes bytes with an embedded NUL exactly.
    // Refusals for a read-only target, a folder and a missing folder leave the target untouched.
    // The final listing shows no temporary file was left behind.
    EXPECT_FALSE(WriteFileAtomic("C:\\DIR\\file.txt", "new contents"));
    EXPECT_EQ(machine.ReadFile("C:\\dir\\file.txt"), "new contents");
    EXPECT_EQ(ModeOf(machine.Host("C:\\dir\\file.txt")), 0640u);
    EXPECT_FALSE(WriteFileAtomic("C:\\dir\\created.cfg", std::string("a\0b", 3)));
    EXPECT_EQ(machine.ReadFile("C:\\dir\\created.cfg"), std::string("a\0b", 3));
    EXPECT_EQ(WriteFileAtomic("C:\\dir\\locked.txt", "x"), std::errc::permission_denied);
    EXPECT_EQ(WriteFileAtomic("C:\\dir", "x"), std::errc::is_a_directory);
    EXPECT_EQ(WriteFileAtomic("C:\\missing\\x", "x"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(machine.ReadFile("C:\\dir\\locked.txt"), "keep");
    EXPECT_EQ(NamesIn(machine.Host("C:\\dir")),
              (std::vector<std::string>{"created.cfg", "file.txt", "locked.txt"}));
}

TEST_F(FilesTest, ReadWholeFile) {
    EXPECT_EQ(ReadWholeFile("c:\\dir\\file.txt"), "hello");
    EXPECT_EQ(ReadWholeFile("C:\\dir\\nothere"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("C:\\dir"), std::nullopt);
}

TEST_F(FilesTest, FileOpenModes) {
    std::error_code error;
    {
        File file = File::Open("C:\\dir\\out.bin", OpenMode::Write, error);
        ASSERT_TRUE(file.IsOpen()) << error.message();
        EXPECT_TRUE(file.Write("abcdef", 6, error));
    }
    {
        File file = File::Open("C:\\dir\\out.bin", OpenMode::Append, error);
        EXPECT_TRUE(file.Write("gh", 2, error));
    }
    File file = File::Open("C:\\dir\\OUT.BIN", OpenMode::ReadWrite, error);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), 8u);
    EXPECT_TRUE(file.Seek(2, error));
    EXPECT_TRUE(file.Write("XY", 2, error));
    EXPECT_EQ(file.Position(), 4);
    // The moved-from handle is closed. The new handle reads all 8 bytes, and then 0 at end of
    // file.
    File moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(moved.Seek(0, error));
    char buffer[16] = {};
    EXPECT_EQ(moved.Read(buffer, sizeof buffer, error), 8);
    EXPECT_EQ(std::string(buffer, 8), "abXYefgh");
    EXPECT_EQ(moved.Read(buffer, sizeof buffer, error), 0);
}

TEST_F(FilesTest, FileOpenFailures) {
    struct Case {
        const char* name;
        const char* path;
        OpenMode mode;
        std::errc expected;
    };
    const Case cases[] = {
        {"missing for reading", "C:\\dir\\nothere", OpenMode::Read,
         std::errc::no_such_file_or_directory},
        {"missing for update", "C:\\dir\\nothere", OpenMode::ReadWrite,
         std::errc::no_such_file_or_directory},
        {"read-only for writing", "C:\\dir\\locked.txt", OpenMode::Write,
         std::errc::permission_denied},
        {"read-only for appending", "C:\\dir\\locked.txt", OpenMode::Append,
         std::errc::permission_denied},
        {"directory", "C:\\dir", OpenMode::Read, std::errc::is_a_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_FALSE(File::Open(c.path, c.mode, error).IsOpen());
        EXPECT_EQ(error, c.expected);
    }
    std::error_code error;
    // Opening the read-only file for reading works and leaves it unchanged.
    EXPECT_TRUE(File::Open("C:\\dir\\locked.txt", OpenMode::Read, error).IsOpen());
    EXPECT_EQ(machine.ReadFile("C:\\dir\\locked.txt"), "keep");
}

// CR, LF and CR LF each end a line, and LF followed by CR counts as two ends. A last line with no
// end is still returned. An end at the very end of the file adds no empty line, and an empty file
// gives no lines.
TEST(LineReader, EveryLineEndCountsAndTheLastLineNeedsNone) {
    TestMachine machine;
    struct Case {
        const char* name;
        std::string contents;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"mixed ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no end", "last", {"last"}},
        {"empty file", "", {}},
        {"one ended line", "a\n", {"a"}},
        {"empty lines", "a\n\n\r\n", {"a", "", ""}},
        {"lone CR before CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.WriteFile("C:\\lines.txt", c.contents);
        // The same file is rewritten for each case and opened in upper case, which also checks the
        // case-insensitive lookup.
        LineReader reader("C:\\LINES.TXT");
        ASSERT_TRUE(reader.IsOpen());
        std::vector<std::string> lines;
        std::string line;
        while (reader.Next(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
    // A missing file gives a closed reader whose Next returns false.
    LineReader missing("C:\\nothere.txt");
    EXPECT_FALSE(missing.IsOpen());
    std::string line;
    EXPECT_FALSE(missing.Next(line));
}

} // namespace
} // namespace platform
