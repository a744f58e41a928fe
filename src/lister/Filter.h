#pragma once
#include "lister/Side.h"

namespace tarvex {

// Reading a directory, showing a buffer and changing the sort order end a filtered
// state: the unfiltered listing kept aside is dropped.
void EndFilteredState(Side& side);

} // namespace tarvex
