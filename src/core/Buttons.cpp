#include "core/Buttons.h"

#include <algorithm>

namespace tarvex {

namespace {
constexpr int kGreyIndexes = 100;
constexpr Rgb kGrey = RGB(191, 191, 191);
} // namespace

void ResizeButtonTable(ButtonBank& bank) {
    size_t size = static_cast<size_t>(bank.ButtonCount + kButtonSpareIndexes + 1);
    for (auto& set : bank.Sets)
        set.resize(size);
}

void CoverBankWithButtons(ButtonBank& bank) {
    int product = bank.ButtonRows * bank.ButtonColumns;
    if (bank.ButtonCount >= product)
        return;
    bank.ButtonCount = std::min(product, kMaxButtonCount);
    ResizeButtonTable(bank);
}

ButtonDef EmptyButton(int set, int index) {
    ButtonDef empty;
    if (set == 0 && index <= kGreyIndexes)
        empty.BackColor = kGrey;
    return empty;
}

} // namespace tarvex
