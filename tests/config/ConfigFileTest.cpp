/*
 * Tests the configuration file: the V3 text written from a state must read back into the same
 * bytes, and older V1 and V2 texts may only fill the fields they carry. Reading clamps values that
 * are out of range, splits font and user-path lines, and keeps everything read before a fault in a
 * damaged file. Loading a file on disk applies the start directories, the temp folder and the
 * language file. Saving from the menu goes through a file requester and a confirmation. Most tests
 * write a state with ConfigurationText and read it into a fresh TestApp with
 * ReadConfigurationText, which returns whether the whole file was read.
 */
#include <gtest/gtest.h>

#include "config/ConfigButtons.h"
#include "config/ConfigFile.h"
#include "config/ConfigLayout.h"
#include "config/ConfigStream.h"
#include "config/ConfigTables.h"
#include "core/TextUtil.h"
#include "platform/Paths.h"
#include "session/ConfigMenu.h"
#include "session/ConfigurationLoad.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// A state that uses every section: many file types, user paths, full button records.
void MakeRich(App& app) {
    // The table is rebuilt from nothing, so the thirteen types below are the only ones written.
    app.fileTypes.Types.clear();
    for (int k = 0; k < 13; ++k) {
        FileTypeDef type;
        type.Key = ".T" + std::to_string(k);
        type.Text = type.Key + ": type " + std::to_string(k);
        for (int g = 0; g < kGestureCount; ++g)
            type.Actions[static_cast<size_t>(g)] = "prog" + std::to_string(k * 10 + g) + ".exe";
        // Five shell flags per type; the third flag alternates with k, so both values are
        // round-tripped.
        type.UseShell = {1, 0, static_cast<int16_t>(k % 2), 0, 1};
        // Type 3 takes -1 as its back color, so that value also has to survive reading and
        // writing.
        type.BackColor = k == 3 ? -1 : RGB(k, 2 * k, 3 * k);
        type.ForeColor = RGB(200, k, 7);
        app.fileTypes.Types.push_back(type);
    }
    app.pathList.Entries.push_back({"D:\\work", "Work"});
    app.pathList.Entries.push_back({"X:\\gone", ""});
    for (int set = 0; set < 2; ++set) {
        // The bound is inclusive, so each set fills ButtonCount + 1 entries.
        for (int i = 0; i <= app.buttons.ButtonCount; ++i) {
            ButtonDef& b = app.buttons.Sets[static_cast<size_t>(set)][static_cast<size_t>(i)];
            b.Name = "B" + std::to_string(set) + "-" + std::to_string(i);
            // Every third button gets code 255; the rest get i % 87, so for example button 88 gets
            // code 1.
            b.CommandCode = i % 3 == 0 ? 255 : i % 87;
            b.Shortcut = i == 5 ? "CTRL F5" : "";
            b.ForeColor = RGB(i, set, 9);
            b.FontSize = 4 + i % 20;
            b.FontName = i % 2 ? "Courier New" : "Arial";
            b.FontItalic = i % 3 == 1;
            b.FontBold = i % 5 == 1;
            // Flags are cut to 12 bits; for example button 200 gives 7400 & 0xFFF = 3304.
            b.Flags = static_cast<uint32_t>(i * 37) & 0xFFF;
            for (int line = 0; line < kButtonLineCount; ++line)
                b.Lines[static_cast<size_t>(line)] = "line " + std::to_string(line) + " {f} {d}";
        }
    }
    app.options[Opt::EXITATONCE] = 1;
    app.options[Opt::AUTOSENSENAMELENGTH] = 1;
    app.settings.ProgramPaths[JarProgram] = "C:\\tools\\jar.exe";
    app.archiveRequester.ArchiveOptionTexts[4] = "-r";
    app.window.Height = 7200;
    // A width with a fraction checks that the written text reads back into the same bytes.
    app.window.Width = 9600.5;
    app.window.Top = 120;
    app.window.Left = -15;
    app.settings.EncodeKey = "secret key";
    app.Sides[1].SortMethod = 3;
    app.Sides[0].SortGrouping = 2;
}

// Writes the state in the layout of version 1, 2 or 3, chosen by the header text that
// VersionOfHeader looks up. The header is written first, because reading takes the layout from it.
std::string Written(App& app, int version) {
    ConfigWriter writer;
    const ConfigVersion& v = *VersionOfHeader(version == 1   ? "Tarvex Configuration file"
                                              : version == 2 ? "Tarvex Configuration file V2"
                                                             : "Tarvex Configuration file V3");
    writer.Label(v.header);
    WalkConfiguration(writer, app, v);
    return writer.Contents();
}

TEST(ConfigFileTest, ARichFileSurvivesLoadAndSaveByteForByte) {
    TestApp first;
    MakeRich(first.app);
    std::string saved = ConfigurationText(first.app);
    // The text starts with the V3 header: rfind at position 0 returns 0 only for a prefix.
    ASSERT_EQ(saved.rfind("Tarvex Configuration file V3\r\n", 0), 0u);
    EXPECT_NE(saved.find("\r\nEnd Filetypes\r\n"), std::string::npos);

    TestApp second;
    ASSERT_TRUE(ReadConfigurationText(second.app, saved));
    // A byte-for-byte rewrite needs the user-path labels split and the numeric height and width
    // taken from the text fields the read filled.
    SplitUserPathLabels(second.app);
    second.app.window.Height = LeadingNumber(second.app.window.HeightText);
    second.app.window.Width = LeadingNumber(second.app.window.WidthText);
    EXPECT_EQ(ConfigurationText(second.app), saved);
    EXPECT_EQ(second.app.fileTypes.Types.size(), 13u);
    EXPECT_EQ(second.app.buttons.Sets[1][90].Lines[50], "line 50 {f} {d}");
}

TEST(ConfigFileTest, OlderVersionsKeepWhatTheyDoNotCarry) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        TestApp source;
        MakeRich(source.app);
        std::string old = Written(source.app, version);

        // The target starts with values set in fields that an older text may not carry, so the
        // test can see which of them the read leaves alone.
        TestApp target;
        ButtonDef& b = target.app.buttons.Sets[0][7];
        b.Lines[11] = "kept eleven";
        b.Lines[50] = "kept fifty";
        target.app.settings.ProgramPaths[JarProgram] = "kept jar";
        target.app.archiveRequester.ArchiveOptionTexts[4] = "kept text";
        ASSERT_TRUE(ReadConfigurationText(target.app, old));
        EXPECT_EQ(b.Lines[10], "line 10 {f} {d}");
        EXPECT_EQ(b.Lines[11], version == 1 ? "kept eleven" : "line 11 {f} {d}");
        EXPECT_EQ(b.Lines[50], version == 1 ? "kept fifty" : "line 50 {f} {d}");
        EXPECT_EQ(target.app.settings.ProgramPaths[JarProgram], "kept jar");
        EXPECT_EQ(target.app.archiveRequester.ArchiveOptionTexts[4], "kept text");
        // Whatever version was read, writing always gives the V3 header.
        EXPECT_EQ(ConfigurationText(target.app).rfind("Tarvex Configuration file V3\r\n", 0), 0u);
    }
}

TEST(ConfigFileTest, ReaderRulesClampAndReplace) {
    TestApp source;
    // Each value below lies outside what the reader accepts, to show the clamp it gets.
    source.app.settings.BufferCount = 0;
    source.app.settings.CopyChunkSize = 1000;
    source.app.window.MiddleOffset = 40;
    source.app.settings.NameWidth = 5;
    source.app.settings.RowHeight = 0;
    source.app.settings.ListerFontSize = 2;
    source.app.buttons.ButtonCount = 12; // below 5 rows x 6 columns
    source.app.buttons.ButtonRows = 0;
    source.app.buttons.Sets[0][3].FontSize = 2;
    std::string text = ConfigurationText(source.app);

    TestApp target;
    ASSERT_TRUE(ReadConfigurationText(target.app, text));
    const Settings& s = target.app.settings;
    // A buffer count of 0 rises to 10, and each side then holds one buffer more than the count.
    EXPECT_EQ(s.BufferCount, 10);
    EXPECT_EQ(target.app.Sides[0].Buffers.size(), 11u);
    EXPECT_EQ(s.CopyChunkSize, 2048);
    EXPECT_EQ(target.app.window.MiddleOffset, 0);
    EXPECT_EQ(s.NameWidth, 11);
    EXPECT_EQ(s.RowHeight, 15);
    EXPECT_EQ(s.ListerFontSize, 4);
    // Zero rows become 1, and with a single row a count of 12 stays 12.
    EXPECT_EQ(target.app.buttons.ButtonRows, 1);
    EXPECT_EQ(target.app.buttons.ButtonCount, 12);
    EXPECT_EQ(target.app.buttons.Sets[0][3].FontSize, 8);

    // Second pass: values above the range fall to the maximum. With 5 rows the button count is
    // raised to 5 x 6 = 30.
    source.app.settings.BufferCount = 250;
    source.app.settings.CopyChunkSize = 1000000;
    source.app.buttons.ButtonRows = 5;
    ASSERT_TRUE(ReadConfigurationText(target.app, ConfigurationText(source.app)));
    EXPECT_EQ(target.app.settings.BufferCount, 100);
    EXPECT_EQ(target.app.settings.CopyChunkSize, 262144);
    EXPECT_EQ(target.app.buttons.ButtonCount, 30);
    // A chunk size of 0 is not raised to the 2048 minimum but replaced by 32768.
    source.app.settings.CopyChunkSize = 0;
    ASSERT_TRUE(ReadConfigurationText(target.app, ConfigurationText(source.app)));
    EXPECT_EQ(target.app.settings.CopyChunkSize, 32768);
}

// A font line is name:italic:bold. Each button starts with both flags true, so the cases show
// which fields a line leaves unchanged.
TEST(ConfigFileTest, FontLines) {
    struct Case {
        const char* line;
        const char* name;
        bool italic;
        bool bold;
    } cases[] = {
        {"Courier New:1:0", "Courier New", true, false},
        {"Arial:0:1", "Arial", false, true},
        {"", "Arial", true, true},
        {"0", "Arial", true, true},
        {"Tahoma", "Tahoma", true, true},
        {"Odd:", "Odd", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ButtonDef button;
        button.FontItalic = button.FontBold = true;
        ReadFontLine(button, c.line);
        EXPECT_EQ(button.FontName, c.name);
        EXPECT_EQ(button.FontItalic, c.italic);
        EXPECT_EQ(button.FontBold, c.bold);
    }
}

// Three entries already exist, so the new ones sit at indexes 3 to 5.
TEST(ConfigFileTest, UserPathLabelsAndParentheses) {
    TestApp t;
    t.machine.MakeDir("D:\\WORK");
    t.app.pathList.Entries.push_back({"D:\\WORK>Work", ""});
    t.app.pathList.Entries.push_back({"D:\\NOPE>Nope", ""});
    t.app.pathList.Entries.push_back({"a:\\>Floppy", ""});
    SplitUserPathLabels(t.app);
    const auto& e = t.app.pathList.Entries;
    EXPECT_EQ(e[3].Path, "D:\\WORK");
    EXPECT_EQ(e[3].Name, "Work");
    EXPECT_EQ(e[4].Path, "D:\\NOPE>Nope");
    EXPECT_EQ(e[4].Name, "");
    EXPECT_EQ(e[5].Path, "a:\\");
    EXPECT_EQ(UserPathLine(e[4]), "D:\\NOPE>Nope");
    // UserPathLine joins the path and the name with '>' and removes parentheses around the joined
    // text, wherever the two halves came from.
    EXPECT_EQ(UserPathLine({"(D:\\x>lab)", ""}), "D:\\x>lab");
    EXPECT_EQ(UserPathLine({"(D:\\x", "lab)"}), "D:\\x>lab");
}

TEST(ConfigFileTest, EmptyFileTypeSectionEmptiesTheTable) {
    TestApp source;
    source.app.fileTypes.Types.clear();
    std::string text = ConfigurationText(source.app);
    // An empty table is written as the section header directly followed by its end line.
    EXPECT_NE(text.find("Filetypes\r\nEnd Filetypes\r\n"), std::string::npos);
    TestApp target;
    ASSERT_TRUE(ReadConfigurationText(target.app, text));
    // Reading the empty section clears the target's own table instead of keeping it.
    EXPECT_TRUE(target.app.fileTypes.Types.empty());
    EXPECT_EQ(ConfigurationText(target.app), text);
}

// A file cut short, a spoilt number, junk: never a crash, and what came before the
// fault is kept.
TEST(ConfigFileTest, DamagedFilesKeepWhatWasRead) {
    TestApp source;
    MakeRich(source.app);
    source.app.settings.NameWidth = 4321;
    std::string text = ConfigurationText(source.app);
    // Each element is the offset just past a CR LF, so lineEnds[n - 1] is where the first n lines
    // end.
    std::vector<size_t> lineEnds;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        lineEnds.push_back(at + 2);
    size_t lines = lineEnds.size();
    size_t nameWidthLines = 0; // lines up to and including the name width
    // The search finds the CR LF before the line holding 4321. The loop counts the lines that end
    // by the start of that line, and the increment then adds the value line itself.
    while (lineEnds[nameWidthLines] <= text.find("\r\n 4321 \r\n") + 2)
        ++nameWidthLines;
    ++nameWidthLines;

    struct Cut {
        const char* name;
        size_t lines; // lines kept from the start
        bool complete;
        bool nameWidthRead;
    };
    // Dropping only the last line still counts as complete, while dropping two does not.
    const Cut cuts[] = {
        {"the header alone", 1, false, false},
        {"just before the name width", nameWidthLines - 1, false, false},
        {"just after the name width", nameWidthLines, false, true},
        {"half way", lines / 2, false, lines / 2 >= nameWidthLines},
        {"all but the last two lines", lines - 2, false, true},
        {"all but the last line", lines - 1, true, true},
        {"the whole file", lines, true, true},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        TestApp target;
        // Every cut keeps whole lines and reads into a fresh target, so the name width shows 4321
        // only if its line was kept.
        bool complete = ReadConfigurationText(target.app, text.substr(0, lineEnds[cut.lines - 1]));
        EXPECT_EQ(complete, cut.complete);
        EXPECT_EQ(target.app.settings.NameWidth == 4321, cut.nameWidthRead);
    }

    TestApp target;
    std::string spoilt = text;
    // The six characters " 4321 " become "abc": the file still reads completely, and the width
    // becomes 11.
    spoilt.replace(spoilt.find("\r\n 4321 \r\n") + 2, 6, "abc");
    EXPECT_TRUE(ReadConfigurationText(target.app, spoilt));
    EXPECT_EQ(target.app.settings.NameWidth, 11); // no number reads 0, then the clamp

    std::string overflow = text;
    // A value too large for the field makes the whole read fail.
    overflow.replace(overflow.find("\r\n 4321 \r\n") + 2, 6, " 99999 ");
    EXPECT_FALSE(ReadConfigurationText(target.app, overflow));
    EXPECT_FALSE(ReadConfigurationText(target.app, "Some other file\r\n1\r\n"));
    // 2 << 20 is 2 MiB; such a junk text fails, both without a header and after a valid V3 header.
    EXPECT_FALSE(ReadConfigurationText(target.app, std::string(2 << 20, 'x')));
    EXPECT_FALSE(ReadConfigurationText(target.app, "Tarvex Configuration file V3\r\n" +
                                                       std::string(2 << 20, '7')));
}

TEST(ConfigFileTest, LoadingAppliesStartDirectoriesTempAndLanguage) {
    // One machine for both: the state that is saved and the one that loads it.
    TestApp loaded;
    // The saved App shares the loaded one's UI and clock, so both work on the same test machine.
    App saved(loaded.ui, loaded.clock);
    loaded.machine.WriteFile("C:\\Tarvex\\lang.tlf", "TARVEX LANGUAGE FILE\r\n41:Fehler.\r\n");
    loaded.machine.MakeDir("D:\\start");
    saved.settings.StartupDirs = {"home", "D:\\start"};
    saved.settings.TempDir = "D:\\no such temp";
    saved.settings.LanguageFile = "C:\\Tarvex\\lang.tlf";
    loaded.machine.WriteFile("C:\\Tarvex\\my.cfg", ConfigurationText(saved));

    loaded.app.settings.ConfigFile = "C:\\Tarvex\\my.cfg";
    LoadConfiguration(loaded.app);
    EXPECT_TRUE(loaded.ui.Messages().empty());
    // "home" as a start directory becomes the program folder, and an existing path is used as it
    // stands.
    EXPECT_EQ(loaded.app.Sides[0].CurrentPath, platform::ProgramFolder());
    EXPECT_EQ(loaded.app.Sides[1].CurrentPath, "D:\\start");
    // A temp directory that does not exist is replaced by the platform's temp folder.
    EXPECT_EQ(loaded.app.settings.TempDir, platform::TempFolder());
    EXPECT_EQ(loaded.app.Text(41), "Fehler.");
    EXPECT_EQ(loaded.app.settings.LoadedLanguageFile, "C:\\Tarvex\\lang.tlf");

    TestApp broken;
    broken.app.settings.ConfigFile = "C:\\Tarvex\\missing.cfg";
    LoadConfiguration(broken.app);
    // A configuration file that does not exist gives one message, the default text 41.
    ASSERT_EQ(broken.ui.Messages().size(), 1u);
    EXPECT_EQ(broken.ui.Messages()[0].text,
              "Error loading configuration file.\rUsing as much as possible");
}

TEST(ConfigFileTest, SavingFromTheMenuChecksAnExistingFile) {
    TestApp t;
    t.machine.WriteFile("C:\\Tarvex\\old.cfg", "old contents");
    t.app.settings.ConfigFile = "C:\\Tarvex\\Tarvex.cfg";
    // Answers are queued in the order the requesters appear: first the file requester, then the
    // question about the existing file.
    t.Answer(Choice::Ok, "C:\\Tarvex\\old.cfg", true); // the file requester
    t.Answer(Choice::Cancel);                          // "File exists"
    EXPECT_FALSE(SaveConfigurationFromMenu(t.app));
    EXPECT_EQ(t.machine.ReadFile("C:\\Tarvex\\old.cfg"), "old contents");

    t.Answer(Choice::Ok, "C:\\Tarvex\\old.cfg", true);
    t.Answer(Choice::Ok);
    EXPECT_TRUE(SaveConfigurationFromMenu(t.app));
    EXPECT_EQ(t.machine.ReadFile("C:\\Tarvex\\old.cfg"), ConfigurationText(t.app));

    t.Answer(Choice::Cancel); // the file requester itself
    EXPECT_FALSE(SaveConfigurationFromMenu(t.app));
    // The Cancel on the requester leaves ConfigFile at the path of the last successful save.
    EXPECT_EQ(t.app.settings.ConfigFile, "C:\\Tarvex\\old.cfg");
}

} // namespace
} // namespace tarvex::test
