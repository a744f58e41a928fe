/*
 * Tracks which of the two sides is active and marks the view parts that depend on it as changed.
 * ActivateSide moves the status text, cursor frame and copy caption to the new side.
 * FocusActivePathField first closes an output list showing buffers, then re-runs ActivateSide and
 * asks for focus.
 */
#include "lister/Activation.h"

namespace tarvex {

Rgb PathFieldColor(const App& app, int side) {
    // Entry colour 9 marks the active side's path field and colour 8 the other's.
    return app.settings.EntryColors[side == app.ActiveSide ? 9 : 8];
}

void ActivateSide(App& app, int side) {
    app.ActiveSide = side;
    Side& active = app.Active();
    Side& other = app.Other();
    app.window.StatusLine = active.StatusText;
    other.CursorFrame = false;
    // The other side never keeps a frame; the active one gets it only with KEYLINETOCLICK on and a
    // non-empty listing.
    active.CursorFrame = app.options.On(Opt::KEYLINETOCLICK) && !active.IsEmpty;
    // The caption is '>' while side 0 is active and '<' while side 1 is.
    app.window.SideCopyCaption.assign(1, side == 0 ? '>' : '<');
    // Both path fields and both row sets are marked, because the colour and cursor frame change on
    // both sides.
    app.ui.Changed(ViewPart::PathField, 0);
    app.ui.Changed(ViewPart::PathField, 1);
    app.ui.Changed(ViewPart::StatusLine, -1);
    app.ui.Changed(ViewPart::Rows, 0);
    app.ui.Changed(ViewPart::Rows, 1);
    app.ui.Changed(ViewPart::SideButtons, -1);
}

void FocusActivePathField(App& app) {
    if (app.window.OutputVisible && app.window.OutputShowsBuffers) {
        app.window.OutputVisible = false;
        app.window.OutputShowsBuffers = false;
        app.ui.Changed(ViewPart::OutputList, -1);
    }
    app.Active().PathMode = PathFieldMode::Browse;
    // Reactivating the same side re-applies status text, cursor frame and redraw marks after the
    // mode change.
    ActivateSide(app, app.ActiveSide);
    app.ui.Changed(ViewPart::Focus, app.ActiveSide);
}

} // namespace tarvex
