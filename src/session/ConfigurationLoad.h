#pragma once
// Loading the configuration at start-up and on re-load: the file's records, then what
// follows from them (window geometry, the bank's slider, user paths, the language).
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

} // namespace tarvex
