#pragma once
// The viewer and editor commands, a new text file, and the typed command line.
#include <string>

#include "core/App.h"

namespace tarvex {

// Runs program slot `slot` on the first selected entry of the source lister (which is
// deselected). An empty slot falls back to the user's own programs.
void RunViewer(App& app, int slot);

// "*!NewFile": asks for a name and starts the editor on it.
void NewFile(App& app);

// "*!EnterCommandline": asks for a command line and runs it in a console script.
void EnterCommandLine(App& app);

} // namespace tarvex
