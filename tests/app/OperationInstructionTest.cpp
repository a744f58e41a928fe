#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/CliSession.h"
#include "lister/BufferRing.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "platform/Attributes.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

std::string Exec(CliSession& session, const std::string& line) {
    std::ostringstream out, err;
    session.Execute(line, out, err);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

void SelectAll(CliSession& session, int side) {
    Side& s = session.app().Sides[side];
    for (int i = 0; i <= s.LastIndex; ++i)
        s.Entries[size_t(i)].Selected = true;
    CountSelection(s);
}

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
    Exec(s.session, ":side 1");
    Exec(s.session, ":read D:\\dst");
    Exec(s.session, ":side 0");
    Exec(s.session, ":read C:\\src");
    SelectAll(s.session, 0);
    Exec(s.session, ":cancelat 2");
    Exec(s.session, "*!Copy");
    EXPECT_TRUE(s.machine.Exists("D:\\dst\\a.txt"));
    EXPECT_FALSE(s.machine.Exists("D:\\dst\\b.txt"));
    EXPECT_FALSE(s.machine.Exists("D:\\dst\\c.txt"));
}

TEST(OperationInstructions, TwoFieldAnswerAndAttributes) {
    Session s;
    s.machine.WriteFile("C:\\r\\a1.txt", "1");
    s.machine.WriteFile("C:\\r\\c1.txt", "c");
    Exec(s.session, ":read C:\\r");
    SelectAll(s.session, s.session.app().ActiveSide);
    Exec(s.session, ":answer ok a*.txt\tb*.txt");
    Exec(s.session, "*!Rename");
    EXPECT_TRUE(s.machine.Exists("C:\\r\\b1.txt"));
    EXPECT_TRUE(s.machine.Exists("C:\\r\\c1.txt"));

    Exec(s.session, ":read C:\\r");
    SelectAll(s.session, s.session.app().ActiveSide);
    Exec(s.session, ":attrib s i i i all");
    Exec(s.session, "*!Attributes");
    EXPECT_EQ(*platform::GetFileAttributes("C:\\r\\b1.txt") & platform::Attr::ReadOnly,
              platform::Attr::ReadOnly);
    EXPECT_EQ(*platform::GetFileAttributes("C:\\r\\c1.txt") & platform::Attr::ReadOnly,
              platform::Attr::ReadOnly);
}

} // namespace
} // namespace tarvex
