#pragma once
// Shared pieces of the engine tests: a test application whose message loop can press
// Cancel or Skip, or run a step, at a chosen turn, and helpers to look at files on disk.
#include <string>
#include <sys/stat.h>

#include "support/TestApp.h"

namespace tarvex::test {

// Source side 0 showing `sourceDir` with `names` selected, destination side 1 showing
// `destinationDir`; side 0 is active.
void ShowSides(TestApp& t, const std::string& sourceDir, const std::vector<std::string>& names,
               const std::string& destinationDir);

inline mode_t ModeOf(const std::string& host) {
    struct stat info {};
    return ::lstat(host.c_str(), &info) == 0 ? info.st_mode : 0;
}

inline ino_t InodeOf(const std::string& host) {
    struct stat info {};
    return ::lstat(host.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Presses Cancel (answered Yes) in the open operation window at the `turn`-th turn of
// the message loop from now on.
void CancelAtPump(TestApp& t, int turn);

} // namespace tarvex::test
