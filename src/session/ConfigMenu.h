#pragma once
// The main menu's configuration entries and the save on quitting.
#include "core/App.h"

namespace tarvex {

// "Re-Load Configuration": asks for the file. True when a re-load was requested (it
// runs when the menu has closed, see ReloadConfiguration).
bool AskConfigurationToReload(App& app);
// The re-load sequence after the menu closed.
void ReloadConfiguration(App& app);
// "Save Configuration": asks for the file, checks the destination, writes it and
// re-reads the listers showing its folder. False when nothing was written.
bool SaveConfigurationFromMenu(App& app);

} // namespace tarvex
