#pragma once
// How many columns of a fixed-width line a character takes: East Asian wide and full-width
// characters take two, every other character one.
#include <string_view>

namespace tarvex {

// Columns of one character given as its UTF-8 bytes (a byte that is not valid UTF-8
// counts as one column).
int CharColumns(std::string_view oneChar);
// Columns of a whole text.
int TextColumns(std::string_view text);

} // namespace tarvex
