/*
 * Loads ConfigFile into the App. It resets the geometry texts, forgets file type lookups, re-reads
 * the drives and parses the file's text. It then applies the geometry, splits the user path labels
 * and loads the language. The current directory is set to the program folder before the read and
 * again before the language loads.
 */
#include "session/ConfigurationLoad.h"

#include <algorithm>

#include "commands/ButtonBankLogic.h"
#include "config/AppLanguage.h"
#include "config/ConfigFile.h"
#include "config/ConfigTables.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/DriveList.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ProgramHome.h"

namespace tarvex {

namespace {

// The drives are read again; the user-defined paths stay until the file replaces them.
void RefreshDrivesKeepingUserPaths(App& app) {
    PathList& list = app.pathList;
    // DriveCount is clamped to the range 0 to Count() so that the iterator stays in range; with
    // DriveCount 3 and Count 5, two user paths are kept and put back after the freshly read
    // drives.
    size_t drives = static_cast<size_t>(std::clamp(list.DriveCount, 0, list.Count()));
    std::vector<PathEntry> userPaths(list.Entries.begin() + static_cast<long>(drives),
                                     list.Entries.end());
    ReadDrives(app);
    for (PathEntry& entry : userPaths)
        list.Entries.push_back(std::move(entry));
}

void ApplyGeometry(App& app) {
    app.window.Height = LeadingNumber(app.window.HeightText);
    app.window.Width = LeadingNumber(app.window.WidthText);
    app.ui.Changed(ViewPart::Geometry, -1);
    SetSliderMain(app);
}

} // namespace

void LoadConfiguration(App& app, MissingConfig missing) {
    std::string programFolder = platform::ProgramFolder();
    platform::SetCurrentDirectory(programFolder);
    // These texts hold unless the file sets them, and ApplyGeometry's LeadingNumber turns them
    // into 5000.
    app.window.HeightText = " 5000";
    app.window.WidthText = " 5000";
    ForgetFileTypeLookups(app);
    RefreshDrivesKeepingUserPaths(app);
    std::optional<std::string> contents = platform::ReadWholeFile(app.settings.ConfigFile);
    // The quiet default applies only when the read failed, the caller asked for the shipped file
    // and ConfigFile does not exist, so an existing but unreadable file is still reported.
    bool quietDefault = !contents && missing == MissingConfig::StartFromShipped &&
                        !platform::PathExists(app.settings.ConfigFile);
    if (quietDefault)
        contents = platform::ReadShippedFile("Tarvex.cfg");
    // Text 41 is shown when parsing fails, or when nothing was read outside the quiet default; a
    // quiet default whose shipped file cannot be read shows nothing and keeps the state.
    if (contents ? !ReadConfigurationText(app, std::move(*contents)) : !quietDefault)
        ShowMessage(app, app.Text(41));
    ApplyGeometry(app);
    SplitUserPathLabels(app);
    // Set again so that a relative LanguageFile is read from the program folder.
    platform::SetCurrentDirectory(programFolder);
    LoadLanguage(app, app.settings.LanguageFile);
    app.settings.LoadedLanguageFile = app.settings.LanguageFile;
}

} // namespace tarvex
