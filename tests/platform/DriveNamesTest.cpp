/*
 * Checks that DriveName turns a host name's backslash and colon into other characters for
 * drive-side names, and that HostName turns them back. A host file whose name already holds one of
 * those characters must still be reachable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "platform/DirectorySearch.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

// Each pair must convert both ways, and a name without either character passes through unchanged.
TEST(DriveNamesTest, BackslashAndColonHaveStandInsBothWays) {
    struct Case {
        const char* host;
        const char* drive;
    };
    const Case cases[] = {
        {"plain.txt", "plain.txt"},
        {"a\\b", "a\u2216b"},
        {"c:d", "c\u2236d"},
        {"\\:\\", "\u2216\u2236\u2216"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(DriveName(c.host), c.drive);
        EXPECT_EQ(HostName(c.drive), c.host);
    }
}

// A host name that already holds a stand-in is still reached: as written when the decoded
// name names nothing.
TEST(DriveNamesTest, ANameHoldingAStandInIsReachedAsWritten) {
    // The file is created directly on the host, so its name holds that character literally.
    // Listing, reading, ToHostPath and ShortPathName must all reach it.
    tarvex::test::TestMachine machine;
    machine.MakeDir("D:\\s");
    const std::string literal = "x\u2216y";
    std::ofstream(machine.Host("D:\\s") + "/" + literal) << "literal";
    std::vector<FindData> found = FindFiles("D:\\s\\*.*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, literal);
    EXPECT_EQ(ReadWholeFile("D:\\s\\" + literal), "literal");
    EXPECT_EQ(*ToHostPath("D:\\s\\" + literal), machine.Host("D:\\s") + "/" + literal);
    EXPECT_FALSE(ShortPathName("D:\\s\\" + literal).empty());
}

} // namespace
} // namespace platform
