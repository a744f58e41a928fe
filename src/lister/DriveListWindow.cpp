/*
 * A dialog listing one line per PathList entry, followed by a final line for the buffers. Choose
 * and Cancel both mark the window closed and record when it closed. Choose either shows the
 * buffers or stores the current listing and reads the chosen path. OpenDriveListWindow can reread
 * the drives first, and it calls Cancel whenever the dialog ends without a choice.
 */
#include "lister/DriveListWindow.h"

#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/DriveList.h"

namespace tarvex {

DriveListWindow::DriveListWindow(App& app, int side) : app_(app), side_(side) {}

std::string DriveListWindow::Caption() const {
    return app_.Text(401);
}

std::vector<std::string> DriveListWindow::Lines() const {
    std::vector<std::string> lines;
    for (const PathEntry& entry : app_.pathList.Entries)
        lines.push_back(entry.Name.empty() ? entry.Path : entry.Path + "  " + entry.Name);
    // This extra line has the index entries.size(), which Choose treats as the request to show the
    // buffers.
    lines.push_back(app_.Text(82));
    return lines;
}

void DriveListWindow::Choose(int index) {
    closed_ = true;
    app_.nav.LastOpenTime = app_.clock.SecondsSinceMidnight();
    app_.nav.DriveListClosedTime = app_.nav.LastOpenTime;
    const auto& entries = app_.pathList.Entries;
    SideSwitch on(app_, side_);
    // The buffers line, one past the last entry.
    if (index == static_cast<int>(entries.size())) {
        ShowBuffers(app_);
        return;
    }
    if (index < 0 || index > static_cast<int>(entries.size()))
        return;
    std::string path = entries[static_cast<size_t>(index)].Path;
    // The current listing is stored even when the chosen path turns out not to exist; in that case
    // the side keeps its path and listing.
    StoreListing(app_);
    if (DirectoryExists(app_, path)) {
        app_.Active().CurrentPath = path;
        ReadDirectory(app_, path);
    }
}

void DriveListWindow::Cancel() {
    closed_ = true;
    app_.nav.DriveListClosedTime = app_.clock.SecondsSinceMidnight();
}

void OpenDriveListWindow(App& app, int side) {
    if (app.options.On(Opt::REREADDRIVENAMES))
        RefreshDriveList(app);
    DriveListWindow window(app, side);
    app.ui.ShowDialog(window);
    // A dialog dismissed without a choice still records DriveListClosedTime through Cancel.
    if (!window.Closed())
        window.Cancel();
}

} // namespace tarvex
