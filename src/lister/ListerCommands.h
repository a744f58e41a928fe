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
// Shows only the entries matching the words of `text` ("!word" excludes).
void ApplyFilter(App& app, const std::string& text);
void FilterCommand(App& app, int buttonIndex);
void GotoDir(App& app, int buttonIndex);
void DisplayDirInOtherWindow(App& app);
void Batchselect(App& app, int buttonIndex);

} // namespace tarvex
