/*
 * Handles the main menu's two configuration entries. Both ask for a file through AskConfigFile and
 * store the choice in settings.ConfigFile. Re-load only records the request, because
 * ReloadConfiguration runs after the menu has closed. Save checks the destination, writes the file
 * and re-reads the listers that show its folder.
 */
#include "session/ConfigMenu.h"

#include "config/AppLanguage.h"
#include "config/ConfigFile.h"
#include "core/FixedTexts.h"
#include "lister/ReRead.h"
#include "operations/DestinationCheck.h"
#include "session/ConfigurationLoad.h"

namespace tarvex {

namespace {

std::optional<std::string> AskConfigFile(App& app, int title, bool mustExist) {
    FileRequest request;
    request.Title = app.Text(title);
    request.Filter = std::string(fixed::kConfigFilter);
    request.ProposedFile = app.settings.ConfigFile;
    request.MustExist = mustExist;
    return app.ui.FileRequester(request);
}

} // namespace

bool AskConfigurationToReload(App& app) {
    // Re-load asks for a file that must exist; save accepts a new name.
    std::optional<std::string> chosen = AskConfigFile(app, 45, true);
    if (!chosen)
        return false;
    app.settings.ConfigFile = *chosen;
    return true;
}

void ReloadConfiguration(App& app) {
    LoadConfiguration(app);
    app.ui.Changed(ViewPart::Buttons, -1);
    app.ui.Changed(ViewPart::Layout, -1);
    if (app.options.On(Opt::SAVEWINDOWPOSITION))
        app.ui.Changed(ViewPart::SavedPosition, -1);
    LoadLanguageIfChanged(app);
}

bool SaveConfigurationFromMenu(App& app) {
    std::optional<std::string> chosen = AskConfigFile(app, 46, false);
    if (!chosen)
        return false;
    app.settings.ConfigFile = *chosen;
    // A refused check returns false, but ConfigFile keeps the name that was chosen.
    DestinationVerdict verdict =
        CheckDestination(app, app.settings.ConfigFile, "", OnSameAsSource::Proceed);
    if (!verdict.proceed)
        return false;
    app.settings.ConfigFile = verdict.destination;
    bool written = SaveConfiguration(app);
    // The re-read runs whether or not the write succeeded; the return value still reports only the
    // write.
    CheckAndReRead(app, app.settings.ConfigFile);
    return written;
}

} // namespace tarvex
