#pragma once
// Language files as the running program uses them.
#include <string>

#include "core/App.h"

namespace tarvex {

// Loads a language file over the current texts; a wrong header restores the defaults.
// Sets LanguageError and, after a good load, refreshes the main window's texts.
void LoadLanguage(App& app, const std::string& path);
// Loads LanguageFile when it differs from the file loaded last (the main menu closed).
void LoadLanguageIfChanged(App& app);
// "*!LoadLanguageFile": the first selected entry of the active lister.
void LoadLanguageFromSelection(App& app);

} // namespace tarvex
