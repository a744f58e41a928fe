/*
 * Checks BuildOperationList, which turns the selection on one side into a flat list of source and
 * destination pairs with sizes: first the chosen entries in lister order, then the contents of
 * each chosen directory, level by level. Each test lays out files on the test machine, reads and
 * selects them on side 0, and builds the list toward a destination. It then compares the entries,
 * the byte total TreeBytes and the Aborted flag. RowsOf and ExpectRows flatten the entries into
 * plain rows so a whole list can be compared field by field.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "operations/OperationList.h"
#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::TestApp;

struct Row {
    std::string source;
    std::string destination;
    double size;
    bool topLevel;
    int listerRow;
};

std::vector<Row> RowsOf(const OperationList& list) {
    std::vector<Row> rows;
    for (const OperationEntry& e : list)
        rows.push_back({e.Source, e.Destination, e.Size, e.TopLevel, e.ListerRow});
    return rows;
}

void ExpectRows(const OperationList& list, const std::vector<Row>& expected) {
    std::vector<Row> rows = RowsOf(list);
    // ASSERT stops on a size mismatch before the loop can index past either vector.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].source);
        EXPECT_EQ(rows[i].source, expected[i].source);
        EXPECT_EQ(rows[i].destination, expected[i].destination);
        EXPECT_EQ(rows[i].size, expected[i].size);
        EXPECT_EQ(rows[i].topLevel, expected[i].topLevel);
        EXPECT_EQ(rows[i].listerRow, expected[i].listerRow);
    }
}

TEST(OperationList, ChosenEntriesThenTheWalkOfChosenDirectories) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "abc");
    t.machine.WriteFile("C:\\src\\b.txt", "12345");
    t.machine.WriteFile("C:\\src\\dir\\x.txt", "xx");
    t.machine.WriteFile("C:\\src\\dir\\sub\\y.txt", "yyyy");
    t.Read(0, "C:\\src");
    // Directories are listed before files, so dir is row 0 and b.txt is row 2.
    ASSERT_EQ(t.Names(0), (std::vector<std::string>{"dir", "a.txt", "b.txt"}));
    t.Select(0, {"dir", "b.txt"});
    BuiltOperationList built = BuildOperationList(t.app, 0, "D:\\dst\\");
    EXPECT_FALSE(built.Aborted);
    // 11 = b.txt 5 + x.txt 2 + y.txt 4; a.txt is not selected and directories add nothing.
    EXPECT_EQ(built.TreeBytes, 11);
    // One level comes in the order the system returns it; its subdirectories follow.
    ASSERT_EQ(built.Entries.size(), 5u);
    // Sorting the two by source puts sub before x.txt.
    if (built.Entries[2].Source > built.Entries[3].Source)
        std::swap(built.Entries[2], built.Entries[3]);
    ExpectRows(built.Entries,
               {
                   {"C:\\src\\dir", "D:\\dst\\dir", kDirectorySize, true, 0},
                   {"C:\\src\\b.txt", "D:\\dst\\b.txt", 5, true, 2},
                   {"C:\\src\\dir\\sub", "D:\\dst\\dir\\sub", kDirectorySize, false, 0},
                   {"C:\\src\\dir\\x.txt", "D:\\dst\\dir\\x.txt", 2, false, 0},
                   {"C:\\src\\dir\\sub\\y.txt", "D:\\dst\\dir\\sub\\y.txt", 4, false, 0},
               });
}

TEST(OperationList, EmptySelectionGivesAnEmptyList) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "abc");
    t.Read(0, "C:\\src");
    BuiltOperationList built = BuildOperationList(t.app, 0, "D:\\");
    EXPECT_TRUE(built.Entries.empty());
    EXPECT_FALSE(built.Aborted);
}

TEST(OperationList, SymbolicLinksAreEntriesNeverWalked) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\dir\\inner.txt", "i");
    t.machine.WriteFile("C:\\outside\\secret.txt", "s");
    ASSERT_EQ(::symlink(t.machine.Host("C:\\outside").c_str(),
                        t.machine.Host("C:\\src\\dir\\link").c_str()),
              0);
    ASSERT_EQ(::symlink(t.machine.Host("C:\\outside").c_str(),
                        t.machine.Host("C:\\src\\toplink").c_str()),
              0);
    t.Read(0, "C:\\src");
    t.Select(0, {"dir", "toplink"});
    BuiltOperationList built = BuildOperationList(t.app, 0, "D:");
    for (const OperationEntry& e : built.Entries) {
        SCOPED_TRACE(e.Source);
        // No entry reaches secret.txt, so neither link is followed.
        EXPECT_EQ(e.Source.find("secret"), std::string::npos);
        if (e.Source.ends_with("link")) {
            // A link to a directory is still not given the directory size.
            EXPECT_NE(e.Size, kDirectorySize);
        }
    }
    EXPECT_EQ(built.Entries.size(), 4u); // dir, toplink, dir\inner.txt, dir\link
}

TEST(OperationList, GrowsPastItsFirstHundredAndShortNamesOnRequest) {
    TestApp t;
    for (int i = 0; i < 150; ++i)
        t.machine.WriteFile("C:\\src\\d\\file number " + std::to_string(i) + ".text", "z");
    t.Read(0, "C:\\src");
    t.Select(0, {"d"});
    // With the short-name option on, walked entries use short names, which contain a tilde.
    t.app.options[Opt::USEDOS83NAMES] = 1;
    BuiltOperationList built = BuildOperationList(t.app, 0, "D:\\x");
    // 151 = the chosen directory d plus its 150 files; each file holds one byte, so TreeBytes is
    // 150.
    ASSERT_EQ(built.Entries.size(), 151u);
    EXPECT_EQ(built.TreeBytes, 150);
    // The loop starts at 1, past the chosen directory d itself.
    for (size_t i = 1; i < built.Entries.size(); ++i)
        EXPECT_NE(built.Entries[i].Source.find('~'), std::string::npos) << built.Entries[i].Source;
}

TEST(OperationList, ScriptAbortStopsAfterTheCurrentEntry) {
    TestApp t;
    t.machine.WriteFile("C:\\src\\a.txt", "a");
    t.machine.WriteFile("C:\\src\\b.txt", "b");
    t.Read(0, "C:\\src");
    t.Select(0, {"a.txt", "b.txt"});
    // Set before the build, the abort flag lets the first entry in, then ends the build with
    // Aborted set.
    t.app.ScriptAbort = true;
    BuiltOperationList built = BuildOperationList(t.app, 0, "D:");
    EXPECT_TRUE(built.Aborted);
    EXPECT_EQ(built.Entries.size(), 1u);
}

} // namespace
} // namespace tarvex
