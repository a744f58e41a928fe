#pragma once
#include <string_view>

#include "core/App.h"

namespace tarvex {

enum KillFileResult : int {
    KillKept = 0, // the file was not deleted
    KillDeleted = 1,
    KillNoFile = 999, // there was no such file
};

// Deletes one file that is to be replaced or removed.
int KillFile(App& app, std::string_view path);

} // namespace tarvex
