#pragma once
// The main window's routines that prepare copies and moves: copy, move (by renaming or
// by copying), copy and move under new names, and clone.
#include "core/App.h"

namespace tarvex {

enum class CopyKind { Copy, Move, CopyAs, MoveAs };

void CopyCommand(App& app, CopyKind kind);
void CloneCommand(App& app);

// A directory copied or moved into itself or below itself: refused with a message
// before anything is written. True when `list` holds such an entry.
bool RefuseIntoItself(App& app, const OperationList& list);

} // namespace tarvex
