#pragma once
// Rename (one name, or a pattern with one "*") and make directory.
#include <string>

#include "core/App.h"

namespace tarvex {

void RenameCommand(App& app);
// `name` from the command's argument; empty asks with requester mode 1.
void MakeDirectoryCommand(App& app, const std::string& name);

} // namespace tarvex
