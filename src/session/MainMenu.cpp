/*
 * Implements the main menu dialog and what opening and closing it does. Choose acts on an entry at
 * once or only sets flags (closed, reload, layout changed). AfterMainMenu reads those flags once
 * the dialog has returned. OpenMainMenu runs the steps in order: suspend notification, show the
 * menu, then re-apply settings. While the menu is open the live notification state is parked in
 * the AUTONOTIFICATION option, and it is read back from that option afterwards.
 */
#include "session/MainMenu.h"

#include "config/AppLanguage.h"
#include "lister/Display.h"
#include "session/ConfigMenu.h"
#include "session/OptionsDialog.h"
#include "session/StatusTimer.h"

namespace tarvex {

std::string MainMenu::Caption() const {
    return app_.Text(115);
}

// The editor entries are available only when the front end has their window; all the others always
// are.
std::vector<MenuItem> MainMenu::Items() const {
    return {
        {MenuEntry::StandardAdjustments, app_.Text(118), true},
        {MenuEntry::Buttons, app_.Text(119), app_.ui.HasWindow(UiWindow::ButtonEditor)},
        {MenuEntry::Filetypes, app_.Text(120), app_.ui.HasWindow(UiWindow::FileTypeEditor)},
        {MenuEntry::ReloadConfiguration, app_.Text(123), true},
        {MenuEntry::SaveConfiguration, app_.Text(124), true},
        {MenuEntry::About, app_.Text(116), true},
        {MenuEntry::Exit, app_.Text(125), true},
    };
}

void MainMenu::Choose(MenuEntry entry) {
    switch (entry) {
    case MenuEntry::StandardAdjustments: {
        OptionsDialog dialog(app_);
        app_.ui.ShowDialog(dialog);
        // The layout is marked changed only when Leave() reports true.
        if (dialog.Leave())
            layoutChanged_ = true;
        break;
    }
    case MenuEntry::Buttons:
        app_.ui.ShowWindow(UiWindow::ButtonEditor);
        break;
    case MenuEntry::Filetypes:
        app_.ui.ShowWindow(UiWindow::FileTypeEditor);
        break;
    case MenuEntry::ReloadConfiguration:
        // Cancelling the file request keeps the menu open and requests nothing.
        if (AskConfigurationToReload(app_)) {
            reload_ = true;
            closed_ = true;
        }
        break;
    case MenuEntry::SaveConfiguration:
        // The result is ignored and the menu stays open.
        SaveConfigurationFromMenu(app_);
        break;
    case MenuEntry::About:
        app_.ui.ShowWindow(UiWindow::About);
        break;
    case MenuEntry::Exit:
        closed_ = true;
        break;
    }
}

void SuspendNotification(App& app) {
    // The option takes the live state, so the options dialog can change it, and notification stays
    // off until AfterMainMenu reads the option back.
    app.options[Opt::AUTONOTIFICATION] = app.AutoNotificationState ? 1 : 0;
    app.AutoNotificationState = false;
}

void AfterMainMenu(App& app, const MainMenu& menu) {
    app.ui.Changed(ViewPart::Buttons, -1);
    if (menu.ReloadRequested())
        ReloadConfiguration(app);
    if (menu.LayoutChanged())
        app.ui.Changed(ViewPart::Layout, -1);
    app.AutoNotificationState = app.options.On(Opt::AUTONOTIFICATION);
    ApplyWindowSettings(app);
    LoadLanguageIfChanged(app);
    // Both sides lose their horizontal offset and scroll position before they are redisplayed.
    for (int side = 0; side < 2; ++side) {
        Side& s = app.Sides[side];
        s.HorizontalOffset = 0;
        s.HorizontalScroll.Value = 0;
        RedisplaySide(app, side);
    }
}

void OpenMainMenu(App& app) {
    // In these states nothing happens, not even the suspension.
    if (app.window.OutputVisible || app.CommandRunning)
        return;
    SuspendNotification(app);
    MainMenu menu(app);
    app.ui.ShowDialog(menu);
    AfterMainMenu(app, menu);
}

} // namespace tarvex
