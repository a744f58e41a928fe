/*
 * Drives the file type editor window over a FileTypeEditor model bound to the TestApp. It checks
 * what the form shows, that Update writes the edited fields into app.fileTypes.Types and refreshes
 * the list, that Delete removes an entry, and that text without a colon is refused with a message.
 * The fixture declares the Qt application, the app, the model and the form in that order, so each
 * is built on the one before it.
 */
#include "FileTypeForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "QtTestSupport.h"
#include "filetypes/FileTypeEditor.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class FileTypeFormTest : public ::testing::Test {
protected:
    QApplication& qt = QtApplication();
    TestApp t;
    FileTypeEditor model{t.app};
    FileTypeForm form{model, nullptr};
};

TEST_F(FileTypeFormTest, ShowsTheTableAndTheChosenType) {
    form.show();
    auto* list = Child<QListWidget>(form, "ListFileTypes");
    ASSERT_NE(list, nullptr);
    // The table starts with two types, .TXT first and .BAT second, and the fields show the first
    // one when the form opens.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), ".BAT: Batchfiles");
    EXPECT_EQ(Child<QLineEdit>(form, "TextFileType")->text(), ".TXT: Textfiles");
    EXPECT_EQ(Child<QComboBox>(form, "ComboAction")->currentText(), "c:\\windows\\notepad.exe");
    EXPECT_EQ(Child<QRadioButton>(form, "FTOption3")->text(), "L-c-L");
    EXPECT_EQ(Child<QPushButton>(form, "CommandUpdate")->text(), "&Update");

    // Clicking row 1 refills the fields from the .BAT entry, whose action shows as "<Executable>".
    ClickRow(*list, 1);
    EXPECT_EQ(Child<QLineEdit>(form, "TextFileType")->text(), ".BAT: Batchfiles");
    EXPECT_EQ(Child<QComboBox>(form, "ComboAction")->currentText(), "<Executable>");
}

TEST_F(FileTypeFormTest, UpdateStoresTheFieldsAndDeleteRemoves) {
    form.show();
    auto* text = Child<QLineEdit>(form, "TextFileType");
    text->selectAll();
    text->insert(".GIF: Pictures"); // as typed: textEdited reaches the model
    Child<QRadioButton>(form, "FTOption1")->click();
    Child<QComboBox>(form, "ComboAction")->setEditText("*!ASCIIView");
    Child<QCheckBox>(form, "CheckShell1")->click();
    Child<QCheckBox>(form, "CheckStdBack")->click(); // the shown type had its own
    Child<QPushButton>(form, "CommandUpdate")->click();

    const auto& types = t.app.fileTypes.Types;
    // Updating with the new key .GIF appends a third entry at index 2, while the two starting
    // types remain.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[2].Key, ".GIF");
    EXPECT_EQ(types[2].Actions[0], "c:\\windows\\notepad.exe"); // taken from the shown type
    EXPECT_EQ(types[2].Actions[1], "*!ASCIIView");
    // Only CheckShell1 was clicked, so UseShell is set for action 1 and stays 0 for action 0.
    EXPECT_EQ(types[2].UseShell[1], 1);
    EXPECT_EQ(types[2].UseShell[0], 0);
    EXPECT_EQ(types[2].BackColor, -1);
    EXPECT_EQ(types[2].ForeColor, RGB(128, 0, 0));
    EXPECT_EQ(Child<QListWidget>(form, "ListFileTypes")->count(), 3);

    // Delete takes the count back to two in both the model and the list widget.
    Child<QPushButton>(form, "CommandDelete")->click();
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(Child<QListWidget>(form, "ListFileTypes")->count(), 2);
}

TEST_F(FileTypeFormTest, RefusedTextChangesNothing) {
    form.show();
    auto* text = Child<QLineEdit>(form, "TextFileType");
    text->selectAll();
    // Text without the colon of "key: description" is refused: the type count stays at two, and
    // exactly one message is shown, with app text 39.
    text->insert("no colon");
    Child<QPushButton>(form, "CommandUpdate")->click();
    EXPECT_EQ(t.app.fileTypes.Types.size(), 2u);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, t.app.Text(39));
}

} // namespace
} // namespace tarvex::test
