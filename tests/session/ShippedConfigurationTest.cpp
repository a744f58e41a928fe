// The configuration Tarvex ships with, as the build wrote it from its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "commands/KeyDispatch.h"
#include "commands/Shortcuts.h"
#include "config/ConfigFile.h"
#include "lister/Keyboard.h"
#include "session/ConfigurationLoad.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

// Reads the shipped file byte for byte from the folder the build passes in TARVEX_SHIPPED_DIR;
// binary mode keeps any carriage returns for the round-trip comparison. A missing file leaves the
// stream failed and the result empty, which SetUp reports.
std::string ShippedText() {
    std::ifstream in(std::string(TARVEX_SHIPPED_DIR) + "/Tarvex.cfg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads `text` as the configuration file of `t`.
void Load(TestApp& t, const std::string& text) {
    // The file goes into the test machine's program folder and ConfigFile is pointed at it, so
    // LoadConfiguration reads it as a start would; any message the load raises lands in t.ui.
    t.machine.WriteFile("C:\\Tarvex\\Tarvex.cfg", text);
    t.app.settings.ConfigFile = "C:\\Tarvex\\Tarvex.cfg";
    LoadConfiguration(t.app);
}

// The first line where two files differ, for a short failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    if (at == a.size() && at == b.size())
        return "";
    // The search starts one byte before the difference, so a differing '\n' is not taken as the
    // start of its own line; at 0 the search is held to the first byte.
    size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    start = start == std::string::npos ? 0 : start + 1;
    // The line is cut at its first carriage return; both texts are equal up to start, so the same
    // start serves for b.
    return "line " + std::to_string(std::count(a.begin(), a.begin() + long(start), '\n') + 1) +
           ": \"" + a.substr(start, a.find('\r', start) - start) + "\" vs \"" +
           b.substr(start, b.find('\r', start) - start) + "\"";
}

// A state loaded from the shipped file as a first start would load it.
class ShippedConfigurationTest : public ::testing::Test {
protected:
    // A fatal failure here ends SetUp before Load, and gtest then does not run the test body.
    void SetUp() override {
        shipped = ShippedText();
        ASSERT_FALSE(shipped.empty()) << "no Tarvex.cfg in " << TARVEX_SHIPPED_DIR;
        Load(t, shipped);
    }

    // Searches only set 0, including its index 0, comparing the key's shortcut text through
    // ShortcutsEqual; buttons with no shortcut are skipped, the first match wins, and nullptr
    // means no button carries the key.
    const ButtonDef* ButtonFor(const KeyPress& key) const {
        std::string text = ShortcutText(key);
        for (const ButtonDef& button : t.app.buttons.Sets[0]) {
            if (!button.Shortcut.empty() && ShortcutsEqual(button.Shortcut, text))
                return &button;
        }
        return nullptr;
    }

    std::string shipped;
    TestApp t;
};

// Red is the low byte, green the next and blue the third; the per-thousand weights give 0 to 255.
// Example: 0xFFFFFF gives 1000 × 255 / 1000 = 255, pure red 0x0000FF gives 299 × 255 / 1000 = 76.
int Luminance(Rgb colour) {
    int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    return (299 * red + 587 * green + 114 * blue) / 1000;
}

// The first half checks that loading and writing back gives the shipped text; the second half
// loads the saved text into a fresh TestApp and requires the same text again, so a save followed
// by a load changes nothing.
TEST_F(ShippedConfigurationTest, LoadsWithoutAnErrorAndRoundTrips) {
    EXPECT_TRUE(t.ui.Messages().empty());
    // The reader puts the machine's temp folder in place of the shipped empty TempDir;
    // everything else comes back as it was written.
    std::string temp = t.app.settings.TempDir;
    t.app.settings.TempDir.clear();
    EXPECT_EQ(FirstDifference(ConfigurationText(t.app), shipped), "");

    // TempDir is put back so the saved text carries a non-empty folder, which the second load must
    // keep as written.
    t.app.settings.TempDir = temp;
    std::string saved = ConfigurationText(t.app);
    TestApp again;
    Load(again, saved);
    EXPECT_TRUE(again.ui.Messages().empty());
    EXPECT_EQ(FirstDifference(ConfigurationText(again.app), saved), "");
}

// Key::F1 + n is the key the case name calls F(n+1), and LetterA + 17 is R. Each key must find a
// button in set 0 with the command code listed beside it.
TEST_F(ShippedConfigurationTest, TheTwinPanelShortcuts) {
    struct Case {
        const char* name;
        KeyPress key;
        int command;
    } cases[] = {
        {"F3 view", {Key::F1 + 2, 0}, 11},
        {"F4 edit", {Key::F1 + 3, 0}, 12},
        {"F5 copy", {Key::F1 + 4, 0}, 6},
        {"F6 move", {Key::F1 + 5, 0}, 7},
        {"F7 make directory", {Key::F1 + 6, 0}, 3},
        {"F8 delete", {Key::F1 + 7, 0}, 8},
        {"Shift+F6 rename", {Key::F1 + 5, ShiftKey}, 5},
        {"Backspace parent", {Key::Backspace, 0}, 22},
        {"Ctrl+A select all", {Key::LetterA, CtrlKey}, 68},
        {"Ctrl+R re-read", {Key::LetterA + 17, CtrlKey}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonDef* button = ButtonFor(c.key);
        // An ASSERT returns from the test body, so a missing key stops the remaining cases.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->CommandCode, c.command);
    }
    EXPECT_EQ(t.app.buttons.ShortcutsEnabled, 1);
    // Backspace must reach its shortcut instead of clearing the type-ahead.
    EXPECT_EQ(t.app.options[Opt::FOLLOWKEYPRESS], 0);
}

// Three files are read into side 1 and keys go through KeyDown as a user's presses would; each
// press must report the key as handled. Ctrl+A selects every entry, Insert must then leave entry 0
// unselected, Ctrl+R re-reads so the file written afterwards makes four names, Backspace goes to
// D:\w, and Tab moves to side 0.
TEST_F(ShippedConfigurationTest, TheShortcutsOfTheListerWork) {
    for (const char* name : {"a.txt", "b.zip", "c.iso"})
        t.machine.WriteFile(std::string("D:\\w\\sub\\") + name, "x");
    // t.Read makes side 1 the active side, so the keys reach it and Tab has somewhere else to go.
    t.Read(1, "D:\\w\\sub");
    auto press = [&](int code, int modifiers = 0) { return KeyDown(t.app, {code, modifiers}); };
    EXPECT_TRUE(press(Key::LetterA, CtrlKey));
    // All of them, the one under the cursor too.
    for (const DirEntry& entry : t.app.Sides[1].Entries)
        EXPECT_TRUE(entry.Selected) << entry.Name;
    EXPECT_TRUE(press(Key::Insert));
    EXPECT_FALSE(t.app.Sides[1].Entries[0].Selected);
    t.machine.WriteFile("D:\\w\\sub\\d.txt", "x");
    EXPECT_TRUE(press(Key::LetterA + 17, CtrlKey)); // Ctrl+R
    EXPECT_EQ(t.Names(1).size(), 4u);
    EXPECT_TRUE(press(Key::Backspace));
    EXPECT_EQ(t.app.Sides[1].CurrentPath, "D:\\w");
    EXPECT_TRUE(press(Key::Tab));
    EXPECT_EQ(t.app.ActiveSide, 0);
}

// Checks the shown grid, ButtonRows × ButtonColumns buttons counted from index 1, in both sets.
// Every button needs a luminance gap of at least 120 between back and fore colour, for example
// white on black gives 255 and black on 0x808080 gives 128, both passing; only set 0 must have
// names and commands with a name.
TEST_F(ShippedConfigurationTest, EveryShownButtonIsReadableAndRunsACommand) {
    const ButtonBank& bank = t.app.buttons;
    // Keeps every index the loops reach within the buttons the bank counts.
    ASSERT_GE(bank.ButtonCount, bank.ButtonRows * bank.ButtonColumns);
    for (int set = 0; set < 2; ++set) {
        for (int i = 1; i <= bank.ButtonRows * bank.ButtonColumns; ++i) {
            const ButtonDef& button = bank.Sets[static_cast<size_t>(set)][static_cast<size_t>(i)];
            SCOPED_TRACE(std::to_string(set) + " " + std::to_string(i) + " " + button.Name);
            EXPECT_GE(std::abs(Luminance(button.BackColor) - Luminance(button.ForeColor)), 120);
            if (set == 0) {
                EXPECT_FALSE(button.Name.empty());
                // An ASSERT here keeps a code of 0 or less from being used as an index into
                // CommandNames.
                ASSERT_GT(button.CommandCode, 0);
                EXPECT_FALSE(
                    t.app.commands.CommandNames[static_cast<size_t>(button.CommandCode)].empty());
            }
        }
    }
}

// Each listed extension must occur exactly once among the file types, with the given first action;
// then the text type, the editor, the start directories and the window size are checked.
TEST_F(ShippedConfigurationTest, FileTypesStartDirectoriesAndWindow) {
    struct Case {
        const char* key;
        const char* action;
    } cases[] = {
        {".ZIP", "<Direct Archive>"}, {".JAR", "<Direct Archive>"}, {".RAR", "<Direct Archive>"},
        {".LZH", "<Direct Archive>"}, {".LHA", "<Direct Archive>"}, {".ARJ", "<Direct Archive>"},
        {".CAB", "<Direct Archive>"}, {".D64", "<Direct Archive>"}, {".ISO", "<ISO9660 Image>"},
        {".FCD", "<FCD1.0 Image>"},   {".TXT", "xdg-open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int found = 0;
        // Counting every match instead of stopping at the first catches a key defined twice.
        for (const FileTypeDef& type : t.app.fileTypes.Types) {
            if (type.Key == c.key) {
                ++found;
                EXPECT_EQ(type.Actions[0], c.action);
            }
        }
        EXPECT_EQ(found, 1);
    }
    // Text files go to the same program as the editor of F4, started directly.
    const FileTypeDef& text = t.app.fileTypes.Types[0];
    EXPECT_EQ(text.Actions[0], t.app.settings.ProgramPaths[AsciiEditor]);
    EXPECT_EQ(text.UseShell[0], 1);

    EXPECT_EQ(t.app.settings.StartupDirs[0], "~");
    EXPECT_EQ(t.app.settings.StartupDirs[1], "~");
    // Twips, 15 to a pixel: the window fits a 1280 x 800 screen with room for a panel.
    EXPECT_LE(t.app.window.Width, 1280 * 15);
    EXPECT_LE(t.app.window.Height, 760 * 15);
    EXPECT_GE(t.app.window.Height, 600 * 15);
}

} // namespace
} // namespace tarvex::test
