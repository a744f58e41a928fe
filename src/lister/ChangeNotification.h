#pragma once
#include "core/App.h"

namespace tarvex {

// One poll of both sides' change notifications (called by the status timer while
// automatic notification is on). A side whose directory changed is re-read unless it
// has selected entries.
void PollChangeNotifications(App& app);
// Closes both sides' notification handles (shutdown).
void CloseChangeNotifications(App& app);

} // namespace tarvex
