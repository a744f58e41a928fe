#pragma once
// Names on Linux may hold control characters. Where a name is shown (rows, tool tips, the
// output list) each one appears as its visible stand-in from the Control Pictures block
// ("a\nb" shows as "a␊b"), one character for one, so columns stay in place; the name
// itself is kept unchanged for every file operation.
#include <string>
#include <string_view>

namespace tarvex {

std::string VisibleText(std::string_view text);

} // namespace tarvex
