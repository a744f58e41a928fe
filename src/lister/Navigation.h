#pragma once
// Moving between directories: opening entries, the parent and root steps.
#include <string>

#include "core/App.h"

namespace tarvex {

// The open step shared by double-click, Enter and the gestures, for row `row` of the
// active side (entry TopIndex + row) with the current ClickAction. A directory opens
// here; a file, or any gesture, leaves its file-type action to the command layer
// (FileTypeState::RequestedGesture).
void OpenEntry(App& app, int row);
// The parent step of the active side.
void GoParent(App& app);
// The parent of a path: "C:\A\B" -> "C:\A", "C:\A" -> "C:\", "C:\" -> "C:\".
std::string ParentPath(const std::string& path);
// The parent button of a side: that side takes the step, the active side stays.
void ParentButton(App& app, int side);
// LabelParent of a side (and "*!Parent"): that side becomes active and takes the step.
void LabelParentClicked(App& app, int side);
// The root button of a side (and "*!Root").
void RootButton(App& app, int side);

} // namespace tarvex
