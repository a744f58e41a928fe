#include "core/Library.h"

namespace tarvex {

namespace {

constexpr int kCompanionVersion = 24;

} // namespace

int DLLVersion() {
    return kCompanionVersion;
}

// Archive libraries are reported absent until the archive layer lands: the status text
// stays as the caller prepared it ("AAAAAA").
void InitArchiverDLLs(std::string& /*status*/) {}

// Nothing was loaded, so there is nothing to release.
void FreeArchiverDLLs() {}

} // namespace tarvex
