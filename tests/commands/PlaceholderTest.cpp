/*
 * Checks how a button's lines and flags expand into batch script lines. Each test picks entries on
 * the left lister, sets the button and calls RunExternalCommand. It then reads
 * t.app.window.OutputList, whose first three lines are the header, and compares what stays
 * selected. Expected lines go through Hosted first, so they are written with the markers <A>, <D>
 * and <T>. Separate tests cover the header, the splitting of long {F} lines, RecursiveDirs, names
 * that begin with a dash, and {a ...} input requesters, both answered and cancelled.
 */
#include <gtest/gtest.h>

#include "commands/ExternalCommand.h"
#include "commands/ScriptTestSupport.h"

namespace tarvex::test {
namespace {

// Each row: the button's lines and flags on a selection -> the script's lines after the
// three header lines, and the entries still selected afterwards.
struct ExpansionCase {
    // Passed to SCOPED_TRACE so a failing row shows which case it was.
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> selected;
    // Expanded always adds InvisibleWindow to these.
    uint32_t flags;
    // Written with markers and passed through Hosted before the comparison.
    std::vector<std::string> script;
    // Compared without regard to order, since both sides are sorted first.
    std::vector<std::string> remaining;
};

class PlaceholderTest : public ScriptTest {
protected:
    // Every test starts with these five entries on side 0; cases that need other files write and
    // re-read D:\A themselves.
    void SetUp() override {
        ScriptTest::SetUp();
        Show({"ONE.TXT", "TWO.TXT", "THREE.TXT", "README.TXT", "Long Name.txt"});
    }
    // All cases of one test share this fixture, so every selection on side 0 is cleared first;
    // otherwise entries left selected by the previous case would join this one. The min keeps
    // begin()+3 from passing end() when fewer than three lines were written.
    std::vector<std::string> Expanded(const ExpansionCase& c) {
        for (DirEntry& entry : t.app.Sides[0].Entries)
            entry.Selected = false;
        t.Select(0, c.selected);
        SetButton(c.lines, c.flags | InvisibleWindow);
        RunExternalCommand(t.app, 1);
        const std::vector<std::string>& all = t.app.window.OutputList;
        return std::vector<std::string>(all.begin() + std::min<size_t>(3, all.size()), all.end());
    }
};

TEST_F(PlaceholderTest, LinesSelectionAndFlagsGiveTheScript) {
    const std::vector<std::string> three = {"ONE.TXT", "TWO.TXT", "THREE.TXT"};
    // The Do all files rows expect ONE, THREE, TWO, which is not the order of the selection list.
    // In the {o} {f} row, {o} takes ONE and {f} takes THREE, which leaves TWO selected. Unknown
    // placeholders such as {x}, {Fu} and {} drop out, while a brace with no closing brace is kept
    // as written.
    const ExpansionCase cases[] = {
        {"each file with Do all files",
         {"echo {f} {d}"},
         three,
         DoAllFiles,
         {"echo <A>/ONE.TXT <D>", "echo <A>/THREE.TXT <D>", "echo <A>/TWO.TXT <D>"},
         {}},
        {"one pass without Do all files",
         {"echo {f} {d}"},
         three,
         0,
         {"echo <A>/ONE.TXT <D>"},
         {"THREE.TXT", "TWO.TXT"}},
        {"{fu} deselects after the pass",
         {"echo {fu}", "echo {ou}"},
         three,
         DoAllFiles,
         {"echo <A>/ONE.TXT", "echo ONE.TXT", "echo <A>/THREE.TXT", "echo THREE.TXT",
          "echo <A>/TWO.TXT", "echo TWO.TXT"},
         {}},
        {"{o} and {f} take the next files in turn",
         {"echo {o} {f}"},
         three,
         0,
         {"echo ONE.TXT <A>/THREE.TXT"},
         {"TWO.TXT"}},
        {"{F} and {O} take all files",
         {"echo {F}-", "echo {O}"},
         three,
         0,
         {"echo <A>/ONE.TXT <A>/THREE.TXT <A>/TWO.TXT -", "echo "},
         {}},
        {"{ne}{o} cuts the extension", {"x {ne}{o}"}, {"README.TXT"}, 0, {"x README"}, {}},
        {"{ne}{d}{o}: {d} clears the flag",
         {"x {ne}{d}{o}"},
         {"README.TXT"},
         0,
         {"x <D>README.TXT"},
         {}},
        {"{ne}{f} cuts only after the last backslash",
         {"x {ne}{f}"},
         {"README.TXT"},
         0,
         {"x <A>/README"},
         {}},
        {"folders, letters and temp", {"x {s} {sl} {dl} {tmp}"}, {}, 0, {"x <A> D D <T>"}, {}},
        {"unknown placeholders vanish, an open brace stays",
         {"x{x}y{Fu} {z", "a{}b"},
         {},
         0,
         {"xy {z", "ab"},
         {}},
        {"Quote Filename quotes bare words only",
         {"x {o} {o}"},
         {"README.TXT", "Long Name.txt"},
         QuoteFilename,
         {"x 'Long Name.txt' \"README.TXT\""},
         {}},
        {"Use DOS 8+3 gives the short names",
         {"x {o}"},
         {"Long Name.txt"},
         UseDos83,
         {"x 'LONGNA~1.TXT'"},
         {}},
        {"Do all files without a file placeholder runs once",
         {"echo once"},
         three,
         DoAllFiles,
         {"echo once"},
         three},
        {"empty lines are skipped", {"", "a", "", "b"}, {}, 0, {"a", "b"}, {}},
    };
    for (const ExpansionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        for (const std::string& line : c.script)
            expected.push_back(Hosted(line));
        EXPECT_EQ(Expanded(c), expected);
        // Selection order is not part of the check, so both lists are sorted before they are
        // compared.
        std::vector<std::string> remaining = c.remaining;
        std::sort(remaining.begin(), remaining.end());
        std::vector<std::string> selected = SelectedNames();
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selected, remaining);
        // Checked after every row: the UseDos83 row must not leave the global USEDOS83NAMES option
        // set once the run ends.
        EXPECT_EQ(t.app.options[Opt::USEDOS83NAMES], 0);
    }
}

TEST_F(PlaceholderTest, HeaderChangesToTheWorkingDirectory) {
    SetButton({"echo"}, InvisibleWindow);
    RunExternalCommand(t.app, 1);
    std::vector<std::string> head(t.app.window.OutputList.begin(),
                                  t.app.window.OutputList.begin() + 3);
    // The header is always echo off, the drive, and a CD into the source folder.
    EXPECT_EQ(head, (std::vector<std::string>{"echo off", "D:", Hosted("CD <A>")}));
    // CdDestination changes only the third header line, which then points at the destination
    // folder.
    SetButton({"echo"}, InvisibleWindow | CdDestination);
    RunExternalCommand(t.app, 1);
    EXPECT_EQ(t.app.window.OutputList[2], Hosted("CD <D>"));
}

TEST_F(PlaceholderTest, AllFilesSplitsLongLinesBefore126) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        std::string name = "file_with_a_longer_name_" + std::to_string(100 + i) + ".txt";
        // Forty names of 31 characters each, enough to need several lines.
        t.machine.WriteFile("D:\\A\\" + name, "x");
        names.push_back(name);
    }
    // Re-reading D:\A makes the new files appear as entries before they are selected.
    t.Read(0, "D:\\A");
    t.Select(0, names);
    SetButton({"del {F}end"}, InvisibleWindow);
    RunExternalCommand(t.app, 1);
    std::vector<std::string> lines(t.app.window.OutputList.begin() + 3,
                                   t.app.window.OutputList.end());
    ASSERT_GT(lines.size(), 5u);
    size_t words = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // Only the last piece carries the text that follows {F}, so only the last line ends in
        // end.
        bool last = i + 1 == lines.size();
        EXPECT_TRUE(lines[i].starts_with("del /"));
        EXPECT_EQ(lines[i].ends_with("end"), last);
        // The 126 limit is counted without the trailing end on the last line.
        EXPECT_LT(lines[i].size() - (last ? 3 : 0), 126u);
        // Every name is followed by a space, so counting .txt plus a space counts each of the 40
        // names exactly once.
        for (size_t at = lines[i].find(".txt "); at != std::string::npos;
             at = lines[i].find(".txt ", at + 1))
            ++words;
        // The line went out because its next name would have reached the limit.
        if (!last) {
            // The text before the first name is the four characters of del plus a space, so find('
            // ', 4) minus 4 is the length of the next line's first path. For example, a line of
            // 100 characters followed by a 30-character path gives 130 >= 126.
            EXPECT_GE(lines[i].size() + lines[i + 1].find(' ', 4) - 4, 126u);
        }
    }
    EXPECT_EQ(words, 40u);
}

// Selecting the folder sub with RecursiveDirs puts ONE.TXT, sub/x.txt and sub/deeper/z.txt into
// the operation list. With DoAllFiles, {f} and {fu} give one line per file, while {F} gives a
// single line holding all three.
TEST_F(PlaceholderTest, RecursiveDirsTakesTheFilesOfTheOperationList) {
    t.machine.WriteFile("D:\\A\\sub\\x.txt", "x");
    t.machine.WriteFile("D:\\A\\sub\\deeper\\z.txt", "z");
    t.Read(0, "D:\\A");
    t.Select(0, {"sub", "ONE.TXT"});
    struct Case {
        const char* line;
        uint32_t flags;
        size_t lines;
    };
    for (Case c : {Case{"echo {f}", DoAllFiles, 3}, Case{"echo {fu}", DoAllFiles, 3},
                   Case{"echo {F}", 0, 1}, Case{"echo {f}", 0, 1}}) {
        SCOPED_TRACE(c.line);
        // The previous run cleared the selection, so each row selects again.
        t.Select(0, {"sub", "ONE.TXT"});
        SetButton({c.line}, c.flags | RecursiveDirs | InvisibleWindow);
        RunExternalCommand(t.app, 1);
        std::vector<std::string> lines(t.app.window.OutputList.begin() + 3,
                                       t.app.window.OutputList.end());
        ASSERT_EQ(lines.size(), c.lines);
        std::string all;
        for (const std::string& line : lines)
            all += line + "|";
        for (const char* file : {"<A>/ONE.TXT", "<A>/sub/x.txt", "<A>/sub/deeper/z.txt"}) {
            // The single {f} line without DoAllFiles is only counted; which file it names is not
            // checked.
            if (c.lines > 1 || std::string(c.line) == "echo {F}") {
                EXPECT_NE(all.find(Hosted(file)), std::string::npos) << file;
            }
        }
        // Unlike the flat one-pass row above, nothing stays selected after a recursive run, not
        // even with {f} and no DoAllFiles.
        EXPECT_TRUE(SelectedNames().empty());
    }
}

TEST_F(PlaceholderTest, ANameBeginningWithADashStaysAName) {
    t.machine.WriteFile("D:\\A\\-rf", "x");
    t.Read(0, "D:\\A");
    t.Select(0, {"-rf"});
    SetButton({"rm {ou} {f}"}, InvisibleWindow);
    RunExternalCommand(t.app, 1);
    // {ou} gives the name with ./ in front, so a command cannot read it as an option; {f} gives
    // the full path.
    EXPECT_EQ(t.app.window.OutputList[3], Hosted("rm ./-rf <A>/-rf"));
}

// Placeholder names are matched without regard to case. Target, target and TARGET share one
// requester and one answer, and Other gets a second requester.
TEST_F(PlaceholderTest, InputIsAskedOncePerPlaceholder) {
    t.Answer(Choice::Ok, "first", true);
    t.Answer(Choice::Ok, "second", true);
    SetButton({"x {a Target} {a target} {a TARGET}", "y {a Other}"}, InvisibleWindow);
    RunExternalCommand(t.app, 1);
    EXPECT_EQ(t.app.window.OutputList[3], "x first first first");
    EXPECT_EQ(t.app.window.OutputList[4], "y second");
    ASSERT_EQ(t.ui.Requesters().size(), 2u);
    // The requester is given the text after the a, leading space included.
    EXPECT_EQ(t.ui.Requesters()[0].givenText, " Target");
}

// Cancelling the first requester sets UserAbort before the second one is asked. Only the three
// header lines stay in OutputList, and no TVX batch file is left in C:\Temp.
TEST_F(PlaceholderTest, CancelledInputWritesNothing) {
    t.Answer(Choice::Cancel);
    SetButton({"x {a Name}", "y {a Other}"}, InvisibleWindow);
    RunExternalCommand(t.app, 1);
    EXPECT_EQ(t.ui.Requesters().size(), 1u);
    EXPECT_TRUE(t.app.scripts.UserAbort);
    EXPECT_EQ(t.app.window.OutputList.size(), 3u);
    EXPECT_TRUE(platform::FindFiles("C:\\Temp\\TVX*.bat").empty());
}

} // namespace
} // namespace tarvex::test
