/*
 * Drives ButtonEditorForm over a ButtonEditor model on a fresh TestApp by sending mouse and key
 * events and clicking buttons, then checks the model, the button definitions and the grid cells.
 * The fixture's members build in order: the app, the model over it, the form over the model.
 */
#include "ButtonEditorForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ButtonGrid.h"
#include "support/TestApp.h"

namespace tarvex {
namespace {

using test::TestApp;

class ButtonEditorFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Showing and processing events lays out the grid before any mouse position is taken from
        // it.
        form.show();
        QApplication::processEvents();
    }

    // A missing widget is reported with its name and nullptr returned, without ending the test.
    template <typename T> T* Find(const char* name) {
        T* widget = form.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* name) { Find<QPushButton>(name)->click(); }

    // Button indexes are 1-based in a grid six wide: 7 is row 1, column 0, and 40 is row 6, column
    // 3. The cell is scrolled into view, then the event goes to the viewport at the centre of
    // buttonRect, with the left button held for press and move and none on release.
    void Mouse(QEvent::Type type, int index) {
        ButtonGrid* grid = Find<ButtonGrid>("GridButtons");
        grid->scrollToItem(grid->item((index - 1) / 6, (index - 1) % 6));
        QPointF pos = grid->buttonRect(index).center();
        QWidget* viewport = grid->viewport();
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void ClickButton(int index) {
        Mouse(QEvent::MouseButtonPress, index);
        Mouse(QEvent::MouseButtonRelease, index);
    }
    void DragButton(int from, int to) {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }
    void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
    // Set 0 is the one shown while CommandSet reads L.
    ButtonDef& Def(int set, int index) {
        return t.app.buttons.Sets[static_cast<size_t>(set)][static_cast<size_t>(index)];
    }

    TestApp t;
    ButtonEditor model{t.app};
    ButtonEditorForm form{model, nullptr};
};

TEST_F(ButtonEditorFormTest, SelectRenameAndUpdate) {
    EXPECT_EQ(form.objectName(), "FormButtons");
    EXPECT_EQ(form.windowTitle(), "Configure Buttons");

    // Clicking button 7 makes it the edited one and loads its fields; Update stores the new name,
    // keeps command 6, renews cell (1, 0) and leaves button 8 alone, and Right then moves to 8.
    ClickButton(7);
    EXPECT_EQ(model.EditedIndex(), 7);
    QLineEdit* name = Find<QLineEdit>("TextName");
    EXPECT_EQ(name->text(), "Copy selected files");
    EXPECT_EQ(Find<QComboBox>("ListCommand")->currentText(), "Copy selected files");

    name->setText("My copy");
    Click("CommandUpdate");
    EXPECT_EQ(Def(0, 7).Name, "My copy");
    EXPECT_EQ(Def(0, 7).CommandCode, 6);
    EXPECT_EQ(Find<ButtonGrid>("GridButtons")->item(1, 0)->text(), "My copy");
    EXPECT_EQ(Def(0, 8).Name, "Move selected files");

    Key(Find<ButtonGrid>("GridButtons"), Qt::Key_Right, Qt::NoModifier, "");
    EXPECT_EQ(model.EditedIndex(), 8);
    EXPECT_EQ(name->text(), "Move selected files");
}

TEST_F(ButtonEditorFormTest, ExternalCommandWithLinesAndFlags) {
    ClickButton(40);
    QComboBox* commands = Find<QComboBox>("ListCommand");
    commands->setCurrentIndex(commands->count() - 1);
    Find<QListWidget>("ListLines")->setCurrentRow(2);
    Find<QLineEdit>("TextLine")->setText("copy  x");
    Find<QLineEdit>("TextLine")->setCursorPosition(5);
    Find<QComboBox>("ListPlaceholders")->activated(4);
    Find<QCheckBox>("Check1")->setChecked(true);
    Click("CommandUpdate");

    EXPECT_EQ(Def(0, 40).CommandCode, 255);
    EXPECT_EQ(Def(0, 40).Lines[2], "copy {f} x");
    EXPECT_EQ(Def(0, 40).Flags, static_cast<uint32_t>(WaitForEnd));
    EXPECT_EQ(Find<QListWidget>("ListLines")->item(2)->text(), "copy {f} x");
    EXPECT_EQ(Find<QCheckBox>("Check1")->text(), "Wait");
    EXPECT_EQ(Find<QCheckBox>("Check11")->text(), "Clear 'Hidden' at once");
}

TEST_F(ButtonEditorFormTest, ShortcutFieldCapturesKeysOrTakesTyping) {
    QLineEdit* shortcut = Find<QLineEdit>("TextShortcut");
    // While shortcuts are captured, a key press becomes its text: Ctrl+F5 gives "CTRL F5", and the
    // keypad modifier adds "Keypad".
    Key(shortcut, Qt::Key_F5, Qt::ControlModifier, "");
    EXPECT_EQ(shortcut->text(), "CTRL F5");
    Key(shortcut, Qt::Key_7, Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier, "7");
    EXPECT_EQ(shortcut->text(), "SHIFT ALT Keypad 7");

    QPushButton* toggle = Find<QPushButton>("CommandShortcuts");
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "KP");
    // Unchecking the toggle sets ShortcutsEnabled to 0, and the field then takes typed text, which
    // the model's fields see without Update.
    toggle->click();
    EXPECT_EQ(t.app.buttons.ShortcutsEnabled, 0);
    shortcut->clear();
    Key(shortcut, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(shortcut->text(), "x");
    EXPECT_EQ(model.Fields().Shortcut, "x");
}

TEST_F(ButtonEditorFormTest, DragCopiesAndTheSetButtonSwitches) {
    // In copy mode, dragging button 2 onto 10 gives 10 command 1, keeps it on 2, and makes 10 the
    // edited button.
    DragButton(2, 10);
    EXPECT_EQ(Def(0, 10).CommandCode, 1);
    EXPECT_EQ(Def(0, 2).CommandCode, 1);
    EXPECT_EQ(model.EditedIndex(), 10);

    QPushButton* mode = Find<QPushButton>("CommandDragMode");
    EXPECT_EQ(mode->text(), "Drag to copy");
    mode->click();
    EXPECT_EQ(mode->text(), "Drag to move");

    QPushButton* set = Find<QPushButton>("CommandSet");
    EXPECT_EQ(set->text(), "L");
    // Switching to set R shows set 1, which is empty here, so cell (0, 1) and the name field are
    // blank.
    set->click();
    EXPECT_EQ(set->text(), "R");
    EXPECT_EQ(Find<ButtonGrid>("GridButtons")->item(0, 1)->text(), "");
    EXPECT_EQ(Find<QLineEdit>("TextName")->text(), "");
}

TEST_F(ButtonEditorFormTest, CaptionsAndTipsComeFromTheInterfaceTexts) {
    struct Case {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const Case cases[] = {
        {"CommandAddLine", "&Add Line", "Add a line of buttons at the end"},
        {"CommandRemLine", "&Rem Line", "Remove last line of buttons"},
        {"CommandUpdate", "&Update", "Store changes to HIGHLIGHTED button"},
        {"CommandDelete", "&Delete", "Clear current button"},
        {"CommandExit", "&Exit", "Leave Configure Buttons"},
        {"CommandGetFore", "&F.C.", "Get foreground colour from current button"},
        {"CommandGetBack", "&B.C.", "Get beckground colour from current button"},
        {"CommandLineUp", "Up", "Move selected line upwards"},
        {"CommandLineDown", "Down", "Move selected line downwards"},
        {"CommandLineDelete", "Delete", "Delete selected line"},
        {"CommandSet", "L", "Toggle between buttons for left and right mousebutton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = Find<QPushButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_EQ(button->toolTip(), c.tip);
    }
}

TEST_F(ButtonEditorFormTest, ShortCaptionsAndCutGridCellsHaveTips) {
    // Every control with a caption of one or two letters says what it is.
    for (QAbstractButton* control : form.findChildren<QAbstractButton*>()) {
        // & and . are stripped first, so "&F.C." counts as two letters and must carry a tip.
        QString caption = control->text().remove('&').remove('.');
        if (caption.isEmpty() || caption.size() > 2)
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->toolTip().isEmpty());
    }
    // Cell (0, 1) is button 2; its tip must hold the whole long caption.
    ClickButton(2);
    Find<QLineEdit>("TextName")->setText("A caption far too long for its cell");
    Click("CommandUpdate");
    ButtonGrid* grid = Find<ButtonGrid>("GridButtons");
    QTableWidgetItem* cell = grid->item(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->toolTip(), "A caption far too long for its cell");
}

TEST_F(ButtonEditorFormTest, ExitClosesWithoutStoring) {
    // Exit accepts the dialog but does not store the name typed since the last Update.
    ClickButton(7);
    Find<QLineEdit>("TextName")->setText("changed");
    Click("CommandExit");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Def(0, 7).Name, "Copy selected files");
}

} // namespace
} // namespace tarvex
