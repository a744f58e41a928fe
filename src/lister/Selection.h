#pragma once
// Selecting entries of the active side: all, none, toggle, by pattern words, missing.
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

void SelectAllEntries(App& app);
void SelectNoEntries(App& app);
void ToggleEntries(App& app);
// Applies every blank-separated word of `text`; words only add to the selection:
// ">N" files larger than N bytes, "<N" smaller, any other word a name pattern.
void SelectByPattern(App& app, std::string_view text);
// Selects the entries whose name the other side does not have.
void SelectMissing(App& app);

} // namespace tarvex
