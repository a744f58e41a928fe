/*
 * Checks how listing lines and rows are built. This covers BuildLine's column layout in normal and
 * wide form, cutting names by characters and display columns, date and size formatting, row
 * colours and the status line. Entry builds a DirEntry by hand with fixed attributes and a fixed
 * date so that whole expected lines can be written out. The later tests use TestApp to check full
 * sides.
 */
#include <gtest/gtest.h>

#include "core/CharWidth.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/LineLayout.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// NameLength is counted in characters, not bytes, matching what BuildLine is given elsewhere.
DirEntry Entry(const std::string& name, double size, bool dir = false) {
    DirEntry e;
    e.Name = name;
    e.ShortName = name;
    e.NameLength = CharCount(name);
    e.Size = size;
    e.IsDir = dir;
    e.Attributes = "R--A";
    e.Date = MakeDate(2026, 12, 12, 13, 5, 9);
    return e;
}

TEST(LineLayoutTest, NormalAndWideColumns) {
    DirEntry mib = Entry("readme.txt", 1048576);
    // With name width 25, a normal line is W + 34 = 59 characters. The size is right-aligned to
    // end at index 28, which is W + 4 counted from one, followed by attributes at 30 and the date
    // at 35.
    std::string normal = BuildLine(mib, mib.Name, 25, LineForm::Normal);
    ASSERT_EQ(normal.size(), 59u);
    EXPECT_EQ(normal.substr(0, 10), "readme.txt");
    // A seven-digit size starts in column 23 and overwrites the end of the name column.
    EXPECT_EQ(normal.substr(22, 7), "1048576");
    EXPECT_EQ(normal.substr(30, 4), "R--A");
    EXPECT_EQ(normal.substr(35, 19), "2026-12-12 13:05:09");

    // The wide form is W + 40 = 70 characters, with attributes at 42 and the date at 47.
    std::string wide = BuildLine(mib, mib.Name, 30, LineForm::Wide);
    ASSERT_EQ(wide.size(), 70u);
    EXPECT_EQ(wide.substr(33, 7), "1048576"); // ends in column W + 10
    EXPECT_EQ(wide.substr(42, 4), "R--A");
    EXPECT_EQ(wide.substr(47, 19), "2026-12-12 13:05:09");
}

TEST(LineLayoutTest, LongNamesAreCutByCharactersNotBytes) {
    DirEntry e = Entry("Übergrößenträgerdatei-und-mehr.txt", 5);
    // Width 12 keeps the first 12 characters even though the umlauts take two bytes each. The line
    // is 12 + 34 characters, and the size 5 sits at character 15.
    std::string line = BuildLine(e, e.Name, 12, LineForm::Normal);
    EXPECT_EQ(CharCount(line), 12 + 34);
    EXPECT_EQ(CharMid(line, 0, 12), "Übergrößentr");
    EXPECT_EQ(CharMid(line, 15, 1), "5");
}

TEST(LineLayoutTest, WideCharactersTakeTwoColumns) {
    struct Case {
        const char* name;
        const char* entry;
        int width;
        const char* column; // the name column as shown
    } cases[] = {
        {"CJK name", "日本語.txt", 12, "日本語.txt  "},
        {"mixed", "aé中b", 8, "aé中b   "},
        {"cut before a half", "中文中文中文中文", 7, "中文中 "},
        {"Hangul", "한국어", 6, "한국어"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextColumns(c.column), c.width);
        DirEntry e = Entry(c.entry, 5);
        std::string line = BuildLine(e, e.Name, c.width, LineForm::Normal);
        // Size, attributes and date stand in the same columns as for a plain name.
        DirEntry plain = Entry(std::string(static_cast<size_t>(c.width), 'x'), 5);
        std::string reference = BuildLine(plain, plain.Name, c.width, LineForm::Normal);
        EXPECT_EQ(TextColumns(line), TextColumns(reference));
        EXPECT_EQ(line.substr(0, std::string(c.column).size()), c.column);
        // The trailing 30 bytes hold the attributes and date in plain ASCII, so they can be
        // compared byte for byte.
        EXPECT_EQ(line.substr(line.size() - 30), reference.substr(reference.size() - 30));
    }
    // A long size text that overwrites half of a wide character blanks the other half.
    DirEntry big = Entry("文文文文文文", 1048576);
    std::string line = BuildLine(big, big.Name, 12, LineForm::Normal);
    EXPECT_EQ(TextColumns(line), 12 + 34);
    // The size starts at index 9, which is the second half of the fifth character. The first four
    // characters stay, and a space replaces the one that was cut.
    EXPECT_EQ(line.substr(0, 20), "文文文文 1048576");
}

TEST(LineLayoutTest, DateFormatRoundTripsThroughTheCalendar) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, "1899-12-30 00:00:00"},
        {2000, 2, 29, 23, 59, 59, "2000-02-29 23:59:59"},
        {1980, 1, 1, 12, 0, 0, "1980-01-01 12:00:00"},
        {99, 12, 31, 1, 2, 3, "0099-12-31 01:02:03"},
        {-5, 1, 1, 0, 0, 0, "-005-01-01 00:00:00"},
        {12345, 6, 7, 8, 9, 10, "12345-06-07 08:09:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDate(MakeDate(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.text);
    }
}

TEST(DisplayTest, FormatSizeFollowsTheUnit) {
    TestApp t;
    struct Case {
        int unit;
        double value;
        const char* text;
    } cases[] = {
        {2, 5.5 * 1048576, "5M"},
        {1, 5.5 * 1048576, "5,632K"},
        {0, 1234567, "1,234,567"},
        {2, 1048575, "0M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t.app.settings.SizeUnit = c.unit;
        EXPECT_EQ(FormatSize(t.app, c.value), c.text);
    }
}

TEST(DisplayTest, RowColoursByKindSelectionAndFileType) {
    TestApp t;
    const auto& colors = t.app.settings.EntryColors;
    Rgb textType = t.app.fileTypes.Types[0].ForeColor; // ".TXT"
    Rgb textBack = t.app.fileTypes.Types[0].BackColor;
    struct Case {
        const char* name;
        DirEntry entry;
        bool selected;
        int useTypeColor;
        Rgb fore;
        Rgb back;
    } cases[] = {
        {"plain file", Entry("a.bin", 1), false, 1, colors[0], colors[4]},
        {"selected file", Entry("a.bin", 1), true, 1, colors[1], colors[5]},
        {"typed file", Entry("A.TxT", 1), false, 1, textType, textBack},
        {"selected typed file keeps its colour", Entry("a.txt", 1), true, 1, textType, colors[5]},
        {"selected typed file without type colour", Entry("a.txt", 1), true, 0, colors[1],
         colors[5]},
        {"directory", Entry("dir.txt", 0, true), false, 1, colors[2], colors[6]},
        {"selected directory", Entry("dir", 0, true), true, 1, colors[3], colors[7]},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.app.options[Opt::USEFILETYPECOLOR] = static_cast<int16_t>(c.useTypeColor);
        c.entry.Selected = c.selected;
        RowView row = RowColors(t.app, c.entry);
        EXPECT_EQ(row.Fore, c.fore);
        EXPECT_EQ(row.Back, c.back);
    }
}

// Two entries fill the first two of five rows. The other three rows get an empty caption and the
// plain-file background, and the tooltip holds the name and size.
TEST(DisplayTest, RowsCutLinesAndBlankTheRest) {
    TestApp t;
    t.machine.WriteFile("D:\\r\\one.bin", "1");
    t.machine.WriteFile("D:\\r\\two.bin", "22");
    t.app.Sides[0].VisibleRows = 5;
    t.app.Sides[0].VisibleChars = 8;
    t.Read(0, "D:\\r");
    const Side& side = t.app.Sides[0];
    ASSERT_EQ(side.Rows.size(), 5u);
    EXPECT_EQ(side.Rows[0].Caption, EntryLine(side, side.Entries[0]).substr(0, 18));
    EXPECT_EQ(side.Rows[1].ToolTip, "two.bin    2");
    for (size_t r = 2; r < 5; ++r) {
        EXPECT_EQ(side.Rows[r].Caption, "");
        EXPECT_EQ(side.Rows[r].Back, t.app.settings.EntryColors[4]);
    }
}

// With one of two files selected and size unit 0, the status shows 1,500 of 2,000 bytes.
// StatusStale marks the status line to be rebuilt by Redisplay.
TEST(DisplayTest, StatusTextSummarisesSelectionAndDrive) {
    TestApp t;
    t.machine.WriteFile("D:\\st\\a.bin", std::string(1500, 'x'));
    t.machine.WriteFile("D:\\st\\b.bin", std::string(500, 'x'));
    t.app.settings.SizeUnit = 0;
    t.Read(0, "D:\\st");
    t.app.Sides[0].Entries[0].Selected = true;
    t.app.Sides[0].StatusStale = true;
    Redisplay(t.app, 0);
    const std::string& status = t.app.window.StatusLine;
    EXPECT_EQ(status.rfind("Selected:  1 /  2  Bytes: 1,500 / 2,000  - Drive D: [DATA] (", 0), 0u)
        << status;
    EXPECT_NE(status.find(" <Fixed Disk> Buffer: 0"), std::string::npos) << status;
}

} // namespace
} // namespace tarvex::test
