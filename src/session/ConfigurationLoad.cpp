#include "session/ConfigurationLoad.h"

#include "commands/ButtonBankLogic.h"
#include "config/AppLanguage.h"
#include "config/ConfigFile.h"
#include "config/ConfigTables.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/DriveList.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

void ForgetFileTypeLookups(App& app) {
    for (Side& side : app.Sides) {
        for (DirEntry& entry : side.Entries)
            entry.TypeIndex = kTypeNotLookedUp;
    }
}

void ApplyGeometry(App& app) {
    app.window.Height = LeadingNumber(app.window.HeightText);
    app.window.Width = LeadingNumber(app.window.WidthText);
    app.ui.Changed(ViewPart::Geometry, -1);
    SetSliderMain(app);
}

} // namespace

void LoadConfiguration(App& app) {
    std::string programFolder = platform::ProgramFolder();
    platform::SetCurrentDirectory(programFolder);
    app.window.HeightText = " 5000";
    app.window.WidthText = " 5000";
    ForgetFileTypeLookups(app);
    ReadDrives(app);
    if (!ReadConfigurationFile(app))
        ShowMessage(app, app.Text(41));
    ApplyGeometry(app);
    SplitUserPathLabels(app);
    platform::SetCurrentDirectory(programFolder);
    LoadLanguage(app, app.settings.LanguageFile);
    app.settings.LoadedLanguageFile = app.settings.LanguageFile;
}

} // namespace tarvex
