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
void GotoDir(App& app, int buttonIndex);
void DisplayDirInOtherWindow(App& app);
void Batchselect(App& app, int buttonIndex);

} // namespace tarvex
