#pragma once
// External commands: a button's command lines (CommandCode 255) expanded into console
// script pieces, with "*!" lines run by the program between the pieces.
#include "core/App.h"

namespace tarvex {

// Runs the lines of the button `buttonIndex` of the current mouse set.
void RunExternalCommand(App& app, int buttonIndex);

} // namespace tarvex
