/*
 * Builds the shared state: defaults first, then one empty directory entry for each side.
 */
#include "core/App.h"

#include "core/Defaults.h"

namespace tarvex {

App::App(Ui& port, Clock& timeSource) : ui(port), clock(timeSource) {
    SetDefaults(*this);
    for (Side& side : Sides)
        side.Entries.assign(1, DirEntry{});
}

} // namespace tarvex
