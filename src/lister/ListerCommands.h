#pragma once
// The internal commands that work on the active lister's listing.
#include <string>

#include "core/App.h"

namespace tarvex {

void ChangeSide(App& app);
void DirTop(App& app);
void DirBottom(App& app);
// Brings entry `entry` into view with the cursor frame on it.
void ShowEntry(App& app, int entry);
void FirstSelected(App& app);
void Reselect(App& app);
// Reads the directory a path or path-list label names, if it exists.
void GotoDirectory(App& app, const std::string& named);
void DisplayDirInOtherWindow(App& app);
// Selects the entries named by the lines of a text file (relative to the program's
// folder unless it has a drive).
void SelectListedNames(App& app, const std::string& named);

} // namespace tarvex
