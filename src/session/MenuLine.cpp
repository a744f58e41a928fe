/*
 * Holds the table of nine captions and actions behind the row of small buttons. PressMenuLine
 * checks the index, refuses presses while output is shown, a command runs or the hidden game runs,
 * and then calls the action. Every action returns false except Quit, which returns true when
 * QuitFromMenu answers Close, and only then does the program end.
 */
#include "session/MenuLine.h"

#include <array>

#include "lister/DriveList.h"
#include "lister/DriveListWindow.h"
#include "lister/ListerCommands.h"
#include "lister/ReRead.h"
#include "lister/SortOrderDialog.h"
#include "session/MainMenu.h"
#include "session/Shutdown.h"

namespace tarvex {

namespace {

struct MenuLine {
    std::string_view caption;
    bool (*action)(App& app);
};

bool Menu(App& app) {
    OpenMainMenu(app);
    return false;
}

bool Big(App& app) {
    app.ui.ResizeWindow(WindowResize::FullHeight);
    return false;
}

bool Small(App& app) {
    app.ui.ResizeWindow(WindowResize::SmallHeight);
    return false;
}

bool Redraw(App& app) {
    app.ui.Changed(ViewPart::Layout, -1);
    return false;
}

bool SortOrder(App& app) {
    RunSortOrder(app);
    return false;
}

bool Refresh(App& app) {
    // The drive list is refreshed first, then the active lister and then the other one are
    // re-read.
    RefreshDriveList(app);
    ReReadActive(app);
    ReReadOther(app);
    return false;
}

bool ReselectLine(App& app) {
    Reselect(app);
    return false;
}

bool Drives(App& app) {
    OpenDriveListWindow(app, app.ActiveSide);
    return false;
}

bool Quit(App& app) {
    return QuitFromMenu(app) == CloseAnswer::Close;
}

// The position in this table is the button index: 0 is "Menu" and 8 is "&Quit".
constexpr std::array<MenuLine, kMenuLineCount> kMenuLines = {{
    {"Menu", Menu},
    {"Big", Big},
    {"Small", Small},
    {"Redraw", Redraw},
    {"Sort-Order", SortOrder},
    {"Refresh", Refresh},
    {"Reselect", ReselectLine},
    {"Drives", Drives},
    {"&Quit", Quit},
}};

} // namespace

std::string_view MenuLineCaption(int index) {
    // An index out of range gives an empty caption.
    return index >= 0 && index < kMenuLineCount ? kMenuLines[static_cast<size_t>(index)].caption
                                                : std::string_view();
}

bool PressMenuLine(App& app, int index) {
    if (index < 0 || index >= kMenuLineCount)
        return false;
    // A refused press returns false, so it never ends the program.
    if (app.window.OutputVisible || app.CommandRunning || app.commands.HiddenGameRunning)
        return false;
    return kMenuLines[static_cast<size_t>(index)].action(app);
}

} // namespace tarvex
