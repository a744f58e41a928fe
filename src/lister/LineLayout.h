#pragma once
// The fixed-column display line of an entry. Columns are 1-based; a wide (CJK) character
// takes two of them (core/CharWidth.h):
//
//   normal form, width W (W + 34 characters):
//     1..W       name            W+5-len..W+4  size text (right-aligned)
//     W+6..W+9   attributes      W+11..W+29    date and time
//   wide form, width W (W + 40 characters, autosense):
//     1..W       name            W+11-len..W+10 size text
//     W+13..W+16 attributes      W+18..W+36    date and time
#include <string>
#include <string_view>

#include "core/DirEntry.h"

namespace tarvex {

std::string BuildLine(const DirEntry& entry, std::string_view name, int width, LineForm form);

// Characters of every line of that width and form.
int LineLength(int width, LineForm form);

// "<DIR>" for a directory, else the plain decimal size.
std::string SizeText(const DirEntry& entry);

constexpr int kDateLength = 19;

// "YYYY-MM-DD HH:MM:SS" of a local date (days since 1899-12-30).
std::string FormatDate(double date);
// The same into `text`; returns the characters written (at most 24).
int WriteDate(double date, char* text);

// A local date from its parts, as days since 1899-12-30.
double MakeDate(int year, int month, int day, int hour, int minute, int second);

} // namespace tarvex
