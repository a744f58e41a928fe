/*
 * Loads language files into app.texts and keeps the settings' LanguageFile and LoadedLanguageFile
 * in step. Because of that pairing, a file is read again only when the chosen name differs from
 * the one loaded last.
 */
#include "config/AppLanguage.h"

#include "config/LanguageFile.h"
#include "lister/Display.h"
#include "platform/Paths.h"

namespace tarvex {

void LoadLanguage(App& app, const std::string& path) {
    // LoadLanguageFile reports either Loaded or WrongHeader, so any outcome other than a wrong
    // header clears LanguageError. A missing file gives an empty header and counts as wrong.
    app.LanguageError = LoadLanguageFile(app.texts, path) == LanguageLoad::WrongHeader;
    app.ui.Changed(ViewPart::Texts, -1);
}

void LoadLanguageIfChanged(App& app) {
    if (app.settings.LanguageFile == app.settings.LoadedLanguageFile)
        return;
    LoadLanguage(app, app.settings.LanguageFile);
    app.settings.LoadedLanguageFile = app.settings.LanguageFile;
}

void LoadLanguageFromSelection(App& app) {
    const Side& side = app.Active();
    int first = FirstSelectedIndex(side);
    if (first < 0)
        return;
    std::string path = platform::JoinPath(side.CurrentPath, EntryName(app, app.ActiveSide, first));
    LoadLanguage(app, path);
    // Only a good load becomes the setting. After a wrong header the default texts are shown, but
    // LanguageFile keeps naming the earlier file.
    if (!app.LanguageError) {
        app.settings.LanguageFile = path;
        app.settings.LoadedLanguageFile = path;
    }
}

} // namespace tarvex
