/*
 * Tests operations run through headless instructions: a copy stopped part way by :cancelat, and a
 * rename answered with two tab-separated fields followed by an attribute change.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Instruction.h"
#include "cli/CliSession.h"
#include "lister/BufferRing.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "platform/Attributes.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

// Marks entries 0 to LastIndex as selected, then CountSelection brings the side's selection counts
// in line with the flags.
void SelectAll(CliSession& session, int side) {
    Side& s = session.app().Sides[side];
    for (int i = 0; i <= s.LastIndex; ++i)
        s.Entries[size_t(i)].Selected = true;
    CountSelection(s);
}

// Members are built in declaration order, so the test machine exists before the session reads its
// drives.
struct Session {
    test::TestMachine machine;
    CliSession session;
    Session() {
        ReadDrives(session.app());
        CreateBufferRings(session.app());
    }
};

TEST(OperationInstructions, CancelAtStopsTheRunAtItsEntry) {
    Session s;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        s.machine.WriteFile(std::string("C:\\src\\") + name, name);
    s.machine.MakeDir("D:\\dst");
    Instruction(s.session, ":side 1");
    Instruction(s.session, ":read D:\\dst");
    Instruction(s.session, ":side 0");
    Instruction(s.session, ":read C:\\src");
    SelectAll(s.session, 0);
    Instruction(s.session, ":cancelat 2");
    Instruction(s.session, "*!Copy");
    EXPECT_TRUE(s.machine.Exists("D:\\dst\\a.txt"));
    // With :cancelat 2 the run stops at its second entry, so of a, b and c only a.txt is copied.
    EXPECT_FALSE(s.machine.Exists("D:\\dst\\b.txt"));
    EXPECT_FALSE(s.machine.Exists("D:\\dst\\c.txt"));
}

TEST(OperationInstructions, TwoFieldAnswerAndAttributes) {
    Session s;
    s.machine.WriteFile("C:\\r\\a1.txt", "1");
    s.machine.WriteFile("C:\\r\\c1.txt", "c");
    Instruction(s.session, ":read C:\\r");
    SelectAll(s.session, s.session.app().ActiveSide);
    Instruction(s.session, ":answer ok a*.txt\tb*.txt");
    Instruction(s.session, "*!Rename");
    EXPECT_TRUE(s.machine.Exists("C:\\r\\b1.txt"));
    // Only a1.txt matches a*.txt, so it becomes b1.txt; c1.txt keeps its name.
    EXPECT_TRUE(s.machine.Exists("C:\\r\\c1.txt"));

    // The side is read again so that it lists b1.txt, not the old name.
    Instruction(s.session, ":read C:\\r");
    SelectAll(s.session, s.session.app().ActiveSide);
    Instruction(s.session, ":attrib s i i i all");
    Instruction(s.session, "*!Attributes");
    EXPECT_EQ(*platform::GetFileAttributes("C:\\r\\b1.txt") & platform::Attr::ReadOnly,
              platform::Attr::ReadOnly);
    EXPECT_EQ(*platform::GetFileAttributes("C:\\r\\c1.txt") & platform::Attr::ReadOnly,
              platform::Attr::ReadOnly);
}

} // namespace
} // namespace tarvex
