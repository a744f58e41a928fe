#pragma once
// Re-reading listings: on request, after operations, and keeping both sides in step.
#include <string_view>

#include "core/App.h"
#include "core/OperationEntry.h"

namespace tarvex {

void ReReadActive(App& app);
void ReReadOther(App& app);
// The per-side re-read button: makes its side active and re-reads it.
void ReReadSide(App& app, int side);
// With REREADIFSAME: the other side follows the active one when it shows the same path.
void ApplyReReadIfSame(App& app);
// Re-reads each side whose CurrentPath holds `path` directly.
void CheckAndReRead(App& app, std::string_view path);
// Drops from the active side the entries a move or delete removed (status 0 in `done`).
void UpdateAfterRemoval(App& app, const OperationList& done);

} // namespace tarvex
