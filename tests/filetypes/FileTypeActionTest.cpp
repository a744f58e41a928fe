/*
 * Drives file-type actions through a TestApp that bundles a simulated machine, a recording UI and
 * a settable clock. SetUp fills D:\w, reads it into side 0 and D:\other into side 1, and appends a
 * .NOP and an .ARC type. Each test picks an entry by name, sets it as the clicked entry and calls
 * RunFileTypeAction with a gesture number. Other tests instead feed mouse events that leave a
 * request for RunRequestedFileTypeAction. Results are read back from the started programs,
 * messages and requesters the UI recorded, plus selection flags and fileTypeRun state.
 */
#include <gtest/gtest.h>

#include "commands/Executor.h"
#include "commands/FileTypeRun.h"
#include "lister/Mouse.h"
#include "platform/ShortNames.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class FileTypeActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"alpha.dat", "README.TXT", "RUN.BAT", "SET.ARC", "X.NOP"})
            t.machine.WriteFile(std::string("D:\\w\\") + name, "x");
        t.machine.MakeDir("D:\\w\\Sub");
        t.machine.MakeDir("D:\\other");
        t.Read(1, "D:\\other");
        t.Read(0, "D:\\w");
        t.clock.SetTimeOfDay(1000);
        FileTypeDef nop;
        nop.Key = ".NOP";
        nop.Text = ".NOP: nothing";
        // Actions[0] serves gesture 0; "*!*NoCommand" lets .NOP files match yet run nothing.
        nop.Actions[0] = "*!*NoCommand";
        FileTypeDef arc;
        arc.Key = ".ARC";
        arc.Text = ".ARC: archives";
        // The tests map gestures 0 to 3 to the four open-as kinds reported through fileTypeRun,
        // and gesture 4 to an executable action.
        arc.Actions = {"<Direct Archive>", "<ISO9660 Image>", "<CPBackup Dir>", "<FCD1.0 Image>",
                       "<executable>"};
        t.app.fileTypes.Types.push_back(nop);
        t.app.fileTypes.Types.push_back(arc);
    }
    // Gives the row of name in side 0's listing; a name that is not listed gives the list size.
    int Index(const std::string& name) {
        std::vector<std::string> names = t.Names(0);
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    // Both the active side and the clicked row are set before each call, so every gesture acts on
    // side 0 and the named entry.
    void Gesture(const std::string& name, int gesture) {
        t.app.ActiveSide = 0;
        t.app.commands.ClickedEntry = Index(name);
        RunFileTypeAction(t.app, gesture);
    }
    bool Selected(const std::string& name) {
        return t.app.Sides[0].Entries[static_cast<size_t>(Index(name))].Selected;
    }
    // Types[0] is the entry the list held before SetUp appended .NOP and .ARC; these tests expect
    // it to open README.TXT with notepad.
    FileTypeDef& TextType() { return t.app.fileTypes.Types[0]; }
    TestApp t;
};

TEST_F(FileTypeActionTest, ProgramStartsOnTheEntry) {
    std::string word = platform::ConsoleForm("D:\\w\\README.TXT");
    struct Case {
        const char* label;
        int16_t useShell;
        ProgramStart expected;
    };
    // With UseShell 0, the file is passed as the parameter of an Open start, with its folder as
    // working directory. With 1, the path is appended to the program line of a direct start that
    // has no working directory. In both cases MatchedIndex ends back at kNoFileTypeMatch.
    const Case cases[] = {
        {"through the Open call",
         0,
         {StartKind::Open, "c:\\windows\\notepad.exe", word, "D:\\w",
          platform::WindowStyle::Normal}},
        {"directly",
         1,
         {StartKind::Direct, "c:\\windows\\notepad.exe " + word, "", "",
          platform::WindowStyle::Normal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        size_t before = t.ui.Started().size();
        TextType().UseShell[0] = c.useShell;
        Gesture("README.TXT", 0);
        ASSERT_EQ(t.ui.Started().size(), before + 1);
        const ProgramStart& start = t.ui.Started().back();
        EXPECT_EQ(start.Kind, c.expected.Kind);
        EXPECT_EQ(start.Program, c.expected.Program);
        EXPECT_EQ(start.Parameters, c.expected.Parameters);
        EXPECT_EQ(start.WorkingDirectory, c.expected.WorkingDirectory);
        EXPECT_EQ(t.app.fileTypeRun.MatchedIndex, kNoFileTypeMatch);
        EXPECT_TRUE(t.ui.Messages().empty());
    }
}

TEST_F(FileTypeActionTest, FailedStartShowsText6) {
    // Both ways of starting a program are made to fail, and Text(6) must then appear exactly once.
    t.ui.SetRunsPrograms(false, false);
    Gesture("README.TXT", 0);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, t.app.Text(6));
}

TEST_F(FileTypeActionTest, ExecutableAsksForParameters) {
    // The prepared answer supplies the parameters for the mode-10 requester. The Cancel answer
    // after it must start nothing more.
    t.Answer(Choice::Ok, "-v one", true);
    Gesture("RUN.BAT", 0);
    ASSERT_EQ(t.ui.Requesters().size(), 1u);
    EXPECT_EQ(t.ui.Requesters()[0].mode, 10);
    ASSERT_EQ(t.ui.Started().size(), 1u);
    EXPECT_EQ(t.ui.Started()[0].Kind, StartKind::Open);
    EXPECT_EQ(t.ui.Started()[0].Program, "D:\\w\\RUN.BAT");
    EXPECT_EQ(t.ui.Started()[0].Parameters, "-v one");
    EXPECT_EQ(t.ui.Started()[0].WorkingDirectory, "D:\\w");

    t.Answer(Choice::Cancel);
    Gesture("RUN.BAT", 0);
    EXPECT_EQ(t.ui.Started().size(), 1u);
}

TEST_F(FileTypeActionTest, NoTypeDoesNothing) {
    // alpha.dat has no type, README.TXT's type has no gesture-1 action here, and a folder matches
    // none, so nothing starts and no message appears.
    Gesture("alpha.dat", 0);
    Gesture("README.TXT", 1);
    Gesture("Sub", 1);
    EXPECT_TRUE(t.ui.Started().empty());
    EXPECT_TRUE(t.ui.Messages().empty());
}

TEST_F(FileTypeActionTest, OpenAsSpecialsAreReported) {
    struct Case {
        int gesture;
        OpenAsKind kind;
    };
    for (Case c : {Case{0, OpenAsKind::Archive}, Case{1, OpenAsKind::Iso9660Image},
                   Case{2, OpenAsKind::BackupSet}, Case{3, OpenAsKind::Fcd10Image}}) {
        SCOPED_TRACE(c.gesture);
        // OpenAs is reset each round so the check sees only what this gesture set; none of these
        // gestures starts a program.
        t.app.fileTypeRun.OpenAs = OpenAsKind::None;
        Gesture("SET.ARC", c.gesture);
        EXPECT_EQ(t.app.fileTypeRun.OpenAs, c.kind);
        EXPECT_EQ(t.app.fileTypeRun.OpenAsPath, "D:\\w\\SET.ARC");
    }
    EXPECT_TRUE(t.ui.Started().empty());
}

TEST_F(FileTypeActionTest, InsideAnArchive) {
    // With the side marked as inside an archive, every SET.ARC gesture except the backup set is
    // refused with Text(73) and the entry is deselected. The untyped alpha.dat gets no message.
    t.app.Sides[0].InArchiveFlag = true;
    struct Case {
        const char* label;
        const char* name;
        int gesture;
        bool refused; // interface text 73
    };
    const Case cases[] = {
        {"direct archive refused", "SET.ARC", 0, true},
        {"iso image refused", "SET.ARC", 1, true},
        {"backup set allowed", "SET.ARC", 2, false},
        {"fcd image refused", "SET.ARC", 3, true},
        {"executable refused, any case", "SET.ARC", 4, true},
        {"no type: deselected only", "alpha.dat", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        t.app.Sides[0].Entries[static_cast<size_t>(Index(c.name))].Selected = true;
        size_t messages = t.ui.Messages().size();
        Gesture(c.name, c.gesture);
        EXPECT_EQ(t.ui.Messages().size(), messages + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(t.ui.Messages().back().text, t.app.Text(73));
            EXPECT_FALSE(Selected(c.name));
        }
    }
    EXPECT_TRUE(t.ui.Started().empty());
}

TEST_F(FileTypeActionTest, CommandActionRunsOnTheClickedEntryAlone) {
    // {f} expands to the clicked name alone. The other selected entries keep their flags, and only
    // the clicked one ends deselected.
    TextType().Actions[1] = "*!Message {f}";
    t.Select(0, {"alpha.dat", "RUN.BAT"});
    t.Answer(Choice::Ok);
    Gesture("README.TXT", 1);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, "README.TXT");
    EXPECT_TRUE(Selected("alpha.dat"));
    EXPECT_TRUE(Selected("RUN.BAT"));
    EXPECT_FALSE(Selected("README.TXT"));
}

TEST_F(FileTypeActionTest, SelectionStaysWhenTheListerMoved) {
    // GotoDir moves side 0 to D:\other during the action, and the run must still end with
    // MatchedIndex cleared.
    TextType().Actions[1] = "*!GotoDir D:\\other";
    t.Select(0, {"alpha.dat"});
    Gesture("README.TXT", 1);
    EXPECT_EQ(t.app.Sides[0].CurrentPath, "D:\\other");
    EXPECT_EQ(t.app.fileTypeRun.MatchedIndex, kNoFileTypeMatch);
}

TEST_F(FileTypeActionTest, NoCommandMatchesAndDoesNothing) {
    FileTypeDef any;
    any.Key = "*!F";
    any.Text = "*!F: any";
    any.Actions[0] = "c:\\any.exe";
    t.app.fileTypes.Types.push_back(any);
    t.Select(0, {"alpha.dat"});
    // X.NOP matches its .NOP type, which comes before the appended "*!F" key, and NoCommand ends
    // the action there without reaching "*!F" or changing the selection. alpha.dat has no earlier
    // type, so it falls to "*!F" and starts c:\any.exe.
    Gesture("X.NOP", 0);
    EXPECT_TRUE(t.ui.Started().empty());
    EXPECT_TRUE(Selected("alpha.dat"));
    Gesture("alpha.dat", 0);
    ASSERT_EQ(t.ui.Started().size(), 1u);
    EXPECT_EQ(t.ui.Started()[0].Program, "c:\\any.exe");
}

TEST_F(FileTypeActionTest, DoubleClickAndGesturesReachTheType) {
    TextType().Actions[1] = "c:\\lr.exe";
    int row = Index("README.TXT");
    // Down, up and a double click on the same row make gesture 0, which starts Actions[0].
    RowMouseDown(t.app, 0, row, MouseButton::Left);
    RowMouseUp(t.app, 0, row, MouseButton::Left, true);
    RowDoubleClicked(t.app, 0, row, MouseButton::Left);
    RunRequestedFileTypeAction(t.app);
    ASSERT_EQ(t.ui.Started().size(), 1u);
    EXPECT_EQ(t.ui.Started()[0].Program, "c:\\windows\\notepad.exe");

    // The clock moves on by 2 so this click is not paired with the earlier ones. A right press 0.1
    // later on the same row then becomes gesture 1, and the request is cleared once it has run.
    t.clock.Advance(2);
    RowMouseDown(t.app, 0, row, MouseButton::Left);
    RowMouseUp(t.app, 0, row, MouseButton::Left, true);
    RunRequestedFileTypeAction(t.app);
    t.clock.Advance(0.1);
    RowMouseDown(t.app, 0, row, MouseButton::Right);
    RunRequestedFileTypeAction(t.app);
    RowMouseUp(t.app, 0, row, MouseButton::Right, true);
    RunRequestedFileTypeAction(t.app);
    ASSERT_EQ(t.ui.Started().size(), 2u);
    EXPECT_EQ(t.ui.Started()[1].Program, "c:\\lr.exe");
    EXPECT_EQ(t.app.fileTypeRun.RequestedGesture, kNoFileTypeRequest);
}

TEST_F(FileTypeActionTest, ClicksAcrossTheListersReachGestures3And4) {
    TextType().Actions[3] = "c:\\lcl.exe";
    TextType().Actions[4] = "c:\\lcr.exe";
    int row = Index("README.TXT");
    struct Case {
        MouseButton second;
        const char* program;
    };
    for (Case c :
         {Case{MouseButton::Left, "c:\\lcl.exe"}, Case{MouseButton::Right, "c:\\lcr.exe"}}) {
        SCOPED_TRACE(c.program);
        // A left click on side 0, then 0.1 later a click on side 1, gives gesture 3 for a left
        // click and 4 for a right one. The program still starts in side 0's folder.
        t.clock.Advance(2);
        size_t before = t.ui.Started().size();
        RowMouseDown(t.app, 0, row, MouseButton::Left);
        RowMouseUp(t.app, 0, row, MouseButton::Left, true);
        RunRequestedFileTypeAction(t.app);
        t.clock.Advance(0.1);
        RowMouseDown(t.app, 1, 0, c.second);
        RunRequestedFileTypeAction(t.app);
        RowMouseUp(t.app, 1, 0, c.second, true);
        RunRequestedFileTypeAction(t.app);
        ASSERT_EQ(t.ui.Started().size(), before + 1);
        EXPECT_EQ(t.ui.Started().back().Program, c.program);
        EXPECT_EQ(t.ui.Started().back().WorkingDirectory, "D:\\w");
    }
}

TEST_F(FileTypeActionTest, WinStandardTargets) {
    struct Case {
        const char* label;
        const char* command;
        std::vector<std::string> selected;
        std::string target;
    };
    // With no argument, RUN.BAT is opened even though SET.ARC was named first to Select. With
    // nothing selected, the source folder itself is opened.
    const Case cases[] = {
        {"the argument", "*!WinStandard D:\\other", {"alpha.dat"}, "D:\\other"},
        {"the first selected entry", "*!WinStandard", {"SET.ARC", "RUN.BAT"}, "D:\\w\\RUN.BAT"},
        {"the source folder", "*!WinStandard", {}, "D:\\w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Selection is cleared first, since the previous case may have left entries selected.
        for (DirEntry& entry : t.app.Sides[0].Entries)
            entry.Selected = false;
        t.Select(0, c.selected);
        t.app.ActiveSide = 0;
        size_t before = t.ui.Started().size();
        RunCommandString(t.app, c.command);
        ASSERT_EQ(t.ui.Started().size(), before + 1);
        const ProgramStart& start = t.ui.Started().back();
        EXPECT_EQ(start.Kind, StartKind::Open);
        EXPECT_EQ(start.Program, c.target);
        EXPECT_EQ(start.Parameters, " ");
        EXPECT_EQ(start.WorkingDirectory, "D:\\w");
        // Only an opened entry is deselected.
        for (const std::string& name : c.selected)
            EXPECT_EQ(Selected(name), "D:\\w\\" + name != c.target) << name;
    }
}

TEST_F(FileTypeActionTest, WinStandardWithVbCallsStartsTheTarget) {
    // Button 3 of set 0 gets command 45 with the VbCalls flag. Running command 45 as button 3 must
    // start the selected RUN.BAT directly, by its console-form path, rather than through Open.
    ButtonDef& button = t.app.buttons.Sets[0][3];
    button.CommandCode = 45;
    button.Flags = VbCalls;
    t.Select(0, {"RUN.BAT"});
    t.app.ActiveSide = 0;
    ExecuteCommand(t.app, 45, 3);
    ASSERT_EQ(t.ui.Started().size(), 1u);
    EXPECT_EQ(t.ui.Started()[0].Kind, StartKind::Direct);
    EXPECT_EQ(t.ui.Started()[0].Program, platform::ConsoleForm("D:\\w\\RUN.BAT"));

    // A command from no button (index 0) never takes a button's flag.
    t.app.buttons.Sets[0][0].Flags = VbCalls;
    // RUN.BAT is selected again because the first run deselected the entry it opened.
    t.Select(0, {"RUN.BAT"});
    RunCommandString(t.app, "*!WinStandard");
    ASSERT_EQ(t.ui.Started().size(), 2u);
    EXPECT_EQ(t.ui.Started()[1].Kind, StartKind::Open);
}

} // namespace
} // namespace tarvex::test
