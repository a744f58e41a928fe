#include "lister/ChangeNotification.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/Display.h"
#include "lister/ReRead.h"

namespace tarvex {

namespace {

enum class Directory { Same, Changed };

// Re-arming the same directory keeps a watch that is still open: what it holds pending
// is a change not yet seen, and closing it would lose that change.
void Arm(Side& side, Directory directory) {
    if (!side.Watch)
        side.Watch = std::make_unique<platform::ChangeWatch>();
    if (directory == Directory::Same && side.Watch->IsOpen())
        return;
    side.Watch->Open(side.WatchedPath);
}

// A watch that could not be opened (the directory was gone) is tried again on every
// tick; the directory coming back is a change.
bool Signalled(Side& side) {
    if (side.Watch->IsOpen())
        return side.Watch->Signalled();
    return side.Watch->Open(side.WatchedPath);
}

} // namespace

void PollChangeNotifications(App& app) {
    if (app.Active().Reading || app.CommandRunning)
        return;
    for (int u = 0; u < 2; ++u) {
        Side& side = app.Sides[u];
        const bool samePath = side.Watch && EqualsNoCase(side.WatchedPath, side.CurrentPath);
        if (!samePath || side.RearmRequested) {
            side.WatchedPath = side.CurrentPath;
            Arm(side, samePath ? Directory::Same : Directory::Changed);
            side.Notified = false;
            side.RearmRequested = false;
            continue;
        }
        if (side.Notified)
            return;
        if (!Signalled(side))
            continue;
        side.Notified = true;
        if (!AnySelected(side)) {
            {
                SideSwitch on(app, u);
                ReReadActive(app);
            }
            FocusActivePathField(app);
        }
        Arm(side, Directory::Same);
    }
}

void CloseChangeNotifications(App& app) {
    for (Side& side : app.Sides) {
        if (side.Watch)
            side.Watch->Close();
    }
}

} // namespace tarvex
