#pragma once
// Each side's ring of directory buffers: listings seen recently come back without a disk
// read. A side has BufferCount + 1 slots.
#include "core/App.h"

namespace tarvex {

// Creates both rings empty for the current BufferCount, pointers at 0.
void CreateBufferRings(App& app);
// Saves the active side's listing into slot BufferPointer and advances the pointer.
void StoreListing(App& app);
// Makes slot `slot` the active side's listing. False when refused (nothing changes).
bool ShowBuffer(App& app, int slot);
void NextBuffer(App& app, int side);
void PreviousBuffer(App& app, int side);
// Shows the active side's CurrentPath from the ring when a slot holds it, else reads it.
void ShowDirectory(App& app);
// Empties every slot of both sides.
void ClearBuffers(App& app);
// Lists the active side's slots in the output list.
void ShowBuffers(App& app);
// A click on line `line` of the output list while it shows buffers.
void BufferListClicked(App& app, int line);
// Any click on the output list: it counts as an open (for the click guard), and while
// the list shows buffers it chooses one.
void OutputListClicked(App& app, int line);
// The options dialog's "Buffers" field: clamps, asks, and rebuilds the rings.
void ChangeBufferCount(App& app, int typed);

} // namespace tarvex
