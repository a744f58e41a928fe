#pragma once
#include <string>

#include "core/App.h"

namespace tarvex {

enum class StartResult { Running, Ended };

// The start-up sequence. `commandLine` is the whole command line: empty, or the path of
// the configuration file to read.
StartResult StartUp(App& app, const std::string& commandLine);

// Step 3 on its own: a companion version below 24 ends the program with a message.
StartResult CheckLibraryVersion(App& app, int version);

// The program title: product name and version.
std::string ProgramTitle();

} // namespace tarvex
