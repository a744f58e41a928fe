/*
 * Resizes every set in the bank to ButtonCount plus the spare indexes plus one slot.
 */
#include "commands/Buttons.h"

namespace tarvex {

void ResizeButtonTable(ButtonBank& bank) {
    size_t size = static_cast<size_t>(bank.ButtonCount + kButtonSpareIndexes + 1);
    for (auto& set : bank.Sets)
        set.resize(size);
}

} // namespace tarvex
