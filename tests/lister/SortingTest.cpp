/*
 * Checks listing order for each sort method and directory grouping over a folder of five files and
 * one folder with set sizes and modification times. It also checks the extension sort's runs and
 * the case-insensitive order CQuickSort gives. As the cases use them, methods 0 to 4 are name,
 * size, date, extension and unsorted. Grouping 0 mixes directories with files, 1 puts directories
 * first and 2 puts files first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "lister/DirectoryReader.h"
#include "lister/EntrySort.h"
#include "platform/DirectorySearch.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

namespace fs = std::filesystem;

// name, size, age in hours, directory
struct FileSpec {
    const char* name;
    int size;
    int ageHours;
    bool dir;
};

constexpr FileSpec kFiles[] = {
    {"b.txt", 30, 5, false}, {"A.doc", 10, 1, false}, {"c.TXT", 20, 3, false},
    {"d", 40, 2, false},     {"Sub", 0, 4, true},     {"a.txt", 5, 6, false},
};

class SortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each time is set back from now by its age in hours, so date order is fixed: a.txt is
        // oldest (6 h) and A.doc newest (1 h).
        auto now = fs::file_time_type::clock::now();
        for (const FileSpec& f : kFiles) {
            std::string path = std::string("D:\\s\\") + f.name;
            if (f.dir)
                t.machine.MakeDir(path);
            else
                t.machine.WriteFile(path, std::string(static_cast<size_t>(f.size), 'x'));
            fs::last_write_time(t.machine.Host(path), now - std::chrono::hours(f.ageHours));
        }
    }
    std::vector<std::string> ReadWith(int method, int grouping) {
        t.app.Sides[0].SortMethod = method;
        t.app.Sides[0].SortGrouping = grouping;
        t.Read(0, "D:\\s");
        return t.Names(0);
    }
    TestApp t;
};

TEST_F(SortingTest, MethodsAndGroupings) {
    using V = std::vector<std::string>;
    // Worked orders: size puts Sub (0 bytes) first even when mixed; date runs oldest first;
    // extension puts d (no extension) first, then .doc, then the .txt names, with c.TXT treated as
    // .txt.
    struct Case {
        const char* name;
        int method;
        int grouping;
        V order;
    } cases[] = {
        {"name, dirs first", 0, 1, V{"Sub", "A.doc", "a.txt", "b.txt", "c.TXT", "d"}},
        {"name, files first", 0, 2, V{"A.doc", "a.txt", "b.txt", "c.TXT", "d", "Sub"}},
        {"name, mixed", 0, 0, V{"A.doc", "a.txt", "b.txt", "c.TXT", "d", "Sub"}},
        {"size, dirs first", 1, 1, V{"Sub", "a.txt", "A.doc", "c.TXT", "b.txt", "d"}},
        {"size, mixed", 1, 0, V{"Sub", "a.txt", "A.doc", "c.TXT", "b.txt", "d"}},
        {"date, mixed", 2, 0, V{"a.txt", "b.txt", "Sub", "c.TXT", "d", "A.doc"}},
        {"extension, files first", 3, 2, V{"d", "A.doc", "a.txt", "b.txt", "c.TXT", "Sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadWith(c.method, c.grouping), c.order);
    }
}

TEST_F(SortingTest, UnsortedKeepsTheFileSystemOrderWithinGroups) {
    std::vector<std::string> files;
    std::vector<std::string> dirs;
    for (const platform::FindData& found : platform::FindFiles("D:\\s\\*.*"))
        (found.attributes & 0x10 ? dirs : files).push_back(found.name);
    std::vector<std::string> expected = dirs;
    expected.insert(expected.end(), files.begin(), files.end());
    EXPECT_EQ(ReadWith(4, 1), expected);
}

TEST(EntrySortTest, ExtensionRunsAreNameSortedIncludingAShortLastRun) {
    TestApp t;
    // The last run ("ZZ") has exactly two entries, written in reverse name order.
    const char* names[] = {"q.aa", "b.zz", "p.aa", "a.zz", "m"};
    for (const char* name : names)
        t.machine.WriteFile(std::string("D:\\e\\") + name, "");
    t.app.Sides[0].SortMethod = 3;
    t.Read(0, "D:\\e");
    // The file without an extension comes first, then each extension run sorted by name, including
    // the final two-entry run written in reverse.
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"m", "p.aa", "q.aa", "a.zz", "b.zz"}));
}

TEST(EntrySortTest, NameOrderIgnoresCaseAndIsStableBothWays) {
    std::vector<DirEntry> entries(4);
    const char* names[] = {"", "beta", "Alpha", "alpha"};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].Name = names[i];
    // Only indices 1 to 3 are sorted, so the empty name at index 0 must stay put.
    CQuickSort(entries, 1, 3);
    EXPECT_EQ(entries[1].Name, "Alpha");
    EXPECT_EQ(entries[2].Name, "alpha");
    EXPECT_EQ(entries[3].Name, "beta");
    std::swap(entries[1], entries[2]);
    // With the two case-variants swapped, Alpha still comes first, so their order does not depend
    // on input position.
    CQuickSort(entries, 1, 3);
    EXPECT_EQ(entries[1].Name, "Alpha");
    EXPECT_EQ(entries[0].Name, "");
}

} // namespace
} // namespace tarvex::test
