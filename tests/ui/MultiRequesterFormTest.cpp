/*
 * Tests the multi-purpose requester window. Each test fills the App's requester fields, builds a
 * MultiRequester model from them and a numeric argument, and shows a MultiRequesterForm over it.
 * It then acts on the widgets and checks the model's Choice(), Closed() and returned text, along
 * with the form's visibility and result. The fixture pairs a ScriptedUi and a ManualClock with a
 * real QApplication. VisibleButtons narrows the form's kRequesterButtonCount buttons to those
 * shown, so the layout checks only see buttons that are on screen.
 */
#include "MultiRequesterForm.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "QtTestSupport.h"
#include <QKeyEvent>
#include <QTimer>
#include <vector>

#include "core/App.h"
#include "core/Clock.h"
#include "headless/ScriptedUi.h"
#include "operations/MultiRequester.h"

namespace {

using namespace tarvex;

// sendEvent delivers the press straight to the widget, so no focus or window activation is needed
// for it to arrive.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

class MultiRequesterFormTest : public ::testing::Test {
protected:
    // The Qt application is created in SetUp, before any test body builds a form.
    void SetUp() override { test::QtApplication(); }

    ScriptedUi ui;
    ManualClock clock;
    App app{ui, clock};
};

// Buttons are collected in index order, so front() is the first shown button and back() the last.
std::vector<QPushButton*> VisibleButtons(const MultiRequesterForm& form) {
    std::vector<QPushButton*> visible;
    for (int i = 0; i < kRequesterButtonCount; ++i) {
        if (form.button(i)->isVisible())
            visible.push_back(form.button(i));
    }
    return visible;
}

TEST_F(MultiRequesterFormTest, ReplaceQuestionShowsFiveButtonsSpreadEvenly) {
    app.requester.RequesterText = "C:\\a.txt";
    MultiRequester model(app, 3);
    MultiRequesterForm form(model, nullptr);
    form.show();

    EXPECT_EQ(form.objectName(), "FormMulti");
    EXPECT_EQ(form.windowTitle(), "An Error occured");
    auto* label = form.findChild<QLabel*>("LabelMultiDescr");
    ASSERT_NE(label, nullptr);
    // The label joins a prefix, the requester text and a second question line.
    EXPECT_EQ(label->text(), "File exists : C:\\a.txt\nReplace ?");
    EXPECT_FALSE(form.findChild<QLineEdit*>("TextMulti")->isVisible());
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckMultiWait")->isVisible());

    std::vector<QPushButton*> visible = VisibleButtons(form);
    ASSERT_EQ(visible.size(), 5u);
    EXPECT_EQ(visible.front()->objectName(), "CommandMulti1");
    EXPECT_EQ(visible.back()->text(), "&No");
    // An even spread means the gap before the first button equals the gap after the last, within
    // one pixel. The gap after is rowWidth - right() - 1, because QRect::right() is left + width -
    // 1.
    int rowWidth = visible.front()->parentWidget()->width();
    int firstGap = visible.front()->x();
    int lastGap = rowWidth - visible.back()->geometry().right() - 1;
    EXPECT_LE(std::abs(firstGap - lastGap), 1);
    // No two shown buttons may overlap: each must start to the right of the previous one's right
    // edge.
    for (size_t i = 1; i < visible.size(); ++i)
        EXPECT_GT(visible[i]->x(), visible[i - 1]->geometry().right());

    // Clicking CommandMulti4 sets ChoiceYes, hides the form and accepts the dialog.
    form.findChild<QPushButton*>("CommandMulti4")->click();
    EXPECT_EQ(model.Choice(), ChoiceYes);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(MultiRequesterFormTest, RunModallyTheYesButtonAnswersFive) {
    app.requester.RequesterText = "C:\\a.txt";
    MultiRequester model(app, 3);
    MultiRequesterForm form(model, nullptr);
    QWidget* modal = nullptr;
    // The single shot runs inside exec()'s event loop. It records the active modal widget and ends
    // that loop by clicking the button whose text is "&Yes", found by text rather than by index.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        for (QPushButton* button : VisibleButtons(form)) {
            if (button->text() == "&Yes")
                button->click();
        }
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(modal, &form);
    EXPECT_EQ(model.Choice(), ChoiceYes);
}

TEST_F(MultiRequesterFormTest, EnterInTheTextIsOkAndTheTextComesBack) {
    app.requester.RequesterText = "old.txt";
    MultiRequester model(app, 12);
    MultiRequesterForm form(model, nullptr);
    form.show();
    auto* text = form.findChild<QLineEdit*>("TextMulti");
    EXPECT_EQ(text->text(), "old.txt");
    // The starting text is fully selected, so typing replaces it.
    EXPECT_EQ(text->selectedText(), "old.txt");
    text->setText("new.txt");
    // Return in the line acts as OK: the model closes with ChoiceOk and takes the edited text as
    // MainText.
    Key(text, Qt::Key_Return);
    EXPECT_TRUE(model.Closed());
    EXPECT_EQ(model.Choice(), ChoiceOk);
    EXPECT_EQ(model.MainText, "new.txt");
}

TEST_F(MultiRequesterFormTest, EnterInTheUpperTextMovesToTheLowerOne) {
    MultiRequester model(app, 5);
    MultiRequesterForm form(model, nullptr);
    form.show();
    auto* upper = form.findChild<QLineEdit*>("TextMulti2");
    auto* lower = form.findChild<QLineEdit*>("TextMulti");
    ASSERT_TRUE(upper->isVisible());
    // The upper line sits above the lower one, and Return in it moves focus down without closing
    // the requester.
    EXPECT_LT(upper->y(), lower->y());
    upper->setFocus();
    Key(upper, Qt::Key_Return);
    EXPECT_FALSE(model.Closed());
    EXPECT_EQ(form.focusWidget(), lower);
}

TEST_F(MultiRequesterFormTest, F1InsertsSelectedNamesAtTheCaret) {
    // The side's entries are set by hand: entries 0 and 2 are selected, LastIndex 2 is the last
    // valid index, and IsEmpty false makes the list count.
    Side& side = app.Sides[static_cast<size_t>(app.ActiveSide)];
    side.Entries.assign(3, DirEntry{});
    side.Entries[0].Name = "one";
    side.Entries[0].Selected = true;
    side.Entries[1].Name = "two";
    side.Entries[2].Name = "three";
    side.Entries[2].Selected = true;
    side.LastIndex = 2;
    side.IsEmpty = false;
    app.requester.RequesterText = "cp  x";
    MultiRequester model(app, 10);
    MultiRequesterForm form(model, nullptr);
    form.show();
    auto* text = form.findChild<QLineEdit*>("TextMulti");
    // Caret 3 sits between the two spaces of "cp  x", so a name inserted there gives "cp one x".
    text->setCursorPosition(3);

    // Plain F1 gives one and then three, the two selected names. Shift+F1 then gives one and then
    // two, so it also reaches the unselected entry. Each press replaces the name inserted by the
    // press before, and the caret ends after it, at 3 + 3 = 6.
    Key(text, Qt::Key_F1);
    EXPECT_EQ(text->text(), "cp one x");
    EXPECT_EQ(text->cursorPosition(), 6);
    Key(text, Qt::Key_F1);
    EXPECT_EQ(text->text(), "cp three x");
    Key(text, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(text->text(), "cp one x");
    Key(text, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(text->text(), "cp two x");
    EXPECT_EQ(text->cursorPosition(), 6);
    // None of these keys closes the requester.
    EXPECT_FALSE(model.Closed());
}

TEST_F(MultiRequesterFormTest, CheckBoxesOfTheCommandLine) {
    // With RequesterWait at 1, the Wait box starts checked and Pause starts unchecked.
    app.requester.RequesterWait = 1;
    MultiRequester model(app, 26);
    MultiRequesterForm form(model, nullptr);
    form.show();
    auto* wait = form.findChild<QCheckBox*>("CheckMultiWait");
    auto* pause = form.findChild<QCheckBox*>("CheckMultiPause");
    ASSERT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->text(), "Wait");
    EXPECT_EQ(pause->text(), "Pause");
    EXPECT_TRUE(wait->isChecked());
    EXPECT_FALSE(pause->isChecked());
    pause->setChecked(true);
    // Clicking button 0 carries both box states into the model's Wait and Pause.
    form.button(0)->click();
    EXPECT_TRUE(model.Pause);
    EXPECT_TRUE(model.Wait);
}

TEST_F(MultiRequesterFormTest, ClosingTheWindowAnswersZero) {
    app.requester.RequesterText = "kept";
    MultiRequester model(app, 12);
    MultiRequesterForm form(model, nullptr);
    form.show();
    // Closing through the window gives ChoiceClosed rather than a button's choice.
    form.close();
    EXPECT_TRUE(model.Closed());
    EXPECT_EQ(model.Choice(), ChoiceClosed);
}

TEST_F(MultiRequesterFormTest, AnUneditedNameComesBackByteForByte) {
    // The byte 0xFF is not valid UTF-8, so converting it to a QString would replace it. The test
    // checks that an unedited line still comes back as the original bytes.
    const std::string name = "bad\xFFname";
    app.requester.RequesterText = name;
    MultiRequester model(app, 12);
    MultiRequesterForm form(model, nullptr);
    form.show();
    // Button 1 answers ChoiceAll here.
    form.button(1)->click();
    EXPECT_EQ(model.Choice(), ChoiceAll);
    EXPECT_EQ(model.MainText, name);
}

} // namespace
