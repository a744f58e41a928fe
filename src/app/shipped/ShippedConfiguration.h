#pragma once
// The configuration Tarvex ships with: what a new user starts from.
#include "core/App.h"

namespace tarvex {

// Puts the shipped settings, buttons and file types into a state that holds the built-in
// defaults (command table, empty button sets, default colours).
void ApplyShippedConfiguration(App& app);

} // namespace tarvex
