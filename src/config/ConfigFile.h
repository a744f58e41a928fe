#pragma once
// The configuration file: everything the user can set, one value per line in a fixed
// order. Three versions are read; version 3 is written.
#include <string>

#include "core/App.h"

namespace tarvex {

// Writes the state to ConfigFile (version 3). A failure shows interface text 42 and
// leaves any earlier file untouched.
bool SaveConfiguration(App& app);

// The file as SaveConfiguration writes it.
std::string ConfigurationText(App& app);
// Reads configuration contents into the application state (records only): false when the header is
// wrong or the contents end early (everything read so far is kept).
bool ReadConfigurationText(App& app, std::string contents);

} // namespace tarvex
