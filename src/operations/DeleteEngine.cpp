/*
 * Deletes the entries of an operation window's list, last to first and one entry at a time,
 * skipping those that are cancelled, already marked or passed over. Directories that are not links
 * are removed directly, while files and links go through KillFile with the window, so its
 * read-only questions, error policy and secure overwrite apply.
 */
#include "operations/DeleteEngine.h"

#include "operations/KillFile.h"
#include "platform/Files.h"
#include "platform/Links.h"

namespace tarvex {

namespace {

void DeleteEntry(OperationWindow& window, OperationEntry& entry) {
    App& app = window.AppOf();
    window.ShowPaths(entry.Source, "");
    if (entry.Size == kDirectorySize && !platform::IsSymbolicLink(entry.Source)) {
        platform::RemoveDirectory(entry.Source); // a directory that stays is no error
        return;
    }
    // Status 8 marks a file the person kept; a file dropped through SkipCurrentFile keeps status
    // 0.
    if (KillFile(app, entry.Source, &window) == KillKept && !app.operation.SkipCurrentFile)
        entry.Status = 8;
}

} // namespace

void RunDeleteEngine(OperationWindow& window) {
    window.Run.SkipDisabled = true;
    for (size_t index = window.List.size(); index-- > 0;) {
        window.StartEntry(int(index));
        OperationEntry& entry = window.List[index];
        if (window.Run.CancelAll || entry.Status != 0 || entry.Size == kPassedOverSize) {
            if (entry.Status == 0)
                entry.Status = entry.Size == kPassedOverSize ? 6 : 1;
            continue;
        }
        DeleteEntry(window, entry);
        window.FinishEntry(entry);
    }
    window.Run.SkipDisabled = false;
}

} // namespace tarvex
