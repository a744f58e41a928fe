#pragma once
// The files "Recursive Dirs" hands to the file placeholders.
#include <string>
#include <vector>

#include "core/App.h"

namespace tarvex {

// The files of the operation list of the active side's selection (the selected files,
// then every file below the selected directories), as drive-form paths in list order.
std::vector<std::string> RecursiveFiles(App& app);

} // namespace tarvex
