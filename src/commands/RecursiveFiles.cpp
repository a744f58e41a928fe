/*
 * Collects the source paths of the operation list built from the active side toward the other
 * side's folder, in list order.
 */
#include "commands/RecursiveFiles.h"

#include "operations/OperationList.h"

namespace tarvex {

std::vector<std::string> RecursiveFiles(App& app) {
    BuiltOperationList built =
        BuildOperationList(app, app.ActiveSide, app.Sides[1 - app.ActiveSide].CurrentPath);
    std::vector<std::string> files;
    for (const OperationEntry& entry : built.Entries) {
        // Only entries with a size of zero or more are kept.
        if (entry.Size >= 0)
            files.push_back(entry.Source);
    }
    return files;
}

} // namespace tarvex
