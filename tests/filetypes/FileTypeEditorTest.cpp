/*
 * Checks the file-type editor against the app's type table. Each test builds a FileTypeEditor on a
 * TestApp, sets its fields as the dialog would, calls Update or Delete, and then inspects
 * t.app.fileTypes and the lister rows. SetUp writes two files into D:\e and reads that folder on
 * both sides, so a colour change can be checked in each lister. The expectations rely on the
 * default table holding exactly .TXT and then .BAT. Keys and Row read results straight from the
 * app rather than through the editor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "filetypes/FileTypeEditor.h"
#include "lister/Display.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class FileTypeEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.machine.WriteFile("D:\\e\\README.TXT", "x");
        t.machine.WriteFile("D:\\e\\picture.gif", "x");
        t.Read(1, "D:\\e");
        t.Read(0, "D:\\e");
    }
    // Gives the Key of every stored type in table order, so one assertion can check both which
    // keys remain and their order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const FileTypeDef& type : t.app.fileTypes.Types)
            keys.push_back(type.Key);
        return keys;
    }
    // The colours of the row showing `name` on side `side`.
    const RowView& Row(int side, const std::string& name) const {
        // Returns the first row whose caption contains name. The caption holds the whole listing
        // line, so a partial name such as "README" is enough.
        for (const RowView& row : t.app.Sides[side].Rows) {
            if (row.Caption.find(name) != std::string::npos)
                return row;
        }
        // When no row matches, a default-constructed RowView is returned. A missing row then fails
        // the colour checks instead of crashing the test.
        static const RowView none;
        return none;
    }
    TestApp t;
};

// A fresh editor loads type 0 of the default table into its fields, including the .TXT background
// colour.
TEST_F(FileTypeEditorTest, StartsOnTheFirstType) {
    FileTypeEditor editor(t.app);
    EXPECT_EQ(editor.TypeTexts(),
              (std::vector<std::string>{".TXT: Textfiles", ".BAT: Batchfiles"}));
    EXPECT_EQ(editor.Text, ".TXT: Textfiles");
    EXPECT_EQ(editor.Actions[0], "c:\\windows\\notepad.exe");
    EXPECT_FALSE(editor.StandardBack);
    EXPECT_EQ(editor.BackColor, RGB(220, 220, 220));
    EXPECT_EQ(editor.Title(), "Configure Filetypes");
    EXPECT_EQ(editor.Caption(FileTypeControl::Update), "&Update");
    // The Action tooltip follows Gesture, so setting it to 3 changes which click the tooltip
    // names.
    editor.Gesture = 3;
    EXPECT_EQ(editor.ToolTip(FileTypeControl::Action),
              "Program to execute / Command to perform on left-change-left click");
}

TEST_F(FileTypeEditorTest, UpdateNeedsAColonAfterTheFirstCharacter) {
    struct Case {
        const char* text;
        bool stored;
    };
    // Only the last two texts have ':' after their first character, and only those are stored.
    // "D:" shows that one character before the colon is enough. Each refused text leaves the table
    // as it was and adds exactly one message.
    for (Case c : {Case{".DOC Documents", false}, Case{":DOC", false}, Case{"", false},
                   Case{"D:", true}, Case{".DOC: Documents", true}}) {
        SCOPED_TRACE(c.text);
        // A fresh editor for each case keeps one case's Text and fields from leaking into the
        // next.
        FileTypeEditor editor(t.app);
        size_t before = t.app.fileTypes.Types.size();
        size_t messages = t.ui.Messages().size();
        editor.Text = c.text;
        EXPECT_EQ(editor.Update(), c.stored);
        EXPECT_EQ(t.app.fileTypes.Types.size(), before + (c.stored ? 1 : 0));
        EXPECT_EQ(t.ui.Messages().size(), messages + (c.stored ? 0 : 1));
        if (!c.stored) {
            EXPECT_EQ(t.ui.Messages().back().text,
                      "Please use ':' to indicate the end of the filetype.");
        }
    }
}

// Update takes the key from the text before the colon. ".txt" matches the stored ".TXT" regardless
// of case, so type 0 is replaced in place and stays ahead of ".BAT".
TEST_F(FileTypeEditorTest, UpdateOverwritesTheSameKeyIgnoringCase) {
    FileTypeEditor editor(t.app);
    // Clear empties the fields loaded from type 0, which is why Actions[0] is expected to be empty
    // afterwards.
    editor.Clear();
    editor.Text = ".txt: Text";
    editor.Gesture = 2;
    editor.SetAction("*!ASCIIView");
    editor.UseShell[2] = true;
    // With StandardBack set, Update stores -1 as the background instead of BackColor.
    editor.StandardBack = true;
    editor.ForeColor = RGB(1, 2, 3);
    ASSERT_TRUE(editor.Update());
    ASSERT_EQ(Keys(), (std::vector<std::string>{".txt", ".BAT"}));
    const FileTypeDef& type = t.app.fileTypes.Types[0];
    EXPECT_EQ(type.Text, ".txt: Text");
    EXPECT_EQ(type.Actions[0], "");
    EXPECT_EQ(type.Actions[2], "*!ASCIIView");
    EXPECT_EQ(type.UseShell[2], 1);
    EXPECT_EQ(type.UseShell[0], 0);
    EXPECT_EQ(type.BackColor, -1);
    EXPECT_EQ(type.ForeColor, RGB(1, 2, 3));
}

// Twenty-five new keys on top of the two defaults give 27 types. The capacity stays one more than
// a multiple of ten, for example 11, 21 or 31.
TEST_F(FileTypeEditorTest, TableGrowsInStepsOfTen) {
    FileTypeEditor editor(t.app);
    for (int i = 0; i < 25; ++i) {
        editor.Text = ".X" + std::to_string(i) + ": more";
        ASSERT_TRUE(editor.Update());
    }
    EXPECT_EQ(t.app.fileTypes.Types.size(), 27u);
    EXPECT_EQ(t.app.fileTypes.Types.capacity() % 10, 1u); // 11, then +10 each time
}

// Delete removes the type whose key matches Text regardless of case, so ".bat" removes ".BAT". A
// longer key such as ".TXTX" matches nothing, and the only remaining type is not removed.
TEST_F(FileTypeEditorTest, DeleteByKeyKeepsTheLastType) {
    FileTypeEditor editor(t.app);
    editor.Text = ".bat: whatever";
    editor.Delete();
    EXPECT_EQ(Keys(), (std::vector<std::string>{".TXT"}));
    editor.Text = ".TXTX: not this one";
    editor.Delete();
    editor.Text = ".TXT: Textfiles";
    editor.Delete();
    EXPECT_EQ(Keys(), (std::vector<std::string>{".TXT"}));
}

TEST_F(FileTypeEditorTest, ChangesShowInBothListers) {
    // With type colours on, README first shows the default .TXT foreground. After Update, the new
    // .GIF type colours picture on both sides without a re-read.
    t.app.options[Opt::USEFILETYPECOLOR] = 1;
    RedisplaySide(t.app, 0);
    RedisplaySide(t.app, 1);
    EXPECT_EQ(Row(0, "README").Fore, RGB(128, 0, 0));
    FileTypeEditor editor(t.app);
    editor.Text = ".GIF: Pictures";
    editor.ForeColor = RGB(0, 0, 255);
    editor.StandardBack = false;
    editor.BackColor = RGB(10, 20, 30);
    ASSERT_TRUE(editor.Update());
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(Row(side, "picture").Fore, RGB(0, 0, 255));
        EXPECT_EQ(Row(side, "picture").Back, RGB(10, 20, 30));
    }
    // Deleting .TXT moves .GIF from index 2 to index 1. The picture row must keep its colour, so
    // no listing may go on using the old index.
    editor.Text = ".TXT:";
    editor.Delete();
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_NE(Row(side, "README").Fore, RGB(128, 0, 0));
        EXPECT_EQ(Row(side, "picture").Fore, RGB(0, 0, 255)); // its index moved up
    }
}

// Delete must reset cached type indexes wherever a listing is kept: the ring's shared entries, the
// Stored listing and the unfiltered copy.
TEST_F(FileTypeEditorTest, BufferedListingsLookTheirTypesUpAgain) {
    Side& side = t.app.Sides[0];
    ASSERT_GE(side.Buffers.size(), 2u);
    DirEntry looked;
    looked.TypeIndex = 1;
    // One const vector is shared by two buffers and by Stored. After Delete all three must still
    // point at the same, freshly reset vector.
    auto shared = std::make_shared<const std::vector<DirEntry>>(1, looked);
    side.Buffers[0].Entries = shared;
    side.Buffers[1].Entries = shared;
    side.Stored = shared;
    side.Unfiltered.Entries.assign(1, DirEntry{});
    side.Unfiltered.Entries[0].TypeIndex = 0;
    FileTypeEditor editor(t.app);
    editor.Text = ".TXT:";
    editor.Delete();
    EXPECT_EQ((*side.Buffers[0].Entries)[0].TypeIndex, kTypeNotLookedUp);
    EXPECT_EQ(side.Buffers[0].Entries, side.Buffers[1].Entries); // still shared
    // The next store of the same listing takes the fresh set, not the old lookups.
    EXPECT_EQ(side.Stored, side.Buffers[0].Entries);
    EXPECT_EQ(side.Unfiltered.Entries[0].TypeIndex, kTypeNotLookedUp);
}

// ActionChoices holds six fixed entries and then at least 86 more. The test checks the first and
// sixth entries and that "*!WinStandard" appears somewhere.
TEST_F(FileTypeEditorTest, ActionChoicesAndFindFile) {
    FileTypeEditor editor(t.app);
    std::vector<std::string> choices = editor.ActionChoices();
    ASSERT_GE(choices.size(), 6u + 86u);
    EXPECT_EQ(choices[0], "*!*NoCommand");
    EXPECT_EQ(choices[5], "<FCD1.0 Image>");
    EXPECT_NE(std::find(choices.begin(), choices.end(), "*!WinStandard"), choices.end());
    EXPECT_EQ(FileTypeEditor::GestureCaption(4), "L-c-R");

    editor.Gesture = 1;
    editor.FindFile(); // cancelled: nothing changes
    EXPECT_EQ(editor.Actions[1], "");
}

} // namespace
} // namespace tarvex::test
