#pragma once
// The version and archive-library contract that start-up checks.
#include <string>

namespace tarvex {

// Version of the companion functions; start-up requires 24 or more.
int DLLVersion();

// Status letters, one per archive library: "A" absent, "B" loaded. Position 1 (index 0)
// stands for the RAR extraction library, position 2 for the ZIP extraction library.
void InitArchiverDLLs(std::string& status);
void FreeArchiverDLLs();

} // namespace tarvex
