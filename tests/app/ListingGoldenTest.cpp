// What `:list` and `:rows` print for a fixed mixed folder, for every sort method, grouping
// and name display, compared byte for byte with tests/app/golden/listing.txt. The file was
// captured from the listing code before its internals were reworked for speed, so any
// change a user could see shows up here. TARVEX_UPDATE_GOLDEN=1 writes the file anew.
//
// "Do not sort" shows the file system's order, which differs between file systems (ext4
// hashes names with a per-volume seed): for that method the lines are compared as a set
// and the order is checked against readdir on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

#include "cli/CliSession.h"
#include "core/Defaults.h"
#include "lister/BufferRing.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "lister/Scrolling.h"
#include "lister/SortOrderDialog.h"
#include "platform/Paths.h"
#include "support/TestMachine.h"

namespace tarvex {
namespace {

struct FixtureFile {
    const char* name;
    long long size; // -1: a directory
    int day;        // last write: 2001-05-<day> 10:<day>:07 UTC
    const char* dosBits;
    bool readOnly;
};

// Long and short names, colliding aliases, a real "~" name, case twins, UTF-8, dot
// files, names without or with several dots, equal dates and sizes, big sizes.
constexpr FixtureFile kFiles[] = {
    {"Alpha", -1, 3, nullptr, false},
    {"zeta dir", -1, 4, nullptr, false},
    {".hidden dir", -1, 4, nullptr, false},
    {"Ünïcode Ordner", -1, 5, nullptr, false},
    {"b", -1, 6, "0x4", false},
    {"readme.txt", 10, 7, nullptr, false},
    {"Readme.TXT", 11, 7, nullptr, false},
    {"Document number one.txt", 1048576, 8, nullptr, false},
    {"Document number two.txt", 1048576, 8, nullptr, false},
    {"Document number three.txt", 5, 9, "0x20", false},
    {"a long name.text", 3, 10, nullptr, true},
    {"x.tar.gz", 123456, 11, nullptr, false},
    {"noext", 0, 12, nullptr, false},
    {"UPPER.C", 7, 13, "0x22", false},
    {"lower.c", 7, 13, nullptr, false},
    {"mixed.Cpp", 99, 14, nullptr, false},
    {".bashrc", 42, 15, nullptr, false},
    {"..dots", 1, 16, nullptr, false},
    {"file~1.txt", 2, 17, nullptr, false},
    {"file 1.txt", 2, 17, nullptr, false},
    {"日本語のファイル.txt", 300, 18, nullptr, false},
    {"Ελληνικά.doc", 5000000000LL, 19, nullptr, false},
    {"café.txt", 77, 20, nullptr, false},
    {"space name", 8, 21, nullptr, false},
    {"a very long file name that exceeds the name column.dat", 12345678, 22, nullptr, false},
    {"DOCUME~1.TXT", 4, 23, nullptr, false},
    {"tab.", 6, 24, nullptr, false},
    {"zz.longext", 9, 25, nullptr, false},
};

struct Display {
    const char* name;
    const char* option; // set to 1 (nullptr: none)
};

constexpr Display kDisplays[] = {
    {"plain", nullptr},
    {"autosense", "AUTOSENSENAMELENGTH"},
    {"short names", "USEDOS83NAMES"},
};

enum class Arrival { Read, Resorted };

class ListingGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        App& app = session.app();
        app.settings.TempDir = platform::TempFolder();
        SetDefaults(app);
        ReadDrives(app);
        CreateBufferRings(app);
        for (Side& side : app.Sides)
            side.Entries.assign(1, DirEntry{});
        FileTypeDef text;
        text.Key = ".TXT";
        text.Text = ".TXT: Textfiles";
        text.ForeColor = 0x0000C0;
        text.BackColor = 0xE0F0E0;
        app.fileTypes.Types.push_back(text);
        MakeFixture();
    }

    void MakeFixture() {
        machine.MakeDir("D:\\mix");
        std::string folder = machine.Host("D:\\mix");
        for (const FixtureFile& file : kFiles) {
            std::string host = folder + "/" + file.name;
            if (file.size < 0) {
                ::mkdir(host.c_str(), 0755);
            } else {
                std::ofstream(host) << "";
                ASSERT_EQ(::truncate(host.c_str(), file.size), 0) << host;
            }
            if (file.dosBits) {
                int stored = ::setxattr(host.c_str(), "user.DOSATTRIB", file.dosBits,
                                        std::char_traits<char>::length(file.dosBits) + 1, 0);
                ASSERT_EQ(stored, 0) << "extended attributes are needed here: " << host;
            }
            if (file.readOnly)
                ::chmod(host.c_str(), 0444);
            struct timespec times[2];
            times[0].tv_sec = times[1].tv_sec = 989661600 + (file.day - 5) * 86400 + file.day * 60;
            times[0].tv_nsec = times[1].tv_nsec = 0;
            ::utimensat(AT_FDCWD, host.c_str(), times, 0);
        }
    }

    std::string Run(const std::string& line) {
        std::ostringstream out;
        std::ostringstream err;
        session.Execute(line, out, err);
        EXPECT_EQ(err.str(), "") << line;
        return out.str();
    }

    // Selects two entries (a file of the coloured type and a directory), then redisplays.
    void SelectSome() {
        Side& side = session.app().Active();
        for (DirEntry& entry : side.Entries) {
            if (entry.Name == "readme.txt" || entry.Name == "Alpha")
                entry.Selected = true;
        }
        side.StatusStale = true;
        RedisplayActive(session.app());
    }

    // Reads the folder in the given order, or reads it by name with directories first and
    // re-sorts it as the sort order dialog does.
    std::string Capture(const Display& display, int method, int grouping, Arrival arrival) {
        std::ostringstream text;
        text << "== " << display.name << ", sort " << method << ", grouping " << grouping
             << (arrival == Arrival::Resorted ? ", re-sorted" : "") << "\n";
        Run(":setting SortMethod " +
            std::to_string(arrival == Arrival::Resorted ? int(SortByName) : method));
        Run(":setting SortGrouping " +
            std::to_string(arrival == Arrival::Resorted ? int(DirsFirst) : grouping));
        Run(":read D:\\mix");
        if (arrival == Arrival::Resorted) {
            Run(":setting SortMethod " + std::to_string(method));
            Run(":setting SortGrouping " + std::to_string(grouping));
            ResortListing(session.app());
        }
        SelectSome();
        std::string list = Run(":list");
        std::string rows = Run(":rows");
        if (method == NoSort) {
            list = SortedLines(list);
            rows = SortedLines(rows);
        }
        text << list << "--\n" << rows;
        return text.str();
    }

    static std::string SortedLines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // The index column follows the order: drop it so only the entries are compared.
        for (std::string& line : lines) {
            size_t tab = line.find('\t');
            if (tab != std::string::npos && line.rfind("path=", 0) != 0 &&
                std::all_of(line.begin(), line.begin() + static_cast<long>(tab), ::isdigit))
                line.erase(0, tab);
        }
        std::sort(lines.begin(), lines.end());
        std::string sorted;
        for (const std::string& line : lines)
            sorted += line + "\n";
        return sorted;
    }

    std::vector<std::string> ReaddirOrder() {
        std::vector<std::string> names;
        DIR* dir = ::opendir(machine.Host("D:\\mix").c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        if (dir)
            ::closedir(dir);
        return names;
    }

    test::TestMachine machine;
    CliSession session;
};

std::string GoldenPath() {
    const char* source = std::getenv("TARVEX_SOURCE");
    return std::string(source ? source : ".") + "/tests/app/golden/listing.txt";
}

TEST_F(ListingGoldenTest, ListAndRowsMatchTheCapturedOutput) {
    Run(":side 0");
    // Wide enough for whole lines, dates and times included.
    SetVisibleArea(session.app(), 0, 40, 120);
    std::string all;
    for (const Display& display : kDisplays) {
        if (display.option)
            Run(std::string(":opt ") + display.option + " 1");
        for (int method = SortByName; method <= NoSort; ++method) {
            for (int grouping = Mixed; grouping <= FilesFirst; ++grouping) {
                all += Capture(display, method, grouping, Arrival::Read);
                all += Capture(display, method, grouping, Arrival::Resorted);
            }
        }
        if (display.option)
            Run(std::string(":opt ") + display.option + " 0");
    }
    if (std::getenv("TARVEX_UPDATE_GOLDEN")) {
        std::ofstream(GoldenPath(), std::ios::binary) << all;
        GTEST_SKIP() << "golden file written: " << GoldenPath();
    }
    std::ifstream in(GoldenPath(), std::ios::binary);
    ASSERT_TRUE(in) << "golden file missing (TARVEX_SOURCE): " << GoldenPath();
    std::ostringstream golden;
    golden << in.rdbuf();
    // Compare section by section so a failure names the combination.
    std::istringstream want(golden.str());
    std::istringstream got(all);
    std::string wantLine;
    std::string gotLine;
    std::string section;
    int line = 0;
    while (std::getline(want, wantLine)) {
        ++line;
        if (wantLine.rfind("== ", 0) == 0)
            section = wantLine;
        ASSERT_TRUE(std::getline(got, gotLine)) << section << ": output ends at line " << line;
        ASSERT_EQ(gotLine, wantLine) << section << ", line " << line;
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "output goes on after the golden file";
}

TEST_F(ListingGoldenTest, DoNotSortKeepsTheFileSystemOrderWithinEachGroup) {
    Run(":side 0");
    Run(":setting SortMethod 4");
    Run(":setting SortGrouping 0");
    Run(":read D:\\mix");
    std::vector<std::string> names;
    for (const DirEntry& entry : session.app().Sides[0].Entries)
        names.push_back(entry.Name);
    EXPECT_EQ(names, ReaddirOrder());
}

} // namespace
} // namespace tarvex
