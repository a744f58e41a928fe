#pragma once
// The work list of a file operation: the chosen entries of a lister, then everything
// below the chosen directories, each with its destination. Engines run over it.
#include <string_view>

#include "core/App.h"
#include "core/OperationEntry.h"

namespace tarvex {

struct BuiltOperationList {
    OperationList Entries; // empty when nothing was selected
    double TreeBytes = 0;  // bytes of every file in the list
    bool Aborted = false;  // ScriptAbort stopped the adding; the operation is cancelled
};

// The selected entries of side `sourceSide` in buffer order (TopLevel, ListerRow = their
// row), then the walk of every chosen directory (TopLevel false). Destinations lie below
// `destinationDir` as the sources lie below the side's directory. Symbolic links are
// entries of their own (a file entry of size 0) and are never descended into.
BuiltOperationList BuildOperationList(App& app, int sourceSide, std::string_view destinationDir);

// The walk of one directory: its files and subdirectories (size -1) in the order the
// system returns them, then each subdirectory in turn. Entries get the destination
// below `destinationRoot` that their source has below `sourceRoot`, and `listerRow`.
// Returns the byte count of the files found.
double AppendDirectoryContents(App& app, std::string_view directory, std::string_view sourceRoot,
                               std::string_view destinationRoot, int listerRow,
                               OperationList& list);

// `path` lies inside `directory` or below it (drive form, case ignored).
bool LiesBelow(std::string_view path, std::string_view directory);

// Destination of `source` below `destinationRoot`, as it lies below `sourceRoot`.
std::string DestinationFor(std::string_view source, std::string_view sourceRoot,
                           std::string_view destinationRoot);

} // namespace tarvex
