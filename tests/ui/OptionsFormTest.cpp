/*
 * Tests the options window over an OptionsDialog model. Captions must fit on every tab. Each
 * kOptionTable entry must have exactly one check box that shows its value. Edits must reach the
 * model whether the form closes by Exit, by the window or by Escape, and an untouched form must
 * change nothing. The model holds flags in Checked, indexed by Opt, next to text, path and number
 * fields, and the tests compare those directly.
 */
#include "OptionsForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "QtTestSupport.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class OptionsFormTest : public ::testing::Test {
protected:
    QApplication& qt = QtApplication();
    TestApp t;
};

// Checked is indexed by the numeric value of the Opt enumerator.
bool Checked(const OptionsDialog& dialog, Opt option) {
    return dialog.Checked[static_cast<size_t>(option)];
}

// Every caption of a shown window has the room its text needs, on every tab.
void ExpectNoCaptionCut(QWidget& window) {
    // The window is shown and adjusted first, so its widgets have their real sizes before they are
    // measured.
    window.show();
    window.adjustSize();
    QApplication::processEvents();
    QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    // Only the first tab widget's pages are walked; a window without tabs is measured once, as it
    // is.
    int pages = tabs.isEmpty() ? 1 : tabs[0]->count();
    for (int page = 0; page < pages; ++page) {
        if (!tabs.isEmpty())
            tabs[0]->setCurrentIndex(page);
        QApplication::processEvents();
        for (QLabel* label : window.findChildren<QLabel*>()) {
            // Hidden widgets, empty captions and word-wrapped labels are skipped, since a wrapping
            // label may be narrower than its one-line size hint without losing text.
            if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            // A width below the minimum size hint means the caption would be clipped.
            EXPECT_GE(label->width(), label->minimumSizeHint().width());
        }
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty())
                continue;
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_GE(button->width(), button->minimumSizeHint().width());
        }
    }
}

TEST_F(OptionsFormTest, NoCaptionIsCut) {
    OptionsDialog dialog(t.app);
    OptionsForm form(dialog, nullptr);
    ExpectNoCaptionCut(form);
}

TEST_F(OptionsFormTest, EveryOptionHasOneCheckBoxShowingItsValue) {
    OptionsDialog dialog(t.app);
    OptionsForm form(dialog, nullptr);
    int boxes = 0;
    for (const OptionInfo& info : kOptionTable) {
        SCOPED_TRACE(std::string(info.key));
        // findChildren returns every match for the name, so the size check of 1 catches a
        // duplicated box as well as a missing one.
        auto found = form.findChildren<QCheckBox*>(QString("CheckOption%1").arg(info.checkBox));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->isChecked(), Checked(dialog, info.option));
        ++boxes;
    }
    // The loop count must equal kOptionCount, so the table and the constant cannot disagree.
    EXPECT_EQ(boxes, kOptionCount);
    // The defaults hold both states, so a box shown the wrong way round is caught.
    EXPECT_TRUE(Checked(dialog, Opt::KEYLINETOCLICK));
    // The test only passes if these two default flags differ, so a box shown inverted cannot go
    // unnoticed.
    EXPECT_FALSE(Checked(dialog, Opt::USEDOS83NAMES));
}

TEST_F(OptionsFormTest, EditsReachTheModelHoweverTheFormCloses) {
    struct Case {
        const char* name;
        void (*end)(OptionsForm&);
    };
    const Case cases[] = {
        {"Exit", [](OptionsForm& f) { Child<QPushButton>(f, "CommandExit")->click(); }},
        {"window closed", [](OptionsForm& f) { f.close(); }},
        {"Escape", [](OptionsForm& f) { PressKey(f, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsDialog dialog(t.app);
        OptionsForm form(dialog, nullptr);
        form.show();
        Child<QCheckBox>(form, "CheckOption0")->click(); // KEYLINETOCLICK, on
        Child<QCheckBox>(form, "CheckOption2")->click(); // USEDOS83NAMES, off
        Child<QLineEdit>(form, "TextNameWidth")->setText("24");
        Child<QLineEdit>(form, "TextButtonGapV")->setText("7");
        Child<QLineEdit>(form, "TextProgramPath2")->setText("C:\\Tools\\hexed.exe");
        Child<QRadioButton>(form, "OptionSizeUnit0")->click();
        Child<QCheckBox>(form, "CheckCopyInMultitasking")->click();
        // The starting value of CopyInMultitasking is recorded rather than assumed; the check only
        // demands that it flipped.
        bool multitasking = dialog.CopyInMultitasking;

        // Every way of closing must leave the pending edits in the model.
        c.end(form);

        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(Checked(dialog, Opt::KEYLINETOCLICK));
        EXPECT_TRUE(Checked(dialog, Opt::USEDOS83NAMES));
        EXPECT_EQ(dialog.NameWidthText, "24");
        EXPECT_EQ(dialog.ButtonGapVText, "7");
        EXPECT_EQ(dialog.ProgramPaths[2], "C:\\Tools\\hexed.exe");
        EXPECT_EQ(dialog.SizeUnit, 0);
        EXPECT_NE(dialog.CopyInMultitasking, multitasking);
    }
}

TEST_F(OptionsFormTest, UntouchedFormLeavesTheValuesAsTheyWere) {
    OptionsDialog dialog(t.app);
    // A second dialog built from the same app holds the starting values to compare against.
    OptionsDialog before(t.app);
    OptionsForm form(dialog, nullptr);
    // The form is never shown, and clicking Exit alone must not alter any compared field.
    Child<QPushButton>(form, "CommandExit")->click();
    EXPECT_EQ(dialog.Checked, before.Checked);
    EXPECT_EQ(dialog.BufferCountText, before.BufferCountText);
    EXPECT_EQ(dialog.TempDir, before.TempDir);
    EXPECT_EQ(dialog.EncodeKey, before.EncodeKey);
    EXPECT_EQ(dialog.CopyChunkSizeText, before.CopyChunkSizeText);
    EXPECT_EQ(dialog.LanguageFile, before.LanguageFile);
    EXPECT_EQ(dialog.SizeUnit, before.SizeUnit);
    EXPECT_EQ(dialog.ProgramPaths, before.ProgramPaths);
    EXPECT_EQ(dialog.ButtonColumnsText, before.ButtonColumnsText);
    EXPECT_EQ(dialog.EntryColors, before.EntryColors);
}

} // namespace
} // namespace tarvex::test
