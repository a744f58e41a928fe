/*
 * Runs the action a file type defines for a gesture on the clicked entry. An action starting with
 * "*!" runs as a command string with only the clicked entry selected, and the earlier selection
 * comes back if the lister still shows the same place; any other action goes through
 * ExecuteCommand as the file-type command. The matched type is forgotten after either kind.
 */
#include "commands/FileTypeRun.h"

#include "archives/ArchiveSignature.h"

#include <algorithm>

#include "commands/Executor.h"
#include "filetypes/FileTypeActions.h"
#include "lister/Display.h"

namespace tarvex {

namespace {

void SelectOnly(App& app, int index) {
    Side& side = app.Active();
    // An empty side is left untouched.
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i)
        side.Entries[static_cast<size_t>(i)].Selected = i == index;
    side.StatusStale = true;
}

void SelectNames(App& app, int sideIndex, const std::vector<std::string>& names) {
    Side& side = app.Sides[sideIndex];
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const std::string& name = EntryName(app, sideIndex, i);
        side.Entries[static_cast<size_t>(i)].Selected =
            std::find(names.begin(), names.end(), name) != names.end();
    }
    side.StatusStale = true;
    RedisplaySide(app, sideIndex);
}

// An internal command runs on the clicked entry alone; the selection comes back while the
// lister still shows the same directory.
void RunAsCommand(App& app, const std::string& action) {
    int sideIndex = app.ActiveSide;
    const Side& side = app.Sides[sideIndex];
    std::vector<std::string> saved = SelectedNames(app);
    std::string path = side.CurrentPath;
    bool inArchive = side.InArchiveFlag;
    SelectOnly(app, app.commands.ClickedEntry);
    RunCommandString(app, action);
    // `side` is a reference, so this compares the side's state after the command with the copies
    // taken before it.
    if (side.CurrentPath == path && side.InArchiveFlag == inArchive)
        SelectNames(app, sideIndex, saved);
}

} // namespace

void RunFileTypeAction(App& app, int gesture) {
    std::optional<std::string> action = MatchFileTypeAction(app, gesture, testArchive);
    if (!action)
        return;
    if (action->starts_with("*!"))
        RunAsCommand(app, *action);
    else
        ExecuteCommand(app, kFileTypeCommand, 0);
    ForgetMatchedFileType(app);
}

void RunRequestedFileTypeAction(App& app) {
    int gesture = app.fileTypeRun.RequestedGesture;
    if (gesture == kNoFileTypeRequest)
        return;
    // Cleared before running, so a new request made during the action is not wiped out.
    app.fileTypeRun.RequestedGesture = kNoFileTypeRequest;
    RunFileTypeAction(app, gesture);
}

} // namespace tarvex
