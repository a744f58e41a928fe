/*
 * Dispatches a side's small lister buttons to their handlers, and ignores every press while the
 * output list is shown or a command runs.
 */
#include "lister/ListerButtons.h"

#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/ReRead.h"
#include "lister/SideCopy.h"
#include "lister/SortOrderDialog.h"

namespace tarvex {

void PressListerButton(App& app, int side, ListerButton button) {
    if (app.window.OutputVisible || app.CommandRunning)
        return;
    switch (button) {
    case ListerButton::ReRead:
        ReReadSide(app, side);
        break;
    case ListerButton::PreviousBuffer:
        PreviousBuffer(app, side);
        break;
    case ListerButton::NextBuffer:
        NextBuffer(app, side);
        break;
    case ListerButton::ClearBuffers:
        ClearBuffers(app);
        break;
    case ListerButton::SortOrder:
        // The sort order dialog works on the active side and takes no side argument, so the
        // pressed side is activated first; the other buttons either take the side directly or act
        // regardless of it.
        ActivateSide(app, side);
        RunSortOrder(app);
        break;
    case ListerButton::SideCopy:
        CopySide(app);
        break;
    }
}

} // namespace tarvex
