#include "lister/Filter.h"

namespace tarvex {

void EndFilteredState(Side& side) {
    side.Filtered = false;
    side.Unfiltered = Listing{};
}

} // namespace tarvex
