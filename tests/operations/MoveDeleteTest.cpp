/*
 * Exercises moving, renaming, making folders, deleting, setting attributes and touching times
 * through the command functions on a TestApp. Each command acts on the listing shown with
 * ShowSides and on the flags in app.options. Results are checked on the host files and in the
 * recorded requesters and messages. Queued answers follow the order in which a command asks:
 * delete asks for confirmation first, then about read-only files or non-empty folders. A kept
 * read-only file gets Status 8, the same value the copy tests expect for a refused read-only
 * destination.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "OperationTestSupport.h"
#include "operations/AttributeEngine.h"
#include "operations/CopyCommands.h"
#include "operations/DeleteCommands.h"
#include "operations/NameCommands.h"
#include "platform/Attributes.h"
#include "platform/FileTimes.h"

namespace tarvex {
namespace {

using test::ShowSides;
using test::TestApp;

// With RENAMETOMOVE on, a move on one drive is a rename, so the file keeps its inode. With the
// option off, or across drives, the data is copied and the source deleted, so the destination has
// a new inode. In every case the source file and folder are gone afterwards.
TEST(Move, ByRenamingOnOneDriveAndByCopyingAcrossDrives) {
    struct Case {
        const char* name;
        const char* destination;
        bool renameToMove;
        bool sameInode;
    };
    const Case cases[] = {
        {"rename on the same drive", "C:\\dst", true, true},
        {"copy then delete on the same drive", "C:\\dst", false, false},
        {"across drives", "D:\\dst", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\src\\a.txt", "a");
        t.machine.WriteFile("C:\\src\\dir\\b.txt", "b");
        t.machine.MakeDir(c.destination);
        ino_t inode = test::InodeOf(t.machine.Host("C:\\src\\a.txt"));
        t.app.options[Opt::RENAMETOMOVE] = c.renameToMove ? 1 : 0;
        ShowSides(t, "C:\\src", {"a.txt", "dir"}, c.destination);
        CopyCommand(t.app, CopyKind::Move);
        const std::string dst = c.destination;
        EXPECT_EQ(t.machine.ReadFile(dst + "\\a.txt"), "a");
        EXPECT_EQ(t.machine.ReadFile(dst + "\\dir\\b.txt"), "b");
        EXPECT_FALSE(t.machine.Exists("C:\\src\\a.txt"));
        EXPECT_FALSE(t.machine.Exists("C:\\src\\dir"));
        EXPECT_EQ(test::InodeOf(t.machine.Host(dst + "\\a.txt")) == inode, c.sameInode);
    }
}

// A move from E:, which the test treats as a disc, becomes a plain copy. The file arrives, the
// source stays, and the operation is named Copy.
TEST(Move, FromCdromCopiesAndDeletesNothing) {
    TestApp t;
    t.machine.WriteFile("E:\\a.txt", "from the disc");
    ShowSides(t, "E:\\", {"a.txt"}, "D:\\");
    CopyCommand(t.app, CopyKind::Move);
    EXPECT_EQ(t.machine.ReadFile("D:\\a.txt"), "from the disc");
    EXPECT_TRUE(t.machine.Exists("E:\\a.txt"));
    EXPECT_EQ(t.app.operation.OperationName, "Copy");
}

TEST(Move, AFailedCopyKeepsTheSource) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "mine");
    t.machine.WriteFile("D:\\a.txt", "theirs");
    ShowSides(t, "C:\\src", {"a.txt"}, "D:\\");
    // Refusing the replace makes the copy fail, and the move must then leave the source in place.
    t.Answer(Choice::No); // do not replace
    CopyCommand(t.app, CopyKind::Move);
    EXPECT_EQ(t.machine.ReadFile("C:\\src\\a.txt"), "mine");
    EXPECT_EQ(t.machine.ReadFile("D:\\a.txt"), "theirs");
}

TEST(Rename, OneStarPatternRenamesMatchingNamesOnly) {
    TestApp t;
    for (const char* name : {"a1.txt", "a2.txt", "c1.txt"})
        t.machine.WriteFile(std::string("C:\\r\\") + name, name);
    ShowSides(t, "C:\\r", {"a1.txt"}, "D:\\");
    // The text holds the from and to patterns separated by a tab, and the part matched by the star
    // carries over: a1 becomes b1 and a2 becomes b2, while c1 does not match. a2.txt is renamed
    // even though only a1.txt is listed, so the pattern is matched against the folder's files.
    t.Answer(Choice::Ok, "a*.txt\tb*.txt", true);
    t.ui.QueueAnswer({Choice::Ok, "", false});
    RenameCommand(t.app);
    EXPECT_EQ(t.machine.ReadFile("C:\\r\\b1.txt"), "a1.txt");
    EXPECT_EQ(t.machine.ReadFile("C:\\r\\b2.txt"), "a2.txt");
    EXPECT_TRUE(t.machine.Exists("C:\\r\\c1.txt"));
}

TEST(Rename, TwoStarsAreRefused) {
    TestApp t;
    t.machine.WriteFile("C:\\r\\a1.txt", "x");
    ShowSides(t, "C:\\r", {"a1.txt"}, "D:\\");
    // "a*.*" holds two stars, so the rename is refused with a "more than one" message and nothing
    // changes.
    t.Answer(Choice::Ok, "a*.*\tb*.txt", true);
    RenameCommand(t.app);
    EXPECT_TRUE(t.machine.Exists("C:\\r\\a1.txt"));
    ASSERT_FALSE(t.ui.Messages().empty());
    EXPECT_NE(t.ui.Messages()[0].text.find("more than one"), std::string::npos);
}

TEST(MakeDirectory, LevelsExistingAndInvalidNames) {
    TestApp t;
    t.machine.MakeDir("C:\\m");
    ShowSides(t, "C:\\m", {}, "D:\\");
    // A two-level name makes both levels at once. Repeating "one" and a name containing '*' each
    // produce their fixed text as the latest message.
    MakeDirectoryCommand(t.app, "one\\two");
    EXPECT_TRUE(t.machine.Exists("C:\\m\\one\\two"));
    MakeDirectoryCommand(t.app, "one");
    EXPECT_EQ(t.ui.Messages().back().text, "Name already exists !");
    MakeDirectoryCommand(t.app, "bad*name");
    EXPECT_EQ(t.ui.Messages().back().text, "Name contains invalid characters !");
}

TEST(Delete, ReadOnlyChoices) {
    struct Case {
        const char* name;
        Choice answer;
        bool ignoreOption;
        bool deleted;
    };
    const Case cases[] = {
        {"Yes deletes", Choice::Yes, false, true},
        {"No keeps", Choice::No, false, false},
        {"All deletes", Choice::All, false, true},
        {"None keeps", Choice::None, false, false},
        {"the option deletes without asking", Choice::No, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\d\\ro.txt", "ro");
        ASSERT_FALSE(platform::SetFileAttributes("C:\\d\\ro.txt", platform::Attr::ReadOnly));
        t.app.options[Opt::ALWAYSIGNOREREADONLY] = c.ignoreOption ? 1 : 0;
        ShowSides(t, "C:\\d", {"ro.txt"}, "D:\\");
        // The first answer goes to the delete confirmation and the second to the read-only
        // question.
        t.Answer(Choice::Ok); // the confirmation
        t.Answer(c.answer);
        DeleteCommand(t.app, "Delete");
        EXPECT_EQ(t.machine.Exists("C:\\d\\ro.txt"), !c.deleted);
        if (!c.deleted) {
            EXPECT_EQ(t.app.operation.OperationList[0].Status, 8);
        }
    }
}

TEST(Delete, NonEmptyDirectoriesAskOnce) {
    struct Case {
        const char* name;
        Choice answer;
        bool kept;
    };
    const Case cases[] = {{"Yes", Choice::Yes, false},
                          {"No", Choice::No, true},
                          {"All", Choice::All, false},
                          {"None", Choice::None, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\d\\dir\\a.txt", "a");
        t.machine.WriteFile("C:\\d\\dir\\sub\\b.txt", "b");
        ShowSides(t, "C:\\d", {"dir"}, "D:\\");
        t.Answer(Choice::Ok);
        t.Answer(c.answer);
        DeleteCommand(t.app, "Delete");
        EXPECT_EQ(t.machine.Exists("C:\\d\\dir\\sub\\b.txt"), c.kept);
        EXPECT_EQ(t.machine.Exists("C:\\d\\dir"), c.kept);
        // Requester index 1 is the second question, the not-empty one (mode 22). A single answer
        // is queued for it, covering dir and its non-empty sub together.
        EXPECT_EQ(t.ui.Requesters()[1].mode, 22);
    }
}

TEST(Delete, ConfirmationNoDeletesNothingAndLinksLoseOnlyThemselves) {
    TestApp t;
    t.machine.WriteFile("C:\\target\\keep.txt", "k");
    t.machine.MakeDir("C:\\d");
    ASSERT_EQ(
        ::symlink(t.machine.Host("C:\\target").c_str(), t.machine.Host("C:\\d\\link").c_str()), 0);
    ShowSides(t, "C:\\d", {"link"}, "D:\\");
    // The first run answers No to the confirmation and must leave the link. The second answers OK
    // and must remove the link alone, leaving the folder it points to and that folder's file.
    t.Answer(Choice::No);
    DeleteCommand(t.app, "Delete");
    EXPECT_TRUE(t.machine.Exists("C:\\d\\link"));
    t.Answer(Choice::Ok);
    DeleteCommand(t.app, "Delete");
    EXPECT_FALSE(t.machine.Exists("C:\\d\\link"));
    EXPECT_EQ(t.machine.ReadFile("C:\\target\\keep.txt"), "k");
}

// A second hard link shows what the overwrite wrote before the name was removed.
TEST(Delete, SecureDeleteOverwritesWithZeros) {
    struct Case {
        const char* name;
        size_t zeros;
    };
    // SecureDeleteI is expected to zero all 100000 bytes and SecureDeleteII only the first 32768.
    // find_first_not_of reports 32768 as the first non-zero position in the second case.
    const Case cases[] = {{"SecureDeleteI", 100000}, {"SecureDeleteII", 32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.machine.WriteFile("C:\\d\\f.bin", std::string(100000, 'x'));
        ASSERT_EQ(
            ::link(t.machine.Host("C:\\d\\f.bin").c_str(), t.machine.Host("C:\\witness").c_str()),
            0);
        ShowSides(t, "C:\\d", {"f.bin"}, "D:\\");
        t.Answer(Choice::Ok);
        DeleteCommand(t.app, c.name);
        EXPECT_FALSE(t.machine.Exists("C:\\d\\f.bin"));
        std::string seen = t.machine.ReadFile("C:\\witness");
        ASSERT_EQ(seen.size(), 100000u);
        EXPECT_EQ(seen.find_first_not_of('\0'), c.zeros == 100000 ? std::string::npos : c.zeros);
    }
}

TEST(Attributes, DialogCyclesAndSetsTheRequest) {
    TestApp t;
    t.machine.WriteFile("C:\\a\\f.txt", "f");
    ASSERT_FALSE(platform::SetFileAttributes("C:\\a\\f.txt",
                                             platform::Attr::ReadOnly | platform::Attr::Archive));
    ShowSides(t, "C:\\a", {"f.txt"}, "D:\\");
    // The letters after the first two are i, so Archive, which was set before, stays. The result
    // is Hidden and Archive, with ReadOnly gone.
    t.Answer(Choice::Ok, "csii", true); // clear R, set H
    AttributesCommand(t.app);
    std::optional<uint32_t> attributes = platform::GetFileAttributes("C:\\a\\f.txt");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes &
                  (platform::Attr::ReadOnly | platform::Attr::Hidden | platform::Attr::Archive),
              platform::Attr::Hidden | platform::Attr::Archive);

    // The request is emptied after the dialog is built. Three presses on the first button then
    // cycle it round to the caption Ignore.
    AttributeDialog dialog(t.app, "x");
    t.app.operation.AttributeRequest = {};
    for (int i = 0; i < 3; ++i)
        dialog.PressAttribute(0);
    EXPECT_EQ(dialog.ButtonCaption(0), "Ignore");
}

TEST(Attributes, RecursiveDirectoriesThroughTheWindow) {
    TestApp t;
    t.machine.WriteFile("C:\\a\\dir\\in.txt", "i");
    ShowSides(t, "C:\\a", {"dir"}, "D:\\");
    // Setting attributes on a folder asks whether to go into it. Yes makes the file inside
    // read-only, all within one Attributes operation window.
    t.Answer(Choice::Ok, "siii", true); // set R
    t.Answer(Choice::Yes);              // recursively
    AttributesCommand(t.app);
    EXPECT_EQ(*platform::GetFileAttributes("C:\\a\\dir\\in.txt") & platform::Attr::ReadOnly,
              platform::Attr::ReadOnly);
    EXPECT_EQ(t.ui.OperationWindows(), std::vector<std::string>{"Attributes"});
}

TEST(Touch, SetsAllTimesToTheTypedMoment) {
    TestApp t;
    t.machine.WriteFile("C:\\t\\f.txt", "f");
    t.machine.WriteFile("C:\\t\\dir\\in.txt", "i");
    ShowSides(t, "C:\\t", {"f.txt", "dir"}, "D:\\");
    // All applies the typed moment to every entry, and Yes answers the question about going into
    // dir. The write and access times of f.txt and of in.txt must then equal the local time parsed
    // from the text.
    t.Answer(Choice::All, "2001-02-03 04:05:06", true);
    t.Answer(Choice::Yes);
    TouchCommand(t.app);
    platform::FileTime expected =
        platform::LocalDateToFileTime(*ParseDateTime("2001-02-03 04:05:06"));
    for (const char* path : {"C:\\t\\f.txt", "C:\\t\\dir\\in.txt"}) {
        SCOPED_TRACE(path);
        std::optional<platform::FileTimes> times = platform::GetFileTimes(path);
        ASSERT_TRUE(times);
        EXPECT_EQ(times->lastWrite, expected);
        EXPECT_EQ(times->lastAccess, expected);
    }
    // ParseDateTime rejects text that is not a full date. It reads day.month.year the same as
    // year-month-day.
    EXPECT_FALSE(ParseDateTime("31.02.x"));
    EXPECT_EQ(ParseDateTime("03.02.2001 04:05:06"), ParseDateTime("2001-02-03 04:05:06"));
}

} // namespace
} // namespace tarvex
