#pragma once
// Recognising an archive by the signature of its first bytes.
#include <string_view>

namespace tarvex {

// Archive type by content signature: 1 ZIP, 2 CAB, 3 ARJ, 4 RAR, 5 LHA, 6 JAR; 0 none.
int testArchive(std::string_view drivePath);

} // namespace tarvex
