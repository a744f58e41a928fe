#pragma once
// The drive list: drive roots with their names, then the user-defined paths.
#include <string>
#include <string_view>

#include "core/App.h"

namespace tarvex {

// Replaces PathList by the drive roots the system reports, in its order.
void ReadDrives(App& app);
// "[label]" for the drive of the path's first letter; "" when that letter is no drive.
std::string GetDriveName(const App& app, std::string_view path);
// "*!PathToDrivelist": appends the active side's CurrentPath (the list holds at most 90).
void AddPathToDriveList(App& app);
// "*!RefreshDriveDir" (drive part): drives read again, user-defined paths kept.
void RefreshDriveList(App& app);
// Whether `path` has the form of a drive root: one character, ':', '\'.
bool IsDriveRoot(std::string_view path);

} // namespace tarvex
