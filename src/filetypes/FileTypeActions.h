#pragma once
// The actions of file types: what a gesture on an entry starts, and "*!WinStandard".
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "filetypes/FileTypeLookup.h"

namespace tarvex {

// The special actions the file type editor offers before the command names.
const std::vector<std::string>& SpecialFileTypeActions();

// The first part of a gesture's action on the clicked entry (CommandState::ClickedEntry)
// of the active side: finds its type and remembers it as the matched one. None when no
// type applies (inside an archive the entry is then deselected) or when the action
// cannot run inside an archive (interface text 73 is shown).
std::optional<std::string> MatchFileTypeAction(App& app, int gesture, ArchiveTypeTest test);

// The matched type's action for everything but internal commands (command 666): the
// special actions and program starts. The matched type is forgotten afterwards.
void RunMatchedFileType(App& app);

// Forgets the matched type (after every action).
void ForgetMatchedFileType(App& app);

// "*!WinStandard": opens the argument, the first selected entry or the source folder
// through the "Open" association, or starts it directly with the button's "VB calls".
void WinStandard(App& app, int buttonIndex);

} // namespace tarvex
