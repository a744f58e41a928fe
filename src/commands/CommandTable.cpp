#include "commands/CommandTable.h"

#include <algorithm>
#include <array>

namespace tarvex {

namespace {

// The second row makes the selection itself: lending it the cursor entry and taking it back
// afterwards would leave that entry out of "select all" or "toggle".
constexpr std::array<int, 30> kWithoutEntries = {1,  3,  13, 17, 18, 19, 20, 22, 23, 24,
                                                 25, 26, 27, 28, 29, 30, 31, 38, 39, 40,
                                                 41, 42, 47, 44, 67, 68, 69, 70, 71, 72};

} // namespace

bool CommandNeedsEntries(int number) {
    return std::find(kWithoutEntries.begin(), kWithoutEntries.end(), number) ==
           kWithoutEntries.end();
}

} // namespace tarvex
