#pragma once
#include "core/App.h"

namespace tarvex {

enum class CloseRequest {
    ByUser,    // the window's close box or system menu, the quit line
    ByProgram, // the system shutting down or the program ending itself
};

enum class CloseAnswer { Close, StayOpen };

// The main window is about to close: asks whether to save the configuration (unless
// EXITATONCE is on or the close did not come from the person).
CloseAnswer QueryUnload(App& app, CloseRequest request);

// The quit line of the menu: refused with a message while an operation runs.
CloseAnswer QuitFromMenu(App& app);

} // namespace tarvex
