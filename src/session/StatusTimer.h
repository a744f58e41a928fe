#pragma once
#include <string>

#include "core/App.h"

namespace tarvex {

constexpr int kStatusTimerMilliseconds = 2500;

// Enables the status timer unless TIMERDISABLED is on, and shows the program title.
void ApplyTimerSetting(App& app);
// Timer, lister font and colours: what start-up and the closing main menu re-apply.
void ApplyWindowSettings(App& app);
// One tick: memory figures in the caption, then the change notifications.
void StatusTimerTick(App& app);
// SwapFileDir from the environment variable "winbootdir" and its system.ini.
std::string FindSwapFileDir();

} // namespace tarvex
