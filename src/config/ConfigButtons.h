#pragma once
#include "config/ConfigStream.h"
#include "core/App.h"

namespace tarvex {

// "Commands", ButtonCount, both button sets, "End Commands".
void ButtonSection(ConfigStream& stream, App& app, int commandLines);
// ButtonRows, ButtonColumns (ButtonCount grows to rows x columns), ButtonGapV, ButtonGapH.
void ButtonLayout(ConfigStream& stream, App& app);

// The font line of a button: name, ':', italic digit, ':', bold digit.
std::string FontLine(const ButtonDef& button);
void ReadFontLine(ButtonDef& button, const std::string& line);

} // namespace tarvex
