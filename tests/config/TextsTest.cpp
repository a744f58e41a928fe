/*
 * Tests the default texts that SetDefaultTexts puts in the three tables. It checks quoted entries
 * where line breaks and blanks matter, entries that stay empty, and Ui's behaviour outside the
 * table. It also checks that calling SetDefaultTexts again restores every table.
 */
#include "core/Texts.h"

#include <gtest/gtest.h>

namespace tarvex {
namespace {

// Each test starts from tables freshly filled with the defaults.
class DefaultTexts : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultTexts(texts); }
    Texts texts;
};

TEST_F(DefaultTexts, QuotedDefaults) {
    struct Case {
        const char* name;
        int index;
        std::string_view expected;
    };
    // Line breaks are stored as '\r', and leading and trailing blanks and empty lines are kept
    // exactly.
    const Case cases[] = {
        {"two lines", 41, "Error loading configuration file.\rUsing as much as possible"},
        {"three pieces, the last two joined directly", 272,
         "Please state the filters you want to apply,\r"
         "for example to show all files ending with *.e*but no *.exe enter: *.e* !*.exe"},
        {"ends with an empty line", 186, "An Error occured !\rError : \r"},
        {"starts with an empty line", 187,
         "\rPlease write down the circumstances and\rreport it to the programmer."},
        {"three lines", 35,
         "You are trying to copy a file onto a directory.\rFile will be skipped.\r"
         "Cancel Operation ?"},
        {"leading and trailing blanks kept", 12, " Bytes from\rthese directories to "},
        {"two leading blanks", 75, "  - Drive "},
        {"inner blanks kept", 281, "LEFT  Startupdirectory   RIGHT"},
        {"quotes inside", 169, "Ignore 'Read-Only' flags"},
        {"waiting window caption", 214, "Force Return"},
        {"accelerator", 215, "&Reactivate Tarvex"},
        {"first", 1, "will probably not fit on destination drive\rwith "},
        {"last of the old table", 494,
         "At least one file must be selected,\rDestination must be a valid ISO/FCD Image"},
        {"option caption", 495, "Autosense Filename length"},
        {"option caption", 496, "'Copy' extracts files directly"},
        {"unlisted", 0, ""},
        {"unlisted", 89, ""},
        {"unlisted", 297, ""},
        {"unlisted", 306, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(texts.Ui(c.index), c.expected);
        // Within the table, Ui and direct indexing agree, and unlisted entries are empty strings.
        EXPECT_EQ(texts.UiText[c.index], c.expected);
    }
}

TEST_F(DefaultTexts, OutsideTheTableIsEmpty) {
    // Ui gives an empty string for any index below 0 or at kUiTextCount or above.
    EXPECT_EQ(texts.Ui(-1), "");
    EXPECT_EQ(texts.Ui(kUiTextCount), "");
    EXPECT_EQ(texts.Ui(100000), "");
}

TEST_F(DefaultTexts, PlaceholderHelpAndCommandDescriptions) {
    EXPECT_EQ(texts.PlaceholderHelp[0], ": Exit without change");
    EXPECT_EQ(texts.PlaceholderHelp[1], "{a }: Request User Input");
    EXPECT_EQ(texts.PlaceholderHelp[12], "{tmp}: Adds path of temp directory, no \\ !");
    EXPECT_EQ(texts.PlaceholderHelp[13], "{ne}: Removes extension from NEXT name");

    // Description 0 is a single blank, so the loop below finds no empty description.
    EXPECT_EQ(texts.CommandDescriptions[0], " ");
    EXPECT_EQ(texts.CommandDescriptions[1], "Select files");
    EXPECT_EQ(texts.CommandDescriptions[6], "Copy selected files");
    EXPECT_EQ(texts.CommandDescriptions[39],
              "Multi Copy - Copy all selected files from all Buffers");
    EXPECT_EQ(texts.CommandDescriptions[86], "Set Option");
    EXPECT_EQ(texts.CommandDescriptions[87], "Falling Blocks");
    EXPECT_EQ(texts.CommandDescriptions[88], "External Command");
    for (int n = 0; n < kCommandDescriptionCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(texts.CommandDescriptions[n].empty());
    }
}

TEST_F(DefaultTexts, ResetRestoresEveryTable) {
    // An entry that has no default is also cleared by the reset, not just the changed defaults.
    texts.UiText[0] = "stray";
    texts.UiText[41] = "changed";
    texts.PlaceholderHelp[4] = "changed";
    texts.CommandDescriptions[88] = "changed";
    SetDefaultTexts(texts);
    EXPECT_EQ(texts.UiText[0], "");
    EXPECT_EQ(texts.UiText[41], "Error loading configuration file.\rUsing as much as possible");
    EXPECT_EQ(texts.PlaceholderHelp[4], "{f}: Add path and filename, unselect");
    EXPECT_EQ(texts.CommandDescriptions[88], "External Command");
}

} // namespace
} // namespace tarvex
