/*
 * Runs the program's start-up in a fixed order. It changes to the program folder and sets the
 * title, then checks the companion library version and only afterwards initialises the archiver
 * libraries. Next it sets start values and defaults, picks the configuration file, reads the
 * drives, creates the buffer rings and loads the configuration. Finally it applies the window
 * settings and reads both sides' start directories. A library that is too old ends start-up before
 * anything else is set up.
 */
#include "session/Startup.h"

#include "config/ConfigFile.h"
#include "core/Defaults.h"
#include "core/FixedTexts.h"
#include "core/Library.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"
#include "platform/Paths.h"
#include "session/ConfigurationLoad.h"
#include "session/StatusTimer.h"

namespace tarvex {

namespace {

constexpr int kRequiredLibraryVersion = 24;

void ChangeToProgramFolder() {
    std::string folder = platform::ProgramFolder();
    // substr(0, 2) takes the drive prefix, e.g. "C:" from "C:\Tarvex". The first call moves to
    // that drive's root and the second enters the folder itself.
    platform::SetCurrentDirectory(folder.substr(0, 2) + "\\");
    platform::SetCurrentDirectory(folder);
}

void SetStartValues(App& app) {
    app.settings.SwapFileDir = FindSwapFileDir();
    app.settings.TempDir = platform::TempFolder();
    app.window.Caption = app.settings.ProgramTitle;
    app.Sides[0].CurrentPath = platform::CurrentDirectory();
    app.Sides[1].CurrentPath = "e:\\";
    app.LastKeyTime = app.clock.SecondsSinceMidnight();
    // Both sides start empty, at buffer position 0 with cursor and top on row 0, outside any
    // archive. They sort by name with directories first and watch the program folder.
    for (Side& side : app.Sides) {
        side.BufferPointer = 0;
        side.CursorRow = 0;
        side.TopIndex = 0;
        side.LastIndex = 0;
        side.IsEmpty = true;
        side.InArchiveFlag = false;
        side.WatchedPath = platform::ProgramFolder();
        side.SortMethod = SortByName;
        side.SortGrouping = DirsFirst;
    }
}

std::string ConfigFileFor(const std::string& commandLine) {
    // A non-empty command line is taken as the configuration path as it stands; otherwise the path
    // is Tarvex.cfg in the program folder.
    if (!commandLine.empty())
        return commandLine;
    return platform::JoinPath(platform::ProgramFolder(), "Tarvex.cfg");
}

void ShowStartDirectories(App& app) {
    for (int side = 0; side < 2; ++side) {
        ActivateSide(app, side);
        ReadDirectory(app, app.Sides[side].CurrentPath);
    }
    // Side 1 is activated again after both reads, so it ends up as the active side.
    ActivateSide(app, 1);
}

} // namespace

std::string ProgramTitle() {
    return std::string("Tarvex ") + TARVEX_VERSION;
}

StartResult CheckLibraryVersion(App& app, int version) {
    // Version 24 or above passes. A version of 23 shows the message with the installed version and
    // closes the main window. It also sets EXITATONCE, so QueryUnload closes without the save
    // question.
    if (version >= kRequiredLibraryVersion)
        return StartResult::Running;
    ShowMessage(app, std::string(fixed::kLibraryTooOld) + "\r" +
                         std::string(fixed::kVersionInstalled) + Str(version));
    app.options[Opt::EXITATONCE] = 1;
    app.ui.CloseMainWindow();
    return StartResult::Ended;
}

StartResult StartUp(App& app, const std::string& commandLine) {
    ChangeToProgramFolder();
    app.settings.ProgramTitle = ProgramTitle();
    app.settings.ArchiverLibraryStatus = "AAAAAA";
    // The version check comes before InitArchiverDLLs, so a library that is too old is never
    // initialised.
    if (CheckLibraryVersion(app, DLLVersion()) == StartResult::Ended)
        return StartResult::Ended;
    InitArchiverDLLs(app.settings.ArchiverLibraryStatus);
    SetStartValues(app);
    SetDefaults(app);
    app.settings.ConfigFile = ConfigFileFor(commandLine);
    ReadDrives(app);
    // Buffer rings exist before LoadConfiguration and ApplyWindowSettings run.
    CreateBufferRings(app);
    // A first start (no configuration of its own yet) begins from the shipped default; a
    // file named on the command line must be there.
    LoadConfiguration(app, commandLine.empty() ? MissingConfig::StartFromShipped
                                               : MissingConfig::Report);
    ApplyWindowSettings(app);
    app.ui.Changed(ViewPart::Buttons, -1);
    ShowStartDirectories(app);
    app.ui.Changed(ViewPart::Layout, -1);
    if (app.options.On(Opt::SAVEWINDOWPOSITION))
        app.ui.Changed(ViewPart::SavedPosition, -1);
    return StartResult::Running;
}

} // namespace tarvex
