/*
 * Runs copies into faults made on the host file system: a source deleted during the run, a
 * destination capped by a file-size limit, a source turned into a directory, and a file without
 * permissions. Each test checks what got copied, the status of each entry and what the user was
 * shown. Queued answers stand for the user's replies to requesters, taken in order. Two table
 * tests check how host error codes map to the program's error numbers and how HandleOperationError
 * reacts to each answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "OperationTestSupport.h"
#include "operations/CopyCommands.h"
#include "operations/ErrorPolicy.h"
#include "operations/OperationWindow.h"
#include "platform/DirectorySearch.h"
#include "platform/ErrorNumbers.h"

namespace tarvex {
namespace {

using test::ShowSides;
using test::TestApp;

TEST(OperationFaults, SourceVanishesMidList) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "a");
    t.machine.WriteFile("C:\\src\\b.txt", "b");
    t.machine.WriteFile("C:\\src\\c.txt", "c");
    ShowSides(t, "C:\\src", {"a.txt", "b.txt", "c.txt"}, "D:\\");
    // Runs at every turn of the message loop; once the window is on entry 1 it deletes b.txt
    // behind the program's back, and the Exists check makes that happen only once.
    t.ui.OnPump = [&t] {
        if (t.ui.OpenWindow() && t.ui.OpenWindow()->Run.Current == 1 &&
            t.machine.Exists("C:\\src\\b.txt"))
            ::unlink(t.machine.Host("C:\\src\\b.txt").c_str());
    };
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_EQ(t.machine.ReadFile("D:\\a.txt"), "a");
    EXPECT_EQ(t.machine.ReadFile("D:\\c.txt"), "c");
    EXPECT_FALSE(t.machine.Exists("D:\\b.txt"));
    EXPECT_EQ(t.app.operation.OperationList[1].Status, 6);
    ASSERT_EQ(t.app.window.OutputList.size(), 1u);
    EXPECT_EQ(t.app.window.OutputList[0], "C:\\src\\b.txt : Sourcefile not found !");
}

// The destination fills up: a file-size limit stands for a full disk.
TEST(OperationFaults, DestinationFullKeepsTheOldFileAndTheSource) {
    TestApp t;
    t.app.settings.CopyChunkSize = 4096;
    t.machine.WriteFile("C:\\src\\big.bin", std::string(200000, 'n'));
    t.machine.WriteFile("D:\\big.bin", "old");
    ShowSides(t, "C:\\src", {"big.bin"}, "D:\\");
    // Answers are taken in order: first the question about replacing the existing D:\big.bin, then
    // the error requester.
    t.Answer(Choice::Yes); // replace
    t.Answer(Choice::Ok);  // the disk-full error: skip the file
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // 65536 bytes is about a third of the 200000-byte file, so the copy fails part way through,
    // after several 4096-byte chunks.
    limited.rlim_cur = 65536;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    CopyCommand(t.app, CopyKind::Copy);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    // The old content survives, and no partial file is left behind, because D: holds exactly one
    // file.
    EXPECT_EQ(t.machine.ReadFile("D:\\big.bin"), "old");
    EXPECT_EQ(t.machine.ReadFile("C:\\src\\big.bin").size(), 200000u);
    EXPECT_EQ(platform::FindFiles("D:\\*.*").size(), 1u);
    EXPECT_EQ(t.app.operation.OperationList[0].Status, 2);
    bool sawDiskFull = false;
    for (const ShownRequester& r : t.ui.Requesters())
        sawDiskFull =
            sawDiskFull || (r.mode == 2 && r.message.find("61: Disk full") != std::string::npos);
    EXPECT_TRUE(sawDiskFull);
}

TEST(OperationFaults, UnreadableSourceIsSkippedAndNothingWritten) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "a");
    t.machine.WriteFile("C:\\src\\b.txt", "b");
    ShowSides(t, "C:\\src", {"a.txt", "b.txt"}, "D:\\");
    // Between listing and copying a.txt became something that cannot be read as a file.
    ::unlink(t.machine.Host("C:\\src\\a.txt").c_str());
    // A directory at the file's path makes reading it fail; mode 24 is the requester that
    // PolicyRules shows for access errors (number 75).
    t.machine.MakeDir("C:\\src\\a.txt");
    t.Answer(Choice::Ok); // the access error: no retry
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_FALSE(t.machine.Exists("D:\\a.txt"));
    EXPECT_EQ(t.machine.ReadFile("D:\\b.txt"), "b");
    EXPECT_EQ(t.app.operation.OperationList[0].Status, 1);
    EXPECT_EQ(t.ui.Requesters()[0].mode, 24);
}

TEST(OperationFaults, PermissionDeniedWhenNotPrivileged) {
    // Mode 0 denies everyone, but the super-user ignores permission bits, so the read would
    // succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user reads every file";
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "a");
    ::chmod(t.machine.Host("C:\\src\\a.txt").c_str(), 0);
    ShowSides(t, "C:\\src", {"a.txt"}, "D:\\");
    CopyCommand(t.app, CopyKind::Copy);
    EXPECT_FALSE(t.machine.Exists("D:\\a.txt"));
}

TEST(OperationFaults, HostErrorsMapToOneTable) {
    struct Case {
        int errnoValue;
        int number;
    };
    // EACCES and EROFS share number 75.
    const Case cases[] = {{ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 75}, {EROFS, 75}, {ENOSPC, 61},
                          {EIO, 57},    {ENXIO, 71},   {EEXIST, 58}, {EPIPE, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(platform::ErrorNumberOf({c.errnoValue, std::generic_category()}), c.number);
    }
    // A default-constructed error_code, meaning no error, maps to 0.
    EXPECT_EQ(platform::ErrorNumberOf({}), 0);
}

TEST(OperationFaults, PolicyRules) {
    struct Case {
        const char* name;
        int number;
        Choice answer;
        bool skip, cancel, ignoreAll, retry;
        int mode; // requester shown, 0: a message box
    };
    const Case cases[] = {
        {"skippable OK", 53, Choice::Ok, true, false, false, false, 2},
        {"skippable All", 61, Choice::All, true, false, true, false, 2},
        {"skippable Cancel", 76, Choice::Cancel, true, true, false, false, 2},
        {"access Yes retries", 75, Choice::Yes, false, false, false, false, 24},
        {"not ready Yes", 71, Choice::Yes, false, false, false, true, 4},
        {"not ready No", 71, Choice::No, true, true, false, false, 4},
        {"other errors end the run", 51, Choice::Ok, true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh application per case, so flags and queued answers do not leak between cases.
        TestApp t;
        OperationWindow window(t.app, "Copy", {{"C:\\a", "D:\\a"}});
        window.StartEntry(0);
        t.Answer(c.answer);
        ErrorStep step = HandleOperationError(window, c.number, window.List[0]);
        EXPECT_EQ(t.app.operation.SkipCurrentFile, c.skip);
        EXPECT_EQ(t.app.operation.CancelRequested, c.cancel);
        EXPECT_EQ(window.Run.IgnoreAllErrors, c.ignoreAll);
        EXPECT_EQ(step == ErrorStep::Retry, c.retry);
        // Mode 0 in the table means a message box saying the command was aborted instead of a
        // requester.
        if (c.mode) {
            ASSERT_EQ(t.ui.Requesters().size(), 1u);
            EXPECT_EQ(t.ui.Requesters()[0].mode, c.mode);
        } else {
            ASSERT_EQ(t.ui.Messages().size(), 1u);
            EXPECT_EQ(t.ui.Messages()[0].text.find("An Error occured !"), 0u);
            EXPECT_NE(t.ui.Messages()[0].text.find("Command aborted !"), std::string::npos);
        }
    }
}

TEST(OperationFaults, ModelessRunListsAtMostFiftyErrors) {
    TestApp t;
    for (int i = 0; i < 60; ++i)
        t.machine.WriteFile("C:\\src\\f" + std::to_string(i), "x");
    t.machine.MakeDir("D:\\dst");
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back("f" + std::to_string(i));
    // Source and destination are the same directory, so every file would be copied onto itself and
    // fails; the sixty No answers keep the run going.
    ShowSides(t, "C:\\src", names, "C:\\src");
    t.app.window.CheckModal = true;
    for (int i = 0; i < 60; ++i)
        t.Answer(Choice::No); // onto itself: do not cancel
    CopyCommand(t.app, CopyKind::Copy);
    // The error summary is the message that begins with "Errors:"; rfind at position 0 tests only
    // the start.
    auto errors =
        std::find_if(t.ui.Messages().begin(), t.ui.Messages().end(),
                     [](const ShownMessage& m) { return m.text.rfind("Errors:", 0) == 0; });
    ASSERT_NE(errors, t.ui.Messages().end());
    // Sixty failures but fifty line breaks: the summary lists at most fifty errors.
    EXPECT_EQ(std::count(errors->text.begin(), errors->text.end(), '\r'), 50);
}

} // namespace
} // namespace tarvex
