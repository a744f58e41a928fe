#pragma once
// Files and folders dropped onto a lister from other programs.
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

// `items` are drive-form paths, in the order dropped; `shift`: Shift was held.
void FilesDropped(App& app, int side, const std::vector<std::string>& items, bool shift);

} // namespace tarvex
