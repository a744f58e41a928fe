#pragma once
// Running an operation: the free-space check, the operation window with its engine,
// and the result list afterwards.
#include <string>

#include "core/App.h"

namespace tarvex {

// Before a copy-type operation: true when `bytes` in `lastIndex` + 1 entries fit on the
// drive of `destinationDir`, or the person chose to copy anyway.
bool CheckFreeSpace(App& app, const std::string& destinationDir, double bytes, int lastIndex);

// Runs app.operation.OperationName over app.operation.OperationList in the operation
// window. False when another operation is running ("Process running. Try later").
bool ShowCopyForm(App& app);

// What the main window does after the run besides the result list.
enum class AfterRun {
    ReReadDestination, // re-read the other side only
    ReselectFailed,    // ... and select again the chosen entries that failed
    RemoveMoved,       // ... and drop the moved entries from the source side
    ReReadSource,      // re-read the source side only
    RemoveDeleted,     // drop the deleted entries from the source side
};

// The result list of the last run: its lines in the output list, "View results ?",
// then the re-reading `after` asks for. True when any entry failed.
bool ShowResults(App& app, AfterRun after);

// "Save output list": every line of the output list to `path`, or to the file chosen in
// the file requester ("ListOut.txt" proposed) when `path` is empty.
void SaveOutputList(App& app, const std::string& path);

} // namespace tarvex
