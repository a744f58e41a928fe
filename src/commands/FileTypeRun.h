#pragma once
// Running the file-type action of a gesture: internal commands with the clicked entry as
// the only selection, everything else as command 666.
#include "core/App.h"

namespace tarvex {

// Runs the action of the clicked entry (CommandState::ClickedEntry) of the active side
// for `gesture` (0 double-click, 1..4 the other gestures).
void RunFileTypeAction(App& app, int gesture);

// Runs the action the lister's open step asked for, if it asked. The front ends call it
// after handing mouse, key and drop events to the lister.
void RunRequestedFileTypeAction(App& app);

} // namespace tarvex
