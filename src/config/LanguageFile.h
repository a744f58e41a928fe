#pragma once
#include <string_view>

#include "core/Texts.h"

namespace tarvex {

enum class LanguageLoad { Loaded, WrongHeader };

// Reads a language file (header "TARVEX LANGUAGE FILE", then "[+]n:text" lines) over the
// current texts. A wrong header, or a file that cannot be read, restores the defaults.
LanguageLoad LoadLanguageFile(Texts& texts, std::string_view drivePath);

// Applies one line of a language file (not the header) to the tables.
void ApplyLanguageLine(Texts& texts, std::string_view line);

} // namespace tarvex
