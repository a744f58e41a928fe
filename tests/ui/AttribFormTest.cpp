/*
 * Drives AttribForm over an AttributeDialog model: it clicks the form's buttons and checks
 * captions, the operation's AttributeRequest, AttributeAll and CancelRequested, and whether the
 * dialog closed. A Qt application must exist before any widget is made.
 */
#include "AttribForm.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include <QLabel>
#include <QPushButton>

#include "QtTestSupport.h"
#include "operations/AttributeEngine.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

TEST(AttribFormTest, ButtonsCycleTheRequestAndEndTheDialog) {
    QtApplication();
    TestApp t;
    {
        AttributeDialog model(t.app, "f.txt");
        AttribForm form(model, nullptr);
        form.show();
        EXPECT_EQ(Child<QLabel>(form, "LabelAttrib")->text(), "f.txt");
        auto* hidden = Child<QPushButton>(form, "CommandAttrib1");
        EXPECT_EQ(hidden->text(), "Ignore");
        // Each click on attribute button 1 moves Ignore to Set to Clear to Ignore, storing 1, 2
        // and 0; the dialog stays open throughout, and after a full turn all four requests are 0
        // again.
        const std::pair<const char*, int> steps[] = {{"Set", 1}, {"Clear", 2}, {"Ignore", 0}};
        for (auto [caption, state] : steps) {
            SCOPED_TRACE(caption);
            hidden->click();
            EXPECT_EQ(hidden->text(), caption);
            EXPECT_EQ(t.app.operation.AttributeRequest[1], state);
            EXPECT_FALSE(model.Closed());
        }
        EXPECT_EQ(t.app.operation.AttributeRequest, (std::array<int, 4>{}));
    }

    struct Case {
        const char* button;
        bool all;
        bool cancel;
    };
    const Case cases[] = {
        {"CommandAttribOK", false, false},
        {"CommandAttribAll", true, false},
        {"CommandAttribCancel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The same TestApp serves every case, so the operation's fields are reset first.
        t.app.operation.AttributeRequest = {};
        t.app.operation.AttributeAll = false;
        t.app.operation.CancelRequested = false;
        AttributeDialog model(t.app, "f.txt");
        AttribForm form(model, nullptr);
        form.show();
        // Each case sets attribute 0 and then ends the dialog: all three keep the request {1, 0,
        // 0, 0}; only All sets AttributeAll and only Cancel sets CancelRequested.
        Child<QPushButton>(form, "CommandAttrib0")->click(); // read-only: Set
        Child<QPushButton>(form, c.button)->click();
        EXPECT_TRUE(model.Closed());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(t.app.operation.AttributeRequest, (std::array<int, 4>{1, 0, 0, 0}));
        EXPECT_EQ(t.app.operation.AttributeAll, c.all);
        EXPECT_EQ(t.app.operation.CancelRequested, c.cancel);
    }
}

} // namespace
} // namespace tarvex::test
