#pragma once
// The main menu window (FormMenue) and what opening and closing it does.
#include "core/Dialog.h"
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

enum class MenuEntry {
    StandardAdjustments,
    Buttons,
    Filetypes,
    ReloadConfiguration,
    SaveConfiguration,
    About,
    Exit,
};

struct MenuItem {
    MenuEntry entry;
    std::string caption;
    bool available; // the window behind the entry exists in this build
};

class MainMenu : public Dialog {
public:
    DialogKind Kind() const override { return DialogKind::MainMenu; }
    explicit MainMenu(App& app) : app_(app) {}
    App& AppOf() const { return app_; }

    std::string Caption() const;
    std::vector<MenuItem> Items() const;
    // The person chose an entry. Entries that open windows ask the front end through
    // the port; the menu closes after Re-Load and Exit.
    void Choose(MenuEntry entry);
    bool Closed() const { return closed_; }
    bool ReloadRequested() const { return reload_; }
    bool LayoutChanged() const { return layoutChanged_; }
    void NoteLayoutChanged() { layoutChanged_ = true; }
    void Close() { closed_ = true; }

private:
    App& app_;
    bool closed_ = false;
    bool reload_ = false;
    bool layoutChanged_ = false;
};

// The menu button: does nothing while the output list is shown or a command runs.
void OpenMainMenu(App& app);
// Suspends the automatic change notification while the menu is open.
void SuspendNotification(App& app);
// What closing the menu re-applies: banks, re-load, layout, notification, timer, font,
// colours, language, and both listers redisplayed.
void AfterMainMenu(App& app, const MainMenu& menu);

} // namespace tarvex
