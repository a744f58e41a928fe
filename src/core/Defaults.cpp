/*
 * Puts an App into its built-in starting state: interface texts, command names, buttons, file
 * types, entry colours and window background.
 */
#include "core/Defaults.h"

#include "core/App.h"
#include "core/CommandNames.h"

namespace tarvex {

void SetDefaults(App& app) {
    SetDefaultTexts(app.texts);
    SetCommandNames(app.commands);
    // The buttons are given the texts set two lines above, so the texts must be in place before
    // this call.
    SetDefaultButtons(app.buttons, app.texts);
    app.fileTypes = DefaultFileTypes();
    app.settings.EntryColors = DefaultEntryColors();
    app.settings.WindowBackColor = RGB(200, 200, 200);
}

} // namespace tarvex
