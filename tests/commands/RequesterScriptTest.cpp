/*
 * Tests requester scripts at three levels. ReadRequesterScript parses text under a TARVEX
 * REQUESTER header into a title, a size, drawings, a state file name and tables of elements.
 * RequesterScriptWindow turns a parsed script into a dialog whose cycle buttons, text fields and
 * check boxes expand a COMMAND button's function text, enforce MIN and MAX, and save and load
 * state lines. The run tests link scripts to command buttons: they find a script by name, fill it
 * through FillAction steps queued on t.ui, and write the result into the batch script. Example
 * scripts come from share/tarvex.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "commands/Executor.h"
#include "commands/ExternalCommand.h"
#include "commands/RequesterRun.h"
#include "commands/RequesterScript.h"
#include "commands/RequesterScriptWindow.h"
#include "commands/ScriptTestSupport.h"
#include "platform/Attributes.h"

namespace tarvex::test {
namespace {

// Reads a whole example file from share/tarvex below TARVEX_SOURCE, or below the current directory
// when that variable is unset.
std::string Shipped(const std::string& name) {
    const char* source = std::getenv("TARVEX_SOURCE");
    std::ifstream file(std::string(source ? source : ".") + "/share/tarvex/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Adds the header and the end line around body; every line in body must already end in a newline.
std::string Script(const std::string& body) {
    return "TARVEX REQUESTER\n" + body + "END TARVEX REQUESTER\n";
}

TEST(RequesterScriptReader, ReadsTheShippedExamples) {
    RequesterScript archive = ReadRequesterScript(Shipped("Archive.req"));
    ASSERT_TRUE(archive.HeaderOk);
    EXPECT_EQ(archive.Title, "Create archive");
    EXPECT_EQ(archive.StateFile, "Archive.sta");
    // Every coordinate and size is stored multiplied by 15.
    EXPECT_DOUBLE_EQ(archive.Width, (330 + 7) * 15);
    EXPECT_DOUBLE_EQ(archive.Height, (130 + 25) * 15);
    ASSERT_EQ(archive.Drawings.size(), 1u);
    EXPECT_EQ(archive.Drawings[0].shape, RequesterDrawing::Shape::Rectangle);
    EXPECT_DOUBLE_EQ(archive.Drawings[0].X2, 324 * 15);
    ASSERT_EQ(archive.Elements(ElementKind::Button).size(), 2u);
    EXPECT_EQ(archive.Elements(ElementKind::Label).size(), 2u);
    ASSERT_EQ(archive.Elements(ElementKind::Text).size(), 1u);
    const RequesterElement& cycle = archive.Elements(ElementKind::Button)[0];
    EXPECT_EQ(cycle.Type, "CYCLE");
    EXPECT_EQ(cycle.Caption, "ZIP/zip,TAR.GZ/tgz,7-ZIP/7z");
    EXPECT_EQ(cycle.Id, 2);
    EXPECT_DOUBLE_EQ(cycle.Left, 120 * 15);
    EXPECT_DOUBLE_EQ(cycle.Height, 26 * 15);
    EXPECT_EQ(archive.Elements(ElementKind::Text)[0].Caption, "backup");

    // Listing.req covers check boxes with a PICTURE and a text field with MIN and MAX.
    RequesterScript listing = ReadRequesterScript(Shipped("Listing.req"));
    ASSERT_TRUE(listing.HeaderOk);
    ASSERT_EQ(listing.Elements(ElementKind::Check).size(), 4u);
    EXPECT_EQ(listing.Elements(ElementKind::Check)[2].Picture, "4");
    EXPECT_EQ(listing.Elements(ElementKind::Text)[0].Min, 20);
    EXPECT_EQ(listing.Elements(ElementKind::Text)[0].Max, 300);
}

// Each row gives the header result, the number of BUTTON elements kept, and the room of the first
// element table. The header is matched without regard to case. Text after the end line is ignored,
// and a file with no end line is read to its last line. An element with no END is dropped. Unknown
// keywords and non-numeric values are skipped while their element is kept. Eleven buttons grow the
// table's room from 10 to 20.
TEST(RequesterScriptReader, MalformedScripts) {
    struct Case {
        const char* name;
        std::string text;
        bool headerOk;
        size_t buttons;
        int room;
    };
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += "BUTTON\nID " + std::to_string(i + 1) + "\nEND\n";
    const Case cases[] = {
        {"lower-case header", "tarvex requester\nbutton\nend\n", true, 1, 10},
        {"wrong header", "REQUESTER\nBUTTON\nEND\n", false, 0, 10},
        {"empty file", "", false, 0, 10},
        {"no end line: read to the end", "TARVEX REQUESTER\nBUTTON\nEND\nBUTTON\nEND", true, 2, 10},
        {"nothing after the end line", Script("BUTTON\nEND\n") + "BUTTON\nEND\n", true, 1, 10},
        {"an element left open is dropped", "TARVEX REQUESTER\nBUTTON\nID 4\n", true, 0, 10},
        {"eleven buttons grow the table", Script(eleven), true, 11, 20},
        {"unknown keywords and bad numbers", Script("WHATEVER 3\nBUTTON\nLEFT x\nCOLOR 4\nEND\n"),
         true, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequesterScript script = ReadRequesterScript(c.text);
        EXPECT_EQ(script.HeaderOk, c.headerOk);
        EXPECT_EQ(script.Elements(ElementKind::Button).size(), c.buttons);
        EXPECT_EQ(script.Tables[0].Room, c.room);
    }
    // A rejected header is still kept in FirstLine, which the error message shows.
    EXPECT_EQ(ReadRequesterScript("REQUESTER\n").FirstLine, "REQUESTER");
    // With no title, SIZE 200,100 gives (200+3)*15 by (100+3)*15, yet SIZE 10,20 gives a width of
    // 1000 rather than (10+3)*15 = 195.
    EXPECT_DOUBLE_EQ(ReadRequesterScript(Script("SIZE 10,20\n")).Width, 1000);
    RequesterScript untitled = ReadRequesterScript(Script("SIZE 200,100\n"));
    EXPECT_DOUBLE_EQ(untitled.Width, 203 * 15);
    EXPECT_DOUBLE_EQ(untitled.Height, 103 * 15);
    // Leading spaces and lower-case keywords are accepted, and an ID of 70000 is capped at 32767.
    RequesterScript button =
        ReadRequesterScript(Script("  BUTTON\n  left  7\n  ID 70000\n  END\n"));
    ASSERT_EQ(button.Elements(ElementKind::Button).size(), 1u);
    EXPECT_DOUBLE_EQ(button.Elements(ElementKind::Button)[0].Left, 7 * 15);
    EXPECT_EQ(button.Elements(ElementKind::Button)[0].Id, 32767);
}

class RequesterWindowTest : public ScriptTest {
protected:
    // Every window in these tests is built as if it had been read from C:\Tarvex\x.req.
    RequesterScriptWindow Window(const std::string& text) {
        return RequesterScriptWindow(t.app, ReadRequesterScript(text), "C:\\Tarvex\\x.req");
    }
};

// The body holds cycle button 1, plain button 2, text field 3, check 4 set by default, and check 5
// left clear. {B} gives a cycle button's value after the slash or a plain button's caption. {T}
// gives the field text, and {C} gives 1 or 0, so {C4}{C5} becomes 10. IDs with no element of that
// kind give nothing, including {T9}, since 9 is a button. Placeholders that the window does not
// handle stay as written. {C4:1}...{EC4} and {T3:hello}...{ET3} keep their content only when the
// value matches. A block with no end gives an empty result and one message.
TEST_F(RequesterWindowTest, FunctionTextsExpand) {
    std::string body = "BUTTON\nID 1\nTYPE CYCLE\nCAPTION One/1,Two/2\nEND\n"
                       "BUTTON\nID 2\nCAPTION Plain\nEND\n"
                       "TEXT\nID 3\nTEXT hello\nEND\n"
                       "CHECK\nID 4\nDEFAULT 1\nEND\n"
                       "CHECK\nID 5\nEND\n";
    struct Case {
        const char* function;
        const char* result;
        const char* message;
    };
    const Case cases[] = {
        {"x {B1} {B2} {T3} {C4}{C5}", "x 1 Plain hello 10", ""},
        {"{B0}{T0}{T9}|{E3}", "|", ""},
        {"{f} {Q1} {tmp} {", "{f} {Q1} {tmp} {", ""},
        {"a{C4:1}yes{EC4}{C5:1}no{EC5}b", "ayesb", ""},
        {"{T3:hello}h{ET3}{T3:bye}b{ET3}!", "h!", ""},
        {"{C5:1}missing end", "", "An Error occured !\r{EC5} not found !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        RequesterScriptWindow window =
            Window(Script(body + "BUTTON\nID 9\nTYPE COMMAND\nFUNCTION " + c.function + "\nEND\n"));
        size_t messages = t.ui.Messages().size();
        // Index 2 counts BUTTON elements only, so it is the COMMAND button with ID 9; pressing it
        // closes the window with the expanded function as its result.
        window.PressButton(2);
        EXPECT_TRUE(window.Closed());
        EXPECT_EQ(window.Result(), c.result);
        if (*c.message) {
            ASSERT_EQ(t.ui.Messages().size(), messages + 1);
            EXPECT_EQ(t.ui.Messages().back().text, c.message);
        } else {
            EXPECT_EQ(t.ui.Messages().size(), messages);
        }
    }
}

// DEFAULT 1 picks the second entry. The caption shown is the part before any slash, so B, having
// no slash, shows as B. Two presses go from B to C and then wrap to A at index 0, and pressing a
// cycle button never closes the window.
TEST_F(RequesterWindowTest, CycleButtonsStepAndWrap) {
    RequesterScriptWindow window =
        Window(Script("BUTTON\nID 1\nTYPE cycle\nCAPTION A/a,B,C/c\nDEFAULT 1\nEND\n"));
    EXPECT_EQ(window.ButtonCaption(0), "B");
    window.PressButton(0);
    EXPECT_EQ(window.ButtonCaption(0), "C");
    window.PressButton(0);
    EXPECT_EQ(window.ButtonCaption(0), "A");
    EXPECT_EQ(window.CycleIndex(0), 0);
    EXPECT_FALSE(window.Closed());
}

TEST_F(RequesterWindowTest, NumericFieldsAndExclusiveChecks) {
    RequesterScriptWindow window =
        Window(Script("TEXT\nID 1\nMIN 1\nMAX 99\nEND\nTEXT\nID 2\nEND\n"
                      "CHECK\nID 3\nEXCLUDE 4,0,5\nEND\nCHECK\nID 4\nDEFAULT 1\nEND\n"
                      "CHECK\nID 5\nDEFAULT 1\nEND\n"));
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Field 1 has MIN 1 and MAX 99: 250 is cut down to 99, text with no leading digits and an
    // empty field become 1, and 42x keeps its leading 42.
    for (const Case& c : {Case{"250", "99"}, Case{"abc", "1"}, Case{"42x", "42"}, Case{"", "1"}}) {
        SCOPED_TRACE(c.typed);
        window.SetText(0, c.typed);
        EXPECT_LE(window.KeyReleased(0, 3), 2);
        EXPECT_EQ(window.Text(0), c.shown);
    }
    // Field 2 has no MIN or MAX, so 250 stays as typed.
    window.SetText(1, "250");
    window.KeyReleased(1, 3);
    EXPECT_EQ(window.Text(1), "250");
    // Check 3 excludes 4, 0 and 5, so setting it clears check 4.
    window.SetChecked(0, true);
    EXPECT_FALSE(window.Checked(1));
    EXPECT_TRUE(window.Checked(2)); // after the 0 the list ends
}

TEST_F(RequesterWindowTest, DoubleClickAndNameKeysFillATextField) {
    Show({"one.txt", "two.txt"});
    t.Select(0, {"one.txt", "two.txt"});
    RequesterScriptWindow window = Window(Script("TEXT\nID 1\nTEXT x \nEND\n"));
    // Inserting at position 2 of "x " appends the first selected name and returns 9, the end of
    // the new text. A second call at 9 replaces that name with the next selected one instead of
    // appending to it.
    EXPECT_EQ(window.InsertName(0, NameSource::ActiveLister, NameScope::Selected, 2), 9);
    EXPECT_EQ(window.Text(0), "x one.txt");
    window.InsertName(0, NameSource::ActiveLister, NameScope::Selected, 9);
    EXPECT_EQ(window.Text(0), "x two.txt");

    t.Answer(Choice::Ok, "D:\\A\\one.txt", true);
    // The chosen file replaces the whole field, and the return value 12 is the length of
    // D:\A\one.txt.
    EXPECT_EQ(window.ChooseFile(0, 1), 12);
    EXPECT_EQ(window.Text(0), "D:\\A\\one.txt");
    ASSERT_EQ(t.ui.FileRequests().size(), 1u);
    const FileRequest& request = t.ui.FileRequests()[0];
    EXPECT_EQ(request.Title, "Select file");
    EXPECT_EQ(request.Filter, "All Files (*.*)|*.*");
    // The file request proposes the field's current text, which is still x two.txt here.
    EXPECT_EQ(request.ProposedFile, "x two.txt");
    EXPECT_TRUE(request.MustExist);
    t.Answer(Choice::Cancel);
    // On cancel the field is unchanged and the given position 3 comes back.
    EXPECT_EQ(window.ChooseFile(0, 3), 3);
    EXPECT_EQ(window.Text(0), "D:\\A\\one.txt");
}

// The state lines are the key, then each cycle index, each field text and each check as 1 or 0, in
// that order; two presses move a,b,c to index 2. Loading them under a different key changes
// nothing, so the cycle stays at 0.
TEST_F(RequesterWindowTest, StateFileKeepsAnswersForTheSameScriptOnly) {
    RequesterScriptWindow window =
        Window(Script("BUTTON\nTYPE CYCLE\nCAPTION a,b,c\nEND\nTEXT\nEND\nCHECK\nEND\n"));
    window.PressButton(0);
    window.PressButton(0);
    window.SetText(0, "typed");
    window.SetChecked(0, true);
    std::vector<std::string> lines = window.StateLines("123");
    EXPECT_EQ(lines, (std::vector<std::string>{"123", "2", "typed", "1"}));
    RequesterScriptWindow fresh =
        Window(Script("BUTTON\nTYPE CYCLE\nCAPTION a,b,c\nEND\nTEXT\nEND\nCHECK\nEND\n"));
    fresh.LoadState(lines, "999");
    EXPECT_EQ(fresh.CycleIndex(0), 0);
    fresh.LoadState(lines, "123");
    EXPECT_EQ(fresh.ButtonCaption(0), "c");
    EXPECT_EQ(fresh.Text(0), "typed");
    EXPECT_TRUE(fresh.Checked(0));
}

class RequesterRunTest : public ScriptTest {
protected:
    // Both example scripts are copied to C:\Tarvex, and a.txt and b.txt start selected.
    void SetUp() override {
        ScriptTest::SetUp();
        t.machine.WriteFile("C:\\Tarvex\\Archive.req", Shipped("Archive.req"));
        t.machine.WriteFile("C:\\Tarvex\\Listing.req", Shipped("Listing.req"));
        Show({"a.txt", "b.txt"});
        t.Select(0, {"a.txt", "b.txt"});
    }
};

TEST_F(RequesterRunTest, AButtonWhoseFirstLineNamesTheScriptRunsTheCommandText) {
    SetButton({"Archive.req", "echo second"}, InvisibleWindow);
    // A first line naming a .req file together with command code 78 makes ExecuteCommand open that
    // requester.
    Button().CommandCode = 78;
    // The queued steps type saved into field 1, move cycle 2 one step to the archive type whose
    // command begins tar czf, and press button 3 to finish.
    t.ui.QueueFill({FillAction::Kind::Text, 1, "saved"});
    t.ui.QueueFill({FillAction::Kind::Cycle, 2, ""});
    t.ui.QueueFill({FillAction::Kind::Press, 3, ""});
    ExecuteCommand(t.app, 78, 1);
    const std::vector<std::string>& script = t.app.window.OutputList;
    ASSERT_EQ(script.size(), 5u);
    EXPECT_EQ(script[3], Hosted("tar czf saved.tar.gz <A>/a.txt <A>/b.txt "));
    EXPECT_EQ(script[4], "echo second");
    // The requester's result is used only for this run; the button's own lines stay as they were.
    EXPECT_EQ(Button().Lines[0], "Archive.req");
    // The state file remembers the answers for the next opening.
    EXPECT_EQ(t.machine.ReadFile("C:\\Temp\\Archive.sta").substr(0, 2), "13");
    // The second run only presses button 3; the typed name and the archive type come back from the
    // state file, while the file list follows the new selection.
    t.ui.QueueFill({FillAction::Kind::Press, 3, ""});
    t.Select(0, {"a.txt"});
    ExecuteCommand(t.app, 78, 1);
    EXPECT_EQ(t.app.window.OutputList[3], Hosted("tar czf saved.tar.gz <A>/a.txt "));
}

TEST_F(RequesterRunTest, RequesterLinesAndTheSearchOrder) {
    // A script of the same name in the active lister's directory comes first.
    t.machine.WriteFile("D:\\A\\Listing.req",
                        Script("BUTTON\nID 1\nTYPE COMMAND\nFUNCTION echo a*!*echo b\nEND\n"));
    t.Read(0, "D:\\A");
    // The *!REQUESTER keyword is matched without regard to case.
    SetButton({"*!REQUESTER Listing.req", "*!requester Archive.req"}, InvisibleWindow);
    t.ui.QueueFill({FillAction::Kind::Press, 1, ""});
    t.ui.QueueFill({FillAction::Kind::Check, 1, "0"}); // no such check box: ignored
    t.ui.QueueFill({FillAction::Kind::Press, 3, ""});
    RunExternalCommand(t.app, 1);
    ASSERT_EQ(t.app.window.OutputList.size(), 5u);
    EXPECT_EQ(t.app.window.OutputList[3], "echo a\r\necho b");
    // With only a press, Archive.req gives its default command with the text field's default
    // backup.
    EXPECT_EQ(t.app.window.OutputList[4], "zip -r backup.zip ");

    // Cancel stops the run: nothing is written or started.
    for (const platform::FindData& found : platform::FindFiles("C:\\Temp\\TVX*.*"))
        platform::SetFileAttributes("C:\\Temp\\" + found.name, platform::Attr::Normal);
    SetButton({"echo before", "*!REQUESTER Archive.req", "echo after"}, InvisibleWindow);
    t.ui.QueueFill({FillAction::Kind::Cancel, 0, ""});
    // Cleared first, so the check below shows that the cancel set it.
    t.app.ScriptAbort = false;
    RunExternalCommand(t.app, 1);
    EXPECT_TRUE(t.app.ScriptAbort);
    EXPECT_TRUE(platform::FindFiles("C:\\Temp\\TVX*.bat").size() <= 1u);
}

TEST_F(RequesterRunTest, WrongHeaderAndMissingScripts) {
    t.machine.WriteFile("C:\\Tarvex\\Bad.req", "NOT A REQUESTER\nBUTTON\n");
    // A script with the wrong header yields an empty result plus a message quoting its first line;
    // a script that cannot be found yields an empty result and no message.
    EXPECT_EQ(RequesterForLine(t.app, "Bad.req"), "");
    ASSERT_FALSE(t.ui.Messages().empty());
    EXPECT_EQ(t.ui.Messages().back().text, "Error reading requester : NOT A REQUESTER");
    size_t shown = t.ui.Messages().size();
    EXPECT_EQ(RequesterForLine(t.app, "Nowhere.req"), "");
    EXPECT_EQ(t.ui.Messages().size(), shown);
    // A full path is returned as it is, and a bare name is looked up in C:\Tarvex.
    EXPECT_EQ(FindRequesterScript(t.app, "C:\\Tarvex\\Archive.req"), "C:\\Tarvex\\Archive.req");
    EXPECT_EQ(FindRequesterScript(t.app, "Archive.req"), "C:\\Tarvex\\Archive.req");
}

} // namespace
} // namespace tarvex::test
