#pragma once
// Showing a listing: rows cut from the entries' lines, their colours, the status text.
#include <string>

#include "core/App.h"

namespace tarvex {

// Shows the active side from entry `top`: rows, colours, tool tips and, when the status
// is stale, the drive figures and the status text.
void Redisplay(App& app, int top);
// Redisplays the active side from its TopIndex.
void RedisplayActive(App& app);
// Redisplays side `side` from its TopIndex (switching ActiveSide for the call).
void RedisplaySide(App& app, int side);

// A number of bytes as display text in the current SizeUnit ("5M", "5,632K", "17").
std::string FormatSize(const App& app, double value);

// The name of entry `index` of side `side`: ShortName when USEDOS83NAMES is on.
const std::string& EntryName(const App& app, int side, int index);
const std::string& EntryName(const App& app, const DirEntry& entry);

// Every listing of both sides, buffered and unfiltered ones too, looks its entries'
// file types up again (the table changed).
void ForgetFileTypeLookups(App& app);
// The display line of an entry of `side`, laid out as the side's listing lays its lines.
// Lines are made only for the rows being shown.
std::string EntryLine(const Side& side, const DirEntry& entry);
// Characters of the side's lines (0 for an empty listing).
int ListingLineLength(const Side& side);

// The colours of one entry's row (may cache the entry's TypeIndex).
RowView RowColors(const App& app, DirEntry& entry);

// The status text of the active side from its current figures.
std::string BuildStatusText(const App& app, int side);

// The first shown entry that puts the last entry on the bottom row (0 when all fit).
int VerticalScrollEnd(const Side& side);
// Shows the active side from `top` (kept within the scroll range), the scroll bar with it.
void ShowFrom(App& app, int top);

// The first selected entry of a listing, -1 when none is selected.
int FirstSelectedIndex(const Side& side);
bool AnySelected(const Side& side);

// Selected count and bytes of a side.
void CountSelection(Side& side);

} // namespace tarvex
