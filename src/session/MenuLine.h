#pragma once
// The row of small buttons at the top of the main window.
#include <string_view>

#include "core/App.h"

namespace tarvex {

constexpr int kMenuLineCount = 9;

std::string_view MenuLineCaption(int index);
// A click on menu line button `index`. Returns true when the program is to end.
bool PressMenuLine(App& app, int index);

} // namespace tarvex
