/*
 * Exercises the main menu window over a MainMenu model. Exit, closing the window and Escape each
 * end the menu; an entry that opens another window leaves it open; disabled entries do nothing;
 * and a language loaded while the menu is shown relabels it. The tests check the model's Closed()
 * together with the form's visibility. A separate test covers the about window's title label and
 * its Exit button.
 */
#include "MainMenuForm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <fstream>

#include "AboutForm.h"
#include "QtTestSupport.h"
#include "config/AppLanguage.h"
#include "session/MainMenu.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

class MainMenuFormTest : public ::testing::Test {
protected:
    QApplication& qt = QtApplication();
    TestApp t;
    MainMenu menu{t.app};
    MainMenuForm form{menu, nullptr};
};

TEST_F(MainMenuFormTest, ExitClosesTheMenu) {
    form.show();
    Child<QPushButton>(form, "CommandExit")->click();
    EXPECT_TRUE(menu.Closed());
    EXPECT_FALSE(form.isVisible());
    // Exit accepts the dialog rather than rejecting it.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(MainMenuFormTest, EntryThatOpensAWindowKeepsTheMenuOpen) {
    form.show();
    // About is such an entry: the model stays open and the form stays visible.
    Child<QPushButton>(form, "CommandAbout")->click();
    EXPECT_FALSE(menu.Closed());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(MainMenuFormTest, ALanguageLoadedMeanwhileChangesTheMenuAtOnce) {
    const char* source = std::getenv("TARVEX_SOURCE");
    ASSERT_NE(source, nullptr);
    std::ifstream german(std::string(source) + "/lang/Deutsch.tlf", std::ios::binary);
    t.machine.WriteFile("C:\\Tarvex\\Deutsch.tlf",
                        std::string(std::istreambuf_iterator<char>(german), {}));
    form.show();
    auto* exit = Child<QPushButton>(form, "CommandExit");
    QString english = exit->text();
    // As the options window would do it while the menu waits behind it.
    LoadLanguage(t.app, "C:\\Tarvex\\Deutsch.tlf");
    ASSERT_FALSE(t.app.LanguageError);
    // The captions are checked after another menu action. Exit's text has changed from its English
    // value to app text 125, and the title to app text 115.
    Child<QPushButton>(form, "CommandAbout")->click();
    EXPECT_NE(exit->text(), english);
    EXPECT_EQ(exit->text().toStdString(), t.app.Text(125));
    EXPECT_EQ(form.windowTitle().toStdString(), t.app.Text(115));
}

TEST_F(MainMenuFormTest, UnavailableEntryCannotBeChosen) {
    // The scripted port has no button editor or file type editor.
    form.show();
    for (const char* name : {"CommandButtons", "CommandFiletypes"}) {
        SCOPED_TRACE(name);
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        // click() on a disabled button emits nothing, so the model must stay open.
        button->click();
        EXPECT_FALSE(menu.Closed());
        EXPECT_TRUE(form.isVisible());
    }
    // An enabled neighbour guards against every button being disabled, which would also let the
    // loop above pass.
    EXPECT_TRUE(Child<QPushButton>(form, "CommandStandardAdjustments")->isEnabled());
}

TEST_F(MainMenuFormTest, ClosingTheWindowClosesTheMenu) {
    struct Case {
        const char* name;
        void (*end)(MainMenuForm&);
    };
    const Case cases[] = {
        {"window closed", [](MainMenuForm& f) { f.close(); }},
        {"Escape", [](MainMenuForm& f) { PressKey(f, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses a fresh model and form, so the fixture's menu is never the one being
        // closed.
        MainMenu fresh(t.app);
        MainMenuForm shown(fresh, nullptr);
        shown.show();
        c.end(shown);
        EXPECT_TRUE(fresh.Closed());
        EXPECT_FALSE(shown.isVisible());
    }
}

TEST(AboutFormTest, ShowsTheProgramTitleAndExitCloses) {
    QtApplication();
    TestApp t;
    // The label shows ProgramTitle exactly as it is set here.
    t.app.settings.ProgramTitle = "Tarvex 9.9";
    AboutForm form(t.app, nullptr);
    form.show();
    EXPECT_EQ(Child<QLabel>(form, "LabelTitle")->text(), "Tarvex 9.9");
    Child<QPushButton>(form, "CommandExit")->click();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace tarvex::test
