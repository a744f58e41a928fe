/*
 * Runs the copy command end to end on a TestApp. Each test writes files into the simulated drives,
 * shows a source and a destination side with ShowSides, and queues the answers the requesters will
 * get. It then runs CopyCommand and inspects the host files, each entry's Status in the operation
 * list, and the recorded requesters, messages and operation windows. Queued answers are taken in
 * the order the engine asks its questions, so the order of Answer calls matches that sequence.
 * Table-driven tests build a fresh TestApp per case under SCOPED_TRACE, so one case's files and
 * queued answers never reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "OperationTestSupport.h"
#include "operations/CopyCommands.h"
#include "operations/CopyEngine.h"
#include "operations/MultiRequester.h"
#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "platform/FileTimes.h"

namespace tarvex {
namespace {

using test::ShowSides;
using test::TestApp;

// One replace answer and its expected outcome. As the rows show, Status is 0 when the old file was
// replaced and 1 when it was kept.
struct ReplaceCase {
    const char* name;
    Choice answer;
    const char* expected; // contents of D:\dst\a.txt afterwards
    int status;           // of the entry
};

TEST(CopyEngine, ReplaceChoicesKeepOrReplaceTheOldFile) {
    const ReplaceCase cases[] = {
        {"Yes replaces", Choice::Yes, "new contents", 0},
        {"All replaces", Choice::All, "new contents", 0},
        {"No keeps", Choice::No, "old", 1},
        {"None keeps", Choice::None, "old", 1},
        {"Cancel keeps", Choice::Cancel, "old", 1},
    };
    // Every answer must leave the source untouched and must have asked the replace question,
    // naming the destination path.
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\src\\a.txt", "new contents");
        t.machine.WriteFile("D:\\dst\\a.txt", "old");
        ShowSides(t, "C:\\src", {"a.txt"}, "D:\\dst");
        t.Answer(c.answer);
        CopyCommand(t.app, CopyKind::Copy);
        EXPECT_EQ(t.machine.ReadFile("D:\\dst\\a.txt"), c.expected);
        ASSERT_EQ(t.app.operation.OperationList.size(), 1u);
        EXPECT_EQ(t.app.operation.OperationList[0].Status, c.status);
        ASSERT_FALSE(t.ui.Requesters().empty());
        // Mode 3 is the requester that the requester tests show with the All, None, Cancel, Yes
        // and No buttons and a "File exists" message.
        EXPECT_EQ(t.ui.Requesters()[0].mode, 3);
        EXPECT_NE(t.ui.Requesters()[0].message.find("D:\\dst\\a.txt"), std::string::npos);
        EXPECT_EQ(t.machine.ReadFile("C:\\src\\a.txt"), "new contents");
    }
}

TEST(CopyEngine, NewFilesKeepContentsPermissionsAndSizes) {
    struct Case {
        const char* name;
        size_t size;
    };
    // The sizes sit around the block sizes CopyBlockSize produces. Empty and one byte test the
    // edges, 65536 and 65537 an exact block and one byte past it, and 2048 the smallest block.
    const Case cases[] = {
        {"empty", 0},
        {"one byte", 1},
        {"one chunk", 65536},
        {"one chunk and a byte", 65537},
        {"smallest chunk", 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        std::string data(c.size, 'x');
        // The repeating a-to-z pattern makes a block written at the wrong offset show up as
        // differing bytes, which all 'x' would hide.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = char('a' + i % 26);
        t.machine.WriteFile("C:\\src\\f.bin", data);
        // A mode of 0750 gives the copy permission bits it has to carry over from the source.
        ASSERT_EQ(::chmod(t.machine.Host("C:\\src\\f.bin").c_str(), 0750), 0);
        ShowSides(t, "C:\\src", {"f.bin"}, "D:\\");
        CopyCommand(t.app, CopyKind::Copy);
        EXPECT_EQ(t.machine.ReadFile("D:\\f.bin"), data);
        // Only the low nine permission bits are compared; the file type bits are masked off.
        EXPECT_EQ(test::ModeOf(t.machine.Host("D:\\f.bin")) & 0777, 0750u);
        // A new file raises no question and opens exactly one operation window, titled Copy.
        EXPECT_TRUE(t.ui.Requesters().empty());
        EXPECT_EQ(t.ui.OperationWindows(), std::vector<std::string>{"Copy"});
    }
}

TEST(CopyEngine, NewFilesKeepTimesAndAttributes) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\f.txt", "data");
    platform::FileTimes times;
    // The times are set far in the past, so the copied file's write time cannot match the moment
    // of the copy by chance.
    times.lastWrite = platform::FileTimeFromUnix(1'000'000'000, 0);
    times.lastAccess = platform::FileTimeFromUnix(1'100'000'000, 0);
    ASSERT_FALSE(platform::SetFileTimes("C:\\src\\f.txt", times));
    const uint32_t attributes = platform::Attr::Hidden | platform::Attr::ReadOnly;
    ASSERT_FALSE(platform::SetFileAttributes("C:\\src\\f.txt", attributes));
    ShowSides(t, "C:\\src", {"f.txt"}, "D:\\");
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_EQ(t.machine.ReadFile("D:\\f.txt"), "data");
    std::optional<platform::FileTimes> copied = platform::GetFileTimes("D:\\f.txt");
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->lastWrite, times.lastWrite);
    // Attributes are masked to the two that were set, so any other bits on the copy are ignored.
    EXPECT_EQ(platform::GetFileAttributes("D:\\f.txt").value_or(0) & attributes, attributes);
}

TEST(CopyEngine, ChunkSizeIsClamped) {
    // Clamping traced by the cases: 0 gives 32768, 100 rises to the 2048 floor and 262145 falls to
    // the 262144 ceiling. Values inside the range, such as 65536 and 262144, pass unchanged.
    EXPECT_EQ(CopyBlockSize(0), 32768);
    EXPECT_EQ(CopyBlockSize(100), 2048);
    EXPECT_EQ(CopyBlockSize(262144), 262144);
    EXPECT_EQ(CopyBlockSize(262145), 262144);
    EXPECT_EQ(CopyBlockSize(65536), 65536);
}

TEST(CopyEngine, DirectoriesWithTheirContents) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\dir\\a.txt", "a");
    t.machine.WriteFile("C:\\src\\dir\\sub\\b.txt", "bb");
    ShowSides(t, "C:\\src", {"dir"}, "D:\\");
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_EQ(t.machine.ReadFile("D:\\dir\\a.txt"), "a");
    EXPECT_EQ(t.machine.ReadFile("D:\\dir\\sub\\b.txt"), "bb");
    // A directory copy with no problems leaves the window's OutputList empty.
    EXPECT_TRUE(t.app.window.OutputList.empty());
}

// Names that differ only in case stand for one entry, whether the destination folder was
// there before or the copy made it.
TEST(CopyEngine, NamesDifferingInCaseMeetAsOneEntry) {
    // The case collisions are tried both with D:\dir made beforehand and with the copy making it.
    for (bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere ? "folder there before" : "folder made by the copy");
        TestApp t;
        t.machine.WriteFile("C:\\src\\dir\\Readme.txt", "first");
        t.machine.WriteFile("C:\\src\\dir\\README.TXT", "second");
        t.machine.WriteFile("C:\\src\\dir\\sub\\x.txt", "x");
        t.machine.WriteFile("C:\\src\\dir\\SUB\\y.txt", "y");
        if (folderThere)
            t.machine.MakeDir("D:\\dir");
        ShowSides(t, "C:\\src", {"dir"}, "D:\\");
        // Readme.txt and README.TXT meet at the destination, so exactly one replace question is
        // asked. The No answer leaves a single .txt file. sub and SUB merge in the same way, so
        // x.txt and y.txt both end up in one folder.
        t.Answer(Choice::No); // the second of the two files is not put over the first
        CopyCommand(t.app, CopyKind::Copy);
        ASSERT_EQ(t.ui.Requesters().size(), 1u);
        EXPECT_EQ(t.ui.Requesters()[0].mode, 3);
        std::vector<platform::FindData> files = platform::FindFiles("D:\\dir\\*.txt");
        ASSERT_EQ(files.size(), 1u);
        // Both folders' contents meet in the one folder the first of them made.
        std::vector<platform::FindData> inSub = platform::FindFiles("D:\\dir\\sub\\*.*");
        EXPECT_EQ(inSub.size(), 2u);
    }
}

// A failure inside one chosen folder re-selects that folder only, not another whose name
// begins the same.
TEST(CopyEngine, AFailedEntryReselectsOnlyItsOwnFolder) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\dir\\a.txt", "a");
    t.machine.WriteFile("C:\\src\\dir2\\x.txt", "new");
    // Only the entry inside dir2 fails, because its x.txt is kept. So the loop over side 0 must
    // find dir deselected and dir2 still selected.
    t.machine.WriteFile("D:\\dst\\dir2\\x.txt", "old");
    ShowSides(t, "C:\\src", {"dir", "dir2"}, "D:\\dst");
    t.Answer(Choice::No); // keep the old x.txt: that entry fails
    CopyCommand(t.app, CopyKind::Copy);
    std::vector<std::string> selected;
    for (const DirEntry& entry : t.app.Sides[0].Entries) {
        if (entry.Selected)
            selected.push_back(entry.Name);
    }
    EXPECT_EQ(selected, std::vector<std::string>{"dir2"});
}

TEST(CopyEngine, OntoItselfAsksAndNeverWrites) {
    struct Case {
        const char* name;
        const char* destination;
        bool hardLink;
    };
    // The source file is its own destination in two ways: the same folder, and a hard link in
    // D:\dst that names the same inode under the same name.
    const Case cases[] = {
        {"same folder", "C:\\src", false},
        {"a hard link under the same name", "D:\\dst", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\src\\a.txt", "keep me");
        t.machine.MakeDir("D:\\dst");
        if (c.hardLink) {
            ASSERT_EQ(::link(t.machine.Host("C:\\src\\a.txt").c_str(),
                             t.machine.Host("D:\\dst\\a.txt").c_str()),
                      0);
        }
        ShowSides(t, "C:\\src", {"a.txt"}, c.destination);
        t.Answer(Choice::No);
        CopyCommand(t.app, CopyKind::Copy);
        // The source keeps its contents, a message containing "onto itself" is shown, and the
        // entry ends with Status 1.
        EXPECT_EQ(t.machine.ReadFile("C:\\src\\a.txt"), "keep me");
        ASSERT_FALSE(t.ui.Messages().empty());
        EXPECT_NE(t.ui.Messages()[0].text.find("onto itself"), std::string::npos);
        EXPECT_EQ(t.app.operation.OperationList[0].Status, 1);
    }
}

TEST(CopyEngine, DirectoryOntoFileAndFileOntoDirectory) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\dir\\inner.txt", "i");
    t.machine.WriteFile("C:\\src\\file", "f");
    // Each name is the other kind at the destination: D:\dir is a file and D:\file is a folder.
    // One No answer is queued per entry, in the order the questions come.
    t.machine.WriteFile("D:\\dir", "a file where the directory goes");
    t.machine.MakeDir("D:\\file");
    ShowSides(t, "C:\\src", {"dir", "file"}, "D:\\");
    t.Answer(Choice::No); // directory onto file: keep the file
    t.Answer(Choice::No); // file onto directory: do not cancel
    CopyCommand(t.app, CopyKind::Copy);
    // Both conflicts leave the destination as it was. The file at D:\dir is untouched, nothing
    // goes inside D:\file, and every entry ends with Status 1.
    EXPECT_EQ(t.machine.ReadFile("D:\\dir"), "a file where the directory goes");
    EXPECT_FALSE(t.machine.Exists("D:\\file\\file"));
    for (const OperationEntry& e : t.app.operation.OperationList) {
        SCOPED_TRACE(e.Source);
        EXPECT_EQ(e.Status, 1);
    }
}

TEST(CopyEngine, DirectoryIntoItselfIsRefusedBeforeWriting) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\dir\\a.txt", "a");
    // The destination is the chosen folder itself, so the copy would nest dir inside dir. The
    // refusal must come before any operation window opens or any folder is made.
    ShowSides(t, "C:\\src", {"dir"}, "C:\\src\\dir");
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_FALSE(t.machine.Exists("C:\\src\\dir\\dir"));
    EXPECT_TRUE(t.ui.OperationWindows().empty());
    ASSERT_FALSE(t.ui.Messages().empty());
}

TEST(CopyEngine, LinksAreCopiedAsLinks) {
    TestApp t;
    t.machine.WriteFile("C:\\outside\\secret.txt", "s");
    t.machine.MakeDir("C:\\src");
    // The link is relative and points to a folder outside the source. Copied as a link, it keeps
    // the target text "../outside" rather than having the folder's contents copied.
    ASSERT_EQ(::symlink("../outside", t.machine.Host("C:\\src\\link").c_str()), 0);
    ShowSides(t, "C:\\src", {"link"}, "D:\\");
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_TRUE(S_ISLNK(test::ModeOf(t.machine.Host("D:\\link"))));
    // readlink does not add a terminating zero. The buffer therefore starts zeroed, and at most
    // 255 bytes are read so a zero always follows the target.
    char target[256] = {};
    ASSERT_GT(::readlink(t.machine.Host("D:\\link").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../outside");
}

TEST(CopyEngine, ReadOnlyDestinationKeptWhenRefused) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "new");
    t.machine.WriteFile("D:\\a.txt", "old");
    // Replacing a read-only file asks twice: first the replace question, answered Yes, then the
    // read-only question (mode 23), answered No. The No keeps the old file and gives the entry
    // Status 8.
    ASSERT_FALSE(platform::SetFileAttributes("D:\\a.txt", platform::Attr::ReadOnly));
    ShowSides(t, "C:\\src", {"a.txt"}, "D:\\");
    t.Answer(Choice::Yes); // replace
    t.Answer(Choice::No);  // but not the read-only file
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_EQ(t.machine.ReadFile("D:\\a.txt"), "old");
    EXPECT_EQ(t.app.operation.OperationList[0].Status, 8);
    EXPECT_EQ(t.ui.Requesters().back().mode, 23);
}

TEST(CopyEngine, CancelMidFileLeavesNothingHalfWritten) {
    struct Case {
        const char* name;
        bool existing;
    };
    const Case cases[] = {{"new file", false}, {"replacing", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // With 2048-byte chunks the 100000-byte file takes about 49 chunks. The cancel that
        // CancelAtPump sets up therefore falls while big.bin is still being written.
        t.app.settings.CopyChunkSize = 2048;
        t.machine.WriteFile("C:\\src\\big.bin", std::string(100000, 'b'));
        t.machine.WriteFile("C:\\src\\z.txt", "z");
        if (c.existing)
            t.machine.WriteFile("D:\\big.bin", "the old one");
        ShowSides(t, "C:\\src", {"big.bin", "z.txt"}, "D:\\");
        if (c.existing)
            t.Answer(Choice::Yes);
        test::CancelAtPump(t, 10);
        CopyCommand(t.app, CopyKind::Copy);
        if (c.existing)
            EXPECT_EQ(t.machine.ReadFile("D:\\big.bin"), "the old one");
        else
            EXPECT_FALSE(t.machine.Exists("D:\\big.bin"));
        // z.txt is never started. big.bin ends with Status 2 and z.txt with Status 1. The
        // destination holds nothing, or only the old big.bin, so no partly written or temporary
        // file is left behind.
        EXPECT_FALSE(t.machine.Exists("D:\\z.txt"));
        EXPECT_EQ(t.app.operation.OperationList[0].Status, 2);
        EXPECT_EQ(t.app.operation.OperationList[1].Status, 1);
        EXPECT_EQ(t.machine.ReadFile("C:\\src\\big.bin").size(), 100000u);
        // Nothing but the old file is left in the destination.
        EXPECT_EQ(platform::FindFiles("D:\\*.*").size(), c.existing ? 1u : 0u);
    }
}

} // namespace
} // namespace tarvex
