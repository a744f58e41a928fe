#pragma once
#include <string_view>

#include "core/App.h"

namespace tarvex {

class OperationWindow;

enum KillFileResult : int {
    KillKept = 0, // the file was not deleted
    KillDeleted = 1,
    KillNoFile = 999, // there was no such file
};

// Deletes one file that is to be replaced or removed, with the read-only policy. In an
// operation window, errors go through its error policy and the secure deletes of its
// operation overwrite the file first; a symbolic link is removed, never its target.
int KillFile(App& app, std::string_view path, OperationWindow* window = nullptr);

// The read-only policy alone, for a file a copy replaces afterwards: true when the user
// keeps it.
bool KeepsReadOnly(App& app, std::string_view path);

} // namespace tarvex
