#pragma once
// The lister commands that take an argument: from the command string, else the
// button's first line, else (for the filter) asked for.
#include "core/App.h"

namespace tarvex {

void FilterCommand(App& app, int buttonIndex);
void GotoDirCommand(App& app, int buttonIndex);
void BatchselectCommand(App& app, int buttonIndex);

} // namespace tarvex
