#pragma once
// The small buttons beside each lister.
#include "core/App.h"

namespace tarvex {

enum class ListerButton { ReRead, PreviousBuffer, NextBuffer, ClearBuffers, SortOrder, SideCopy };

// Runs a side's button; does nothing while the output list is shown or a command runs.
void PressListerButton(App& app, int side, ListerButton button);

} // namespace tarvex
