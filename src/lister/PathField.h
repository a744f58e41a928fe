#pragma once
// A side's path field: browse mode (keys act on the listing) and edit mode (typed path).
#include <string>

#include "core/App.h"

namespace tarvex {

// A click in the field: the side becomes active, the field takes typed text.
void PathFieldClicked(App& app, int side);
// Enter in edit mode (without Shift): reads the typed directory.
void PathFieldEnter(App& app, int side, const std::string& typed);
// The field lost the focus; a changed text acts as Enter.
void PathFieldLeft(App& app, int side, const std::string& typed);
// The directory a typed text stands for, by the field's rules.
std::string TypedDirectory(const App& app, std::string text);

} // namespace tarvex
