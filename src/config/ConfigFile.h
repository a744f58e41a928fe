#pragma once
// The configuration file: everything the user can set, one value per line in a fixed
// order. Three versions are read; version 3 is written.
#include <string>

#include "core/App.h"

namespace tarvex {

// What loading does when ConfigFile does not exist.
enum class MissingConfig {
    Report,           // interface text 41, the state keeps its values
    StartFromShipped, // the shipped default configuration (or the state as it is), quietly
};

// Reads ConfigFile into the application state, then places the window, sorts out the
// user-defined paths and loads the language file. Problems show interface text 41.
void LoadConfiguration(App& app, MissingConfig missing = MissingConfig::Report);
// Writes the state to ConfigFile (version 3). A failure shows interface text 42 and
// leaves any earlier file untouched.
bool SaveConfiguration(App& app);

// The file as SaveConfiguration writes it.
std::string ConfigurationText(App& app);
// The reading part of LoadConfiguration on given contents: false when the header is
// wrong or the contents end early (everything read so far is kept).
bool ReadConfigurationText(App& app, std::string contents);

} // namespace tarvex
