// Commands run from the command list of a button, against the same commands started on
// their own: the modality of their operation windows and the delete confirmation's "All".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "commands/Executor.h"
#include "commands/ScriptTestSupport.h"
#include "core/CommandNames.h"

namespace tarvex::test {
namespace {

// How a copy is started.
enum class Start { CommandString, CopyButton, ExternalLine };

// Adds ways to start a copy and to count delete confirmations to the script fixture.
class ButtonListTest : public ScriptTest {
protected:
    // Requesters with mode 27 are the delete confirmations.
    int DeleteQuestions() const {
        return int(std::count_if(t.ui.Requesters().begin(), t.ui.Requesters().end(),
                                 [](const ShownRequester& r) { return r.mode == 27; }));
    }
    void Copy(Start start) {
        switch (start) {
        case Start::CommandString:
            RunCommandString(t.app, "*!Copy");
            break;
        case Start::CopyButton:
            Button().CommandCode = kCmdCopy;
            ExecuteCommand(t.app, kCmdCopy, 1);
            break;
        case Start::ExternalLine:
            SetButton({"*!Copy"}, 0);
            ExecuteCommand(t.app, kExternalCommand, 1);
            break;
        }
    }
};

// An operation window is modal when the copy comes from an external command's lines, or when
// CheckModal is off. Each case records the modality of exactly one new window, and no external
// command is left running afterwards.
TEST_F(ButtonListTest, CopyRunsModelessOnlyOutsideAButtonsLines) {
    struct Case {
        const char* name;
        bool multitasking;
        Start start;
        bool modal;
    };
    const Case cases[] = {
        {"command string", true, Start::CommandString, false},
        {"button with the copy command", true, Start::CopyButton, false},
        {"line of an external command", true, Start::ExternalLine, true},
        {"multitasking off", false, Start::CommandString, true},
    };
    Show({"a.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The destination file is removed so that every case really copies again.
        std::filesystem::remove(t.machine.Host("D:\\Dest\\a.txt"));
        t.Select(0, {"a.txt"});
        t.app.window.CheckModal = c.multitasking;
        const size_t before = t.ui.OperationWindowsModal().size();
        Copy(c.start);
        ASSERT_EQ(t.ui.OperationWindowsModal().size(), before + 1);
        EXPECT_EQ(t.ui.OperationWindowsModal().back(), c.modal);
        EXPECT_TRUE(t.machine.Exists("D:\\Dest\\a.txt"));
        EXPECT_FALSE(t.app.scripts.ExternalCommandRunning);
    }
}

// The button deletes on side 0, changes side and deletes on side 1. Answering All to the first
// question covers the second delete as well, so only one question is shown. Once the button has
// finished, All no longer holds.
TEST_F(ButtonListTest, AllAtTheFirstDeleteLineServesTheWholeButton) {
    t.machine.WriteFile("D:\\Dest\\b.txt", "x");
    t.machine.WriteFile("D:\\Dest\\c.txt", "x");
    Show({"a.txt"});
    t.Select(1, {"b.txt"});
    t.Select(0, {"a.txt"});
    SetButton({"*!Delete", "*!ChangeSide", "*!Delete"}, 0);
    t.Answer(Choice::All);
    ExecuteCommand(t.app, kExternalCommand, 1);
    EXPECT_FALSE(t.machine.Exists("D:\\A\\a.txt"));
    EXPECT_FALSE(t.machine.Exists("D:\\Dest\\b.txt"));
    EXPECT_EQ(DeleteQuestions(), 1);

    // The next command on its own asks again.
    ASSERT_EQ(t.app.ActiveSide, 1);
    t.Select(1, {"c.txt"});
    t.Answer(Choice::No);
    RunCommandString(t.app, "*!Delete");
    EXPECT_EQ(DeleteQuestions(), 2);
    EXPECT_TRUE(t.machine.Exists("D:\\Dest\\c.txt"));
}

} // namespace
} // namespace tarvex::test
