/*
 * Tests how one language-file line replaces or extends one text, and how whole files are loaded. A
 * line is a number, a colon and text. The number picks the interface table (0 to 496), the
 * placeholder help (10000 to 10013) or the command descriptions (20000 to 20088, with 30000 as a
 * second number for 88). A leading '+' appends the text as a new line instead of replacing. The
 * file tests load text written on a TestMachine through LoadLanguageFile and check both the
 * returned LanguageLoad and the tables.
 */
#include "config/LanguageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TestMachine.h"

namespace tarvex {
namespace {

using namespace std::string_literals;

enum class Table { Ui, PlaceholderHelp, CommandDescriptions };

// The switch names only the first two tables; CommandDescriptions leaves it, and its array is read
// after the switch.
const std::string& Entry(const Texts& texts, Table table, int index) {
    switch (table) {
    case Table::Ui:
        return texts.UiText[index];
    case Table::PlaceholderHelp:
        return texts.PlaceholderHelp[index];
    case Table::CommandDescriptions:
        break;
    }
    return texts.CommandDescriptions[index];
}

Texts Defaults() {
    Texts texts;
    SetDefaultTexts(texts);
    return texts;
}

// All three tables are compared, so a stray change in any of them fails the check.
bool SameTexts(const Texts& a, const Texts& b) {
    return a.UiText == b.UiText && a.PlaceholderHelp == b.PlaceholderHelp &&
           a.CommandDescriptions == b.CommandDescriptions;
}

TEST(LanguageLine, SelectsAndReplacesOneEntry) {
    struct Case {
        const char* name;
        std::string line;
        Table table;
        int index;
        std::string expected;
    };
    // As the cases show: blanks around the number and anything between the number and the colon
    // are ignored, a missing number reads as 0, and only the first colon separates. An appended
    // line is joined to the current text with '\r'. Bytes that are not valid UTF-8 are read as
    // 8-bit text, one character per byte.
    const Case cases[] = {
        {"replaces a two-line text entirely", "41:Fehler beim Laden.", Table::Ui, 41,
         "Fehler beim Laden."},
        {"text after the first colon unchanged", "2: a:b : ", Table::Ui, 2, " a:b : "},
        {"empty text", "3:", Table::Ui, 3, ""},
        {"blanks around the number", "  7 :x", Table::Ui, 7, "x"},
        {"anything after the number", "50abc:x", Table::Ui, 50, "x"},
        {"not a number reads as 0", "abc:zero", Table::Ui, 0, "zero"},
        {"empty number reads as 0", ":zero", Table::Ui, 0, "zero"},
        {"last interface text", "496:x", Table::Ui, 496, "x"},
        {"placeholder help", "10001:{a }: Eingabe", Table::PlaceholderHelp, 1, "{a }: Eingabe"},
        {"last placeholder help", "10013:x", Table::PlaceholderHelp, 13, "x"},
        {"command description", "20006:Dateien kopieren", Table::CommandDescriptions, 6,
         "Dateien kopieren"},
        {"external command", "30000:Externer Befehl", Table::CommandDescriptions, 88,
         "Externer Befehl"},
        {"external command by its own number", "20088:x", Table::CommandDescriptions, 88, "x"},
        {"append", "+5:zweite Zeile", Table::Ui, 5, "Request\rzweite Zeile"},
        {"append with blanks", " + 5:x", Table::Ui, 5, "Request\rx"},
        {"append an empty line", "+8:", Table::Ui, 8, "Error\r"},
        {"append to a description", "+30000:zwei", Table::CommandDescriptions, 88,
         "External Command\rzwei"},
        {"valid UTF-8 unchanged", "9:Größe €", Table::Ui, 9, "Größe €"},
        {"Latin-1 converted",
         "9:Gr\xf6\xdf"
         "e",
         Table::Ui, 9, "Größe"},
        {"Windows-1252 converted", "9:\x80 \x93x\x94", Table::Ui, 9, "€ “x”"},
        {"broken UTF-8 read as 8-bit", "9:\xc3", Table::Ui, 9, "Ã"},
        {"NUL kept", "9:a\0b"s, Table::Ui, 9, "a\0b"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts texts = Defaults();
        ApplyLanguageLine(texts, c.line);
        EXPECT_EQ(Entry(texts, c.table, c.index), c.expected);
    }
}

TEST(LanguageLine, LinesThatChangeNothing) {
    // None of these changes anything: a line without a colon, an empty line, a negative or
    // fractional number, a number past a table's end, a number between the tables, or one too
    // large to read.
    const char* lines[] = {
        "no colon here",
        "",
        "40000:ignored",
        "30001:ignored",
        "-5:negative",
        "-0.5:negative",
        "497:past the end",
        "10014:past the end",
        "20089:past the end",
        "29999:past the end",
        "99999999999999999999:huge",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Texts texts = Defaults();
        ApplyLanguageLine(texts, line);
        EXPECT_TRUE(SameTexts(texts, Defaults()));
    }
}

TEST(LanguageLine, ReplaceThenAppend) {
    Texts texts = Defaults();
    ApplyLanguageLine(texts, "41:Fehler beim Laden.");
    EXPECT_EQ(texts.UiText[41], "Fehler beim Laden.");
    // An append joins the replaced text rather than the default.
    ApplyLanguageLine(texts, "+41:Soviel wie moeglich wird benutzt");
    EXPECT_EQ(texts.UiText[41], "Fehler beim Laden.\rSoviel wie moeglich wird benutzt");
}

// Load always writes to the same path and loads into the same texts, so a second call applies over
// the first without a reset.
class LanguageFile : public ::testing::Test {
protected:
    test::TestMachine machine;
    Texts texts = Defaults();

    LanguageLoad Load(std::string_view contents) {
        machine.WriteFile("C:\\Tarvex\\Test.tlf", contents);
        return LoadLanguageFile(texts, "C:\\Tarvex\\Test.tlf");
    }
};

TEST_F(LanguageFile, HeaderAndLines) {
    struct Case {
        const char* name;
        std::string contents;
        LanguageLoad expected;
        std::string_view text5;
    };
    // The header is compared without regard to case but must match exactly; a trailing blank
    // already fails. A UTF-8 byte order mark is skipped, and LF and CR LF both end lines.
    const Case cases[] = {
        {"upper case", "TARVEX LANGUAGE FILE\n5:Anfrage\n", LanguageLoad::Loaded, "Anfrage"},
        {"lower case", "tarvex language file\n5:Anfrage\n", LanguageLoad::Loaded, "Anfrage"},
        {"CR LF lines", "Tarvex Language File\r\n5:Anfrage\r\n+5:zwei\r\n", LanguageLoad::Loaded,
         "Anfrage\rzwei"},
        {"byte order mark", "\xEF\xBB\xBFTARVEX LANGUAGE FILE\n5:Anfrage", LanguageLoad::Loaded,
         "Anfrage"},
        {"header only", "TARVEX LANGUAGE FILE", LanguageLoad::Loaded, "Request"},
        {"wrong header", "TARVEX LANGUAGE\n5:Anfrage\n", LanguageLoad::WrongHeader, "Request"},
        {"header with a blank", "TARVEX LANGUAGE FILE \n5:Anfrage\n", LanguageLoad::WrongHeader,
         "Request"},
        {"empty file", "", LanguageLoad::WrongHeader, "Request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texts = Defaults();
        EXPECT_EQ(Load(c.contents), c.expected);
        EXPECT_EQ(texts.UiText[5], c.text5);
    }
}

TEST_F(LanguageFile, SecondFileChangesOnlyWhatItNames) {
    ASSERT_EQ(Load("TARVEX LANGUAGE FILE\n5:Anfrage\n8:Fehler\n20006:Kopieren\n"),
              LanguageLoad::Loaded);
    // The second file changes only text 8; text 5 and the description from the first file remain.
    ASSERT_EQ(Load("TARVEX LANGUAGE FILE\n8:Erreur\n"), LanguageLoad::Loaded);
    EXPECT_EQ(texts.UiText[5], "Anfrage");
    EXPECT_EQ(texts.UiText[8], "Erreur");
    EXPECT_EQ(texts.CommandDescriptions[6], "Kopieren");
    EXPECT_EQ(texts.UiText[41], Defaults().UiText[41]);
}

TEST_F(LanguageFile, WrongHeaderOrMissingFileRestoresDefaults) {
    ASSERT_EQ(Load("TARVEX LANGUAGE FILE\n5:Anfrage\n10001:x\n30000:y\n"), LanguageLoad::Loaded);
    ASSERT_FALSE(SameTexts(texts, Defaults()));
    // A wrong header resets all three tables to the defaults and does not just leave the earlier
    // load's values in place.
    EXPECT_EQ(Load("NOT A LANGUAGE FILE\n8:Fehler\n"), LanguageLoad::WrongHeader);
    EXPECT_TRUE(SameTexts(texts, Defaults()));

    ASSERT_EQ(Load("TARVEX LANGUAGE FILE\n5:Anfrage\n"), LanguageLoad::Loaded);
    // A file that does not exist is reported as a wrong header and also resets the tables.
    EXPECT_EQ(LoadLanguageFile(texts, "C:\\Tarvex\\Missing.tlf"), LanguageLoad::WrongHeader);
    EXPECT_TRUE(SameTexts(texts, Defaults()));
}

TEST_F(LanguageFile, JunkDoesNotStopTheFile) {
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 37 + 11) & 0xFF);
    std::string longLine = "6:" + std::string(2 * 1024 * 1024, 'x');
    // After a block of generated bytes, a line of NULs, a 2 MiB line and a 1 MiB line of one 8-bit
    // byte, the last line must still be applied.
    std::string contents = "TARVEX LANGUAGE FILE\n" + junk + "\n" + "\0\0:\0"s + "\n" + longLine +
                           "\n" + "7:" + std::string(1024 * 1024, '\xe4') + "\n" + "5:danach\n";
    EXPECT_EQ(Load(contents), LanguageLoad::Loaded);
    EXPECT_EQ(texts.UiText[5], "danach");
    EXPECT_EQ(texts.UiText[6].size(), 2u * 1024 * 1024);
    // Each 8-bit byte becomes two bytes in UTF-8, so 1 MiB of input gives 2 MiB of text.
    EXPECT_EQ(texts.UiText[7].size(), 2u * 1024 * 1024); // each byte became two
}

// Reads a file below the folder named by TARVEX_SOURCE; the result is empty when the variable is
// unset.
std::string SourceFile(const std::string& relative) {
    const char* source = std::getenv("TARVEX_SOURCE");
    if (source == nullptr)
        return "";
    std::ifstream in(std::string(source) + "/" + relative, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

TEST_F(LanguageFile, GermanFileIsComplete) {
    std::string german = SourceFile("lang/Deutsch.tlf");
    ASSERT_FALSE(german.empty()) << "lang/Deutsch.tlf not found (TARVEX_SOURCE)";

    ASSERT_EQ(Load(german), LanguageLoad::Loaded);
    EXPECT_EQ(texts.UiText[41],
              "Fehler beim Laden der Konfigurationsdatei.\rSoviel wie möglich wird übernommen");
    EXPECT_EQ(texts.CommandDescriptions[88], "Externer Befehl");

    // Loaded over empty tables, the file fills exactly the entries that have a default,
    // with as many lines as the default has.
    const Texts defaults = Defaults();
    // Starting from empty tables shows exactly which entries the file sets.
    Texts empty;
    machine.WriteFile("C:\\Tarvex\\Deutsch.tlf", german);
    ASSERT_EQ(LoadLanguageFile(empty, "C:\\Tarvex\\Deutsch.tlf"), LanguageLoad::Loaded);
    auto check = [](const auto& loaded, const auto& original, const char* table) {
        for (size_t i = 0; i < original.size(); ++i) {
            SCOPED_TRACE(std::string(table) + " " + std::to_string(i));
            EXPECT_EQ(loaded[i].empty(), original[i].empty());
            // Entry 272 is left out of the line-count check. Its default joins its last two pieces
            // without a line break, as TextsTest shows, so its line count need not match.
            if (i != 272) {
                EXPECT_EQ(std::count(loaded[i].begin(), loaded[i].end(), '\r'),
                          std::count(original[i].begin(), original[i].end(), '\r'));
            }
        }
    };
    check(empty.UiText, defaults.UiText, "UiText");
    check(empty.PlaceholderHelp, defaults.PlaceholderHelp, "PlaceholderHelp");
    check(empty.CommandDescriptions, defaults.CommandDescriptions, "CommandDescriptions");
}

} // namespace
} // namespace tarvex
