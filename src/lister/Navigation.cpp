/*
 * Moves the active side between directories. OpenEntry handles a row: it opens the row's
 * directory, or passes a file or a gesture to the command layer through ClickedEntry and
 * RequestedGesture. ParentPath and GoParent take the step up. The button and label handlers route
 * the parent and root steps of a given side. Before a directory is left, StoreListing keeps the
 * current listing; then CurrentPath changes and ReadDirectory or ShowDirectory loads the new one.
 */
#include "lister/Navigation.h"

#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/DriveListWindow.h"
#include "lister/ReRead.h"
#include "platform/Paths.h"

namespace tarvex {

void OpenEntry(App& app, int row) {
    Side& side = app.Active();
    int e = side.TopIndex + row;
    int action = app.nav.ClickAction;
    // A gesture (action at least 1) may act on an index past LastIndex as long as it is still
    // inside Entries.
    if (side.IsEmpty || (e > side.LastIndex && action < 1) || e < 0 ||
        e >= static_cast<int>(side.Entries.size()))
        return;
    if (app.options.On(Opt::KEYLINETOCLICK)) {
        side.CursorRow = std::min(row, side.LastIndex);
        side.CursorFrame = true;
    }
    DirEntry& entry = side.Entries[static_cast<size_t>(e)];
    // The opened entry is deselected and redisplayed before anything else happens.
    entry.Selected = false;
    side.StatusStale = true;
    RedisplayActive(app);
    if (!entry.IsDir || action >= 1) {
        // The file-type action belongs to the command layer, which runs it after the event.
        app.commands.ClickedEntry = e;
        app.fileTypeRun.RequestedGesture = action;
    } else {
        std::string path = platform::JoinPath(side.CurrentPath, EntryName(app, entry));
        // If the directory no longer exists, the listing and path stay as they are.
        if (DirectoryExists(app, path)) {
            StoreListing(app);
            side.CurrentPath = path;
            ReadDirectory(app, path);
        }
    }
    // Cleared so that a later Shift range does not start from an entry of the old listing.
    side.Anchor = -1;
}

std::string ParentPath(const std::string& path) {
    // The string is scanned from the end. A backslash at index 3 or later cuts the path there
    // ("C:\A\B" cuts at 4); the root backslash at 2 is passed over until the colon, which gives
    // the drive root. A path with neither is returned unchanged.
    for (size_t k = path.size(); k-- > 0;) {
        if (path[k] == ':')
            return path.substr(0, 2) + "\\";
        if (path[k] == '\\' && k + 1 >= 4)
            return path.substr(0, k);
    }
    return path;
}

void GoParent(App& app) {
    Side& side = app.Active();
    StoreListing(app);
    // The pointer moves back one, wrapping from 0 to BufferCount.
    side.BufferPointer =
        side.BufferPointer - 1 < 0 ? app.settings.BufferCount : side.BufferPointer - 1;
    std::string parent = ParentPath(side.CurrentPath);
    // At a root the parent equals the path, so the drive list opens instead when the option is
    // set.
    if (parent != side.CurrentPath) {
        side.CurrentPath = parent;
        ShowDirectory(app);
    } else if (app.options.On(Opt::PARENTFROMROOTSHOWSDRIVES)) {
        OpenDriveListWindow(app, app.ActiveSide);
    }
}

void ParentButton(App& app, int sideIndex) {
    if (app.CommandRunning || app.window.OutputVisible)
        return;
    app.Sides[sideIndex].StatusStale = true;
    {
        SideSwitch on(app, sideIndex);
        GoParent(app);
    }
    FocusActivePathField(app);
}

void LabelParentClicked(App& app, int sideIndex) {
    app.Sides[sideIndex].StatusStale = true;
    ActivateSide(app, sideIndex);
    // Inside an archive, the label only activates the side and does not step up.
    if (!app.Active().InArchiveFlag)
        GoParent(app);
    FocusActivePathField(app);
}

void RootButton(App& app, int sideIndex) {
    ActivateSide(app, sideIndex);
    Side& side = app.Active();
    if (side.CurrentPath.empty())
        return;
    // The first character is kept as the drive letter; "D:\x\y" becomes "D:\".
    side.CurrentPath = side.CurrentPath.substr(0, 1) + ":\\";
    ReadDirectory(app, side.CurrentPath);
    ApplyReReadIfSame(app);
}

} // namespace tarvex
