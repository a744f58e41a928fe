/*
 * Builds and maintains the drive list in app.pathList, which holds the drive roots first and the
 * user-defined paths after them. ReadDrives replaces the list with the drive map's roots and their
 * labels and records DriveCount as the boundary between the two groups. RefreshDriveList rereads
 * the drives and then appends the saved user paths again. AddPathToDriveList appends the active
 * side's path and holds the list to kMaxPathListEntries.
 */
#include "lister/DriveList.h"

#include "core/Messages.h"
#include "core/TextUtil.h"
#include "platform/Drives.h"

namespace tarvex {

void ReadDrives(App& app) {
    PathList& list = app.pathList;
    list.Entries.clear();
    for (const platform::Drive& drive : platform::CurrentDriveMap().All()) {
        PathEntry entry;
        entry.Path = std::string(1, drive.letter) + ":\\";
        // Drives A and B get no name, so their lines show only the path.
        if (drive.letter != 'A' && drive.letter != 'B')
            entry.Name = GetDriveName(app, entry.Path);
        list.Entries.push_back(entry);
    }
    // Taken after the loop, so every entry counted here is a drive root.
    list.DriveCount = list.Count();
}

std::string GetDriveName(const App&, std::string_view path) {
    if (path.empty())
        return "";
    // Only the first character of the path is used; "D:\dir" and "D" both find drive D.
    const platform::Drive* drive = platform::CurrentDriveMap().Find(path[0]);
    if (drive == nullptr)
        return "";
    return "[" + drive->label + "]";
}

bool IsDriveRoot(std::string_view path) {
    return path.size() == 3 && path[1] == ':' && path[2] == '\\';
}

void AddPathToDriveList(App& app) {
    PathList& list = app.pathList;
    // At the limit the list is cut to one short of it before the push, so it ends exactly full: 90
    // entries become 89 and then 90 again.
    if (list.Count() >= kMaxPathListEntries) {
        list.Entries.resize(kMaxPathListEntries - 1);
        ShowMessage(app, app.Text(461));
    }
    list.Entries.push_back(PathEntry{app.Active().CurrentPath, ""});
}

void RefreshDriveList(App& app) {
    // Copied before ReadDrives clears the entries.
    std::vector<PathEntry> userPaths(app.pathList.Entries.begin(), app.pathList.Entries.end());
    ReadDrives(app);
    for (const PathEntry& entry : userPaths) {
        // Drive roots are skipped because ReadDrives has just added them again.
        if (entry.Path.empty() || IsDriveRoot(entry.Path))
            continue;
        if (app.pathList.Count() >= kMaxPathListEntries)
            break;
        app.pathList.Entries.push_back(entry);
    }
}

} // namespace tarvex
