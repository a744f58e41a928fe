/*
 * Gives the other side a copy of the active side's listing and display state.
 */
#include "lister/SideCopy.h"

#include "lister/BufferRing.h"
#include "lister/Display.h"

namespace tarvex {

void CopySide(App& app) {
    Side& active = app.Active();
    if (active.InArchiveFlag)
        return;
    int otherIndex = 1 - app.ActiveSide;
    Side& other = app.Other();
    if (!other.InArchiveFlag) {
        // StoreListing runs while SideSwitch is set to the other side, so it is the other side's
        // listing that gets stored. An archive listing is never stored.
        SideSwitch on(app, otherIndex);
        StoreListing(app);
    }
    // The Listing part is copied whole and the rest field by field. InArchiveFlag is false on the
    // active side here, and StatusStale is cleared.
    static_cast<Listing&>(other) = static_cast<const Listing&>(active);
    other.Stored = active.Stored; // a store of the copy may share the same entries
    other.PathText = active.CurrentPath;
    other.PathMode = PathFieldMode::Browse;
    other.SelectedCount = active.SelectedCount;
    other.SelectedBytes = active.SelectedBytes;
    other.StatusText = active.StatusText;
    other.VerticalScroll = active.VerticalScroll;
    other.DriveType = active.DriveType;
    other.DiskSize = active.DiskSize;
    other.DiskFree = active.DiskFree;
    other.SortGrouping = active.SortGrouping;
    other.SortMethod = active.SortMethod;
    other.InArchiveFlag = false;
    other.StatusStale = false;
    // The cursor frame is shown only with KEYLINETOCLICK and a non-empty copy.
    other.CursorFrame = app.options.On(Opt::KEYLINETOCLICK) && !other.IsEmpty;
    app.ui.Changed(ViewPart::PathField, otherIndex);
    RedisplaySide(app, otherIndex);
}

} // namespace tarvex
