#pragma once
// "*!Filter": the active side shows only the entries that match a list of words.
#include <string>

#include "core/App.h"

namespace tarvex {

// Shows only the entries matching the words of `text` ("!word" excludes); the listing
// kept aside comes back first when the side is already filtered.
void ApplyFilter(App& app, const std::string& text);
// Reading a directory, showing a buffer and changing the sort order end a filtered
// state: the unfiltered listing kept aside is dropped.
void EndFilteredState(Side& side);

} // namespace tarvex
