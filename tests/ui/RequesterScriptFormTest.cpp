/*
 * Drives the requester-script form and the script wait form with synthetic input, then checks what
 * their models record. The scripts are read from the share folder under TARVEX_SOURCE, or under
 * the current directory, so the expected titles, sizes and texts follow those files. Each test
 * builds a model on the test application and wraps it in a form. It then acts on the widgets and
 * checks whether the model closed and which command text it produced.
 */
#include "RequesterScriptForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "QtTestSupport.h"
#include "ScriptWaitForm.h"
#include "commands/RequesterScript.h"
#include "commands/Scripts.h"
#include "platform/Console.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// A file that cannot be opened yields an empty text. The first test's HeaderOk assertion then
// catches the problem.
std::string ShippedScript(const std::string& name) {
    const char* source = std::getenv("TARVEX_SOURCE");
    std::ifstream file(std::string(source ? source : ".") + "/share/tarvex/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Typing as the keyboard does it: a press and a release for every character.
void Type(QWidget& widget, const QString& text) {
    for (QChar c : text) {
        // A key code of 0 that carries text makes the line edit insert the character as typed
        // input.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &release);
    }
}

class RequesterScriptFormTest : public ::testing::Test {
protected:
    // Declared first, so the application is in hand before TestApp is built.
    QApplication& qt = QtApplication();
    TestApp t;
};

TEST_F(RequesterScriptFormTest, TypedTextAndCycleMakeTheCommandText) {
    RequesterScript script = ReadRequesterScript(ShippedScript("Archive.req"));
    ASSERT_TRUE(script.HeaderOk);
    RequesterScriptWindow model(t.app, script, "C:\\Tarvex\\Archive.req");
    RequesterScriptForm form(model, nullptr);
    form.show();
    // The exact size, title, button box and label count all come from Archive.req.
    EXPECT_EQ(form.clientSize(), QSize(330, 130));
    EXPECT_EQ(form.windowTitle(), "Create archive");
    EXPECT_EQ(form.button(0)->geometry(), QRect(120, 48, 120, 26));
    EXPECT_EQ(form.button(0)->text(), "ZIP");
    EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
    EXPECT_EQ(form.findChildren<QLabel*>().size(), 2);

    QLineEdit* name = form.text(0);
    EXPECT_EQ(name->text(), "backup");
    // Selecting all first makes the typed text replace the default "backup" instead of being added
    // to it.
    name->selectAll();
    Type(*name, "photos");
    EXPECT_EQ(model.Text(0), "photos");
    // Two clicks step the cycle button from "ZIP" to "7-ZIP", so the cycle has a step in between.
    form.button(0)->click();
    form.button(0)->click();
    EXPECT_EQ(form.button(0)->text(), "7-ZIP");
    EXPECT_FALSE(model.Closed());
    // The second button closes the model. Its result joins the typed name with the chosen cycle
    // entry into one command line.
    form.button(1)->click();
    EXPECT_TRUE(model.Closed());
    EXPECT_EQ(model.Result(), "7z a photos.7z {F}");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(RequesterScriptFormTest, NumericFieldAndExclusiveChecks) {
    RequesterScriptWindow model(t.app, ReadRequesterScript(ShippedScript("Listing.req")),
                                "C:\\Tarvex\\Listing.req");
    RequesterScriptForm form(model, nullptr);
    form.show();
    QLineEdit* width = form.text(0);
    width->selectAll();
    Type(*width, "999");
    // The test expects the field to end at 300 rather than 999, a bound that comes from
    // Listing.req.
    EXPECT_EQ(width->text(), "300");
    form.check(2)->click();
    EXPECT_TRUE(form.check(2)->isChecked());
    // Checking box 3 must clear box 2, so the two boxes exclude each other.
    form.check(3)->click();
    EXPECT_TRUE(form.check(3)->isChecked());
    EXPECT_FALSE(form.check(2)->isChecked());
    form.cancelButton()->click();
    EXPECT_TRUE(model.Closed());
    // Cancel closes the model with an empty result.
    EXPECT_EQ(model.Result(), "");
}

TEST_F(RequesterScriptFormTest, TheWaitingWindowStaysResponsive) {
    // A runner that starts and leaves the indicator hidden: only the button ends the wait.
    platform::SetBatchRunnerProgram("/bin/true");
    // NewScriptName may give no file, and the test stops there in that case.
    std::optional<ScriptFile> file = NewScriptName(t.app);
    ASSERT_TRUE(file.has_value());
    // The script file is closed before the wait model is given its paths.
    file->Close();
    ScriptWaitWindow model(t.app, file->ScriptPath(), file->IndicatorPath(),
                           platform::WindowStyle::Minimised, ScriptWaiting::Yes);
    ScriptWaitForm form(model, nullptr);
    EXPECT_EQ(form.windowTitle(), "Force Return");
    EXPECT_EQ(form.reactivateButton()->text(), "&Reactivate Tarvex");
    // The timer fires inside exec's event loop after 200 ms. Since the indicator never appears,
    // this click is the only thing that ends exec.
    QTimer::singleShot(200, &form, [&form] { form.reactivateButton()->click(); });
    form.exec();
    EXPECT_TRUE(model.Closed());
    // A minimised window style is expected to start the console without a window.
    EXPECT_EQ(model.Started(), platform::ConsoleStart::WithoutWindow);
}

} // namespace
} // namespace tarvex::test
