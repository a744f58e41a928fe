#include "lister/ChangeNotification.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/Display.h"
#include "lister/ReRead.h"

namespace tarvex {

namespace {

void Arm(Side& side) {
    if (!side.Watch)
        side.Watch = std::make_unique<platform::ChangeWatch>();
    side.Watch->Close();
    side.Watch->Open(side.WatchedPath);
}

} // namespace

void PollChangeNotifications(App& app) {
    if (app.Active().Reading || app.CommandRunning)
        return;
    for (int u = 0; u < 2; ++u) {
        Side& side = app.Sides[u];
        if (!EqualsNoCase(side.WatchedPath, side.CurrentPath) || side.RearmRequested ||
            !side.Watch) {
            side.WatchedPath = side.CurrentPath;
            Arm(side);
            side.Notified = false;
            side.RearmRequested = false;
            continue;
        }
        if (side.Notified)
            return;
        if (!side.Watch->Signalled())
            continue;
        side.Notified = true;
        if (!AnySelected(side)) {
            {
                SideSwitch on(app, u);
                ReReadActive(app);
            }
            FocusActivePathField(app);
        }
        Arm(side);
    }
}

void CloseChangeNotifications(App& app) {
    for (Side& side : app.Sides) {
        if (side.Watch)
            side.Watch->Close();
    }
}

} // namespace tarvex
