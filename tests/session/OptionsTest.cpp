/*
 * Tests SetOption, which turns "KEY=value" text into app options and settings. It also tests the
 * options dialog's check boxes, how leaving the dialog stores and clamps the typed values, and how
 * the main menu parks automatic notification. SuspendNotification switches notification off while
 * the menu is open. AfterMainMenu then switches it back on only when the option still asks for it,
 * since the options dialog may have changed the option in the meantime.
 */
#include <gtest/gtest.h>

#include "core/SetOption.h"
#include "session/MainMenu.h"
#include "session/OptionsDialog.h"
#include "support/TestApp.h"

namespace tarvex::test {
namespace {

TEST(SetOptionTest, KeysValuesAndWords) {
    TestApp t;
    App& app = t.app;
    // Keys ignore case and spaces, so "Follow Key Press" reaches FOLLOWKEYPRESS. The cases run in
    // order on one app, so an input that left EXITATONCE unchanged would show up: "yes" gives 0
    // after an earlier 1. "0.5" gives 0 and "1.5" gives 1.
    struct Case {
        const char* text;
        Opt option;
        int value;
    } cases[] = {
        {"FOLLOWKEYPRESS=0", Opt::FOLLOWKEYPRESS, 0},
        {"Follow Key Press = 1", Opt::FOLLOWKEYPRESS, 1},
        {"EXITATONCE=5", Opt::EXITATONCE, 1},
        {"EXITATONCE=-3", Opt::EXITATONCE, 0},
        {"EXITATONCE=1", Opt::EXITATONCE, 1},
        {"EXITATONCE=yes", Opt::EXITATONCE, 0},
        {"exitatonce=0.5", Opt::EXITATONCE, 0},
        {"EXITATONCE=1.5", Opt::EXITATONCE, 1},
        {"EXITATONCE=99999", Opt::EXITATONCE, 0},
        {"AUTONOTIFICATION=1", Opt::AUTONOTIFICATION, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetOption(app, c.text);
        EXPECT_EQ(app.options[c.option], c.value);
    }
    // Setting the AUTONOTIFICATION option does not by itself switch AutoNotificationState on.
    EXPECT_FALSE(app.AutoNotificationState);

    app.options[Opt::TIMERDISABLED] = 0;
    // Neither a key without '=' nor an unknown key changes any option.
    SetOption(app, "TIMERDISABLED");
    SetOption(app, "NOSUCHKEY=1");
    EXPECT_EQ(app.options[Opt::TIMERDISABLED], 0);

    // SORT takes words, and "date" and "AGE" both give method 2. SORTORDER "filesfirst" gives
    // grouping 2.
    SetOption(app, "SORT=date");
    EXPECT_EQ(app.Active().SortMethod, 2);
    SetOption(app, "SORT=AGE");
    EXPECT_EQ(app.Active().SortMethod, 2);
    SetOption(app, "SORTORDER=filesfirst");
    EXPECT_EQ(app.Active().SortGrouping, 2);
    SetOption(app, "ARCHIVEPATHRAR=c:\\tools\\rar.exe");
    // Archive program paths are stored in upper case.
    EXPECT_EQ(app.settings.ProgramPaths[RarProgram], "C:\\TOOLS\\RAR.EXE");
    SetOption(app, "ARCHIVEWAIT=1");
    EXPECT_TRUE(app.archiveRequester.Wait);
    // The view spans all 19 bytes, including the NUL and the junk after it. The key before the NUL
    // is still recognised, and Force is set.
    SetOption(app, std::string_view("ARCHIVEFORCE\0junk=1", 19));
    EXPECT_TRUE(app.archiveRequester.Force);
}

TEST(OptionsDialogTest, CheckBoxNumbersAndCaptions) {
    TestApp t;
    OptionsDialog dialog(t.app);
    std::vector<OptionCheckBox> boxes = dialog.CheckBoxes();
    // There is one box per option, and box numbers start at 1: index 16 carries number 17, and the
    // last box is 28.
    ASSERT_EQ(boxes.size(), static_cast<size_t>(kOptionCount));
    EXPECT_EQ(boxes[0].caption, "Cursor follows click");
    EXPECT_EQ(boxes[16].number, 17);
    EXPECT_EQ(boxes[16].caption, "Stick at position on Reread");
    EXPECT_EQ(boxes[22].caption, "Handle dropped files directly");
    EXPECT_EQ(boxes[23].caption, "Auto Notification");
    EXPECT_EQ(boxes.back().number, 28);
    EXPECT_EQ(dialog.TabNames().front(), "Languagefile");
}

TEST(OptionsDialogTest, LeavingStoresAndClamps) {
    TestApp t;
    OptionsDialog dialog(t.app);
    dialog.Checked[static_cast<size_t>(Opt::REREADALWAYS)] = true;
    // 262145 is one over the cap and is stored as 262144. The other values are in range and are
    // stored as typed. A ticked box is stored as 1.
    dialog.CopyChunkSizeText = "262145";
    dialog.NameWidthText = "40";
    dialog.BufferCountText = "12";
    t.Answer(Choice::Ok);
    EXPECT_TRUE(dialog.Leave());
    EXPECT_EQ(t.app.options[Opt::REREADALWAYS], 1);
    EXPECT_EQ(t.app.settings.CopyChunkSize, 262144);
    EXPECT_EQ(t.app.settings.NameWidth, 40);
    EXPECT_EQ(t.app.settings.BufferCount, 12);

    OptionsDialog again(t.app);
    again.LanguageFile = "";
    t.Answer(Choice::Ok, "C:\\Tarvex\\Deutsch.tlf", true);
    // The queued answer is what the file request returns. That request is titled "Select Language
    // File" and requires an existing file.
    again.ChooseLanguageFile();
    EXPECT_EQ(again.LanguageFile, "C:\\Tarvex\\Deutsch.tlf");
    EXPECT_EQ(t.ui.FileRequests().back().Title, "Select Language File");
    EXPECT_TRUE(t.ui.FileRequests().back().MustExist);
}

TEST(MainMenuTest, NotificationIsParkedWhileTheMenuIsOpen) {
    TestApp t;
    t.app.AutoNotificationState = true;
    // Suspending clears the state but leaves the option at 1.
    SuspendNotification(t.app);
    EXPECT_FALSE(t.app.AutoNotificationState);
    EXPECT_EQ(t.app.options[Opt::AUTONOTIFICATION], 1);
    t.app.options[Opt::AUTONOTIFICATION] = 0; // changed in the options dialog
    MainMenu menu(t.app);
    menu.Choose(MenuEntry::Exit);
    EXPECT_TRUE(menu.Closed());
    AfterMainMenu(t.app, menu);
    // The option was cleared while the menu was open, so notification stays off. Once the option
    // is 1 again, the same call switches it on.
    EXPECT_FALSE(t.app.AutoNotificationState);

    t.app.options[Opt::AUTONOTIFICATION] = 1;
    AfterMainMenu(t.app, menu);
    EXPECT_TRUE(t.app.AutoNotificationState);
}

} // namespace
} // namespace tarvex::test
