#pragma once
// "*!Tree": the active side shows its directory and every directory below it.
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

void BuildTree(App& app);
// The indent form of a relative path: "A" -> "-A", "A\B\C" -> " + +-C".
std::string IndentForm(std::string_view relative);
// The line of the tree entry for `relative` (empty: the directory `current` itself), at
// least 85 characters wide; a deep path is not cut.
std::string TreeLine(std::string_view current, std::string_view relative);

} // namespace tarvex
