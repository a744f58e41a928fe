#pragma once
// The one application-wide state, owned by the main window, and the ports it talks
// through.
#include <array>
#include <string>
#include <vector>

#include "core/ArchiveRequesterState.h"
#include "core/Buttons.h"
#include "core/Clock.h"
#include "core/CommandState.h"
#include "core/FileTypeState.h"
#include "core/FileTypes.h"
#include "core/MainWindowState.h"
#include "core/NavigationState.h"
#include "core/OperationState.h"
#include "core/Options.h"
#include "core/PathList.h"
#include "core/RequesterState.h"
#include "core/ScriptState.h"
#include "core/Settings.h"
#include "core/Side.h"
#include "core/Texts.h"
#include "core/Ui.h"

namespace tarvex {

class App {
public:
    App(Ui& ui, Clock& clock);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Ui& ui;
    Clock& clock;

    int ActiveSide = 1;
    std::array<Side, 2> Sides;

    Options options;
    Settings settings;
    Texts texts;
    PathList pathList;
    FileTypeTable fileTypes;
    FileTypeState fileTypeRun;
    MainWindowState window;
    ButtonBank buttons;
    CommandState commands;
    NavigationState nav;
    ArchiveRequesterState archiveRequester;
    RequesterState requester;
    OperationState operation;
    ScriptState scripts;

    bool CommandRunning = false;
    bool AutoNotificationState = false; // the live state the status timer polls
    bool ScriptAbort = false;           // Shift+Escape and cancelled requesters
    bool LanguageError = false;         // the last language file had a wrong header
    double LastKeyTime = 0;

    Side& Active() { return Sides[ActiveSide]; }
    Side& Other() { return Sides[1 - ActiveSide]; }
    const std::string& Text(int n) const { return texts.Ui(n); }
};

// Switches ActiveSide to `side` for the lifetime of the object.
class SideSwitch {
public:
    SideSwitch(App& app, int side) : app_(app), saved_(app.ActiveSide) { app.ActiveSide = side; }
    ~SideSwitch() { app_.ActiveSide = saved_; }
    SideSwitch(const SideSwitch&) = delete;
    SideSwitch& operator=(const SideSwitch&) = delete;

private:
    App& app_;
    int saved_;
};

} // namespace tarvex
