/*
 * Sizes the two button sets from the bank's button count and fills them with defaults. ButtonCount
 * is set first and the sets are resized after it. ButtonAt checks against each vector's real size,
 * not against the count.
 */
#include "core/Buttons.h"

#include <algorithm>
#include <utility>

#include "core/CommandState.h"

namespace tarvex {

namespace {
constexpr int kGreyIndexes = 100;
constexpr Rgb kGrey = RGB(191, 191, 191);
} // namespace

void ResizeButtonTable(ButtonBank& bank) {
    // The size is the count plus 31 slots, so indexes 0 to ButtonCount+30 exist: 90 buttons give
    // 121 slots.
    size_t size = static_cast<size_t>(bank.ButtonCount + kButtonSpareIndexes + 1);
    for (auto& set : bank.Sets)
        set.resize(size);
}

const ButtonDef* ButtonAt(const ButtonBank& bank, int mouseSet, int index) {
    // Only the lowest bit picks the set, so a mouseSet of 3 reads set 1.
    const auto& set = bank.Sets[static_cast<size_t>(mouseSet & 1)];
    if (index < 0 || index >= static_cast<int>(set.size()))
        return nullptr;
    return &set[static_cast<size_t>(index)];
}

ButtonDef* ButtonAt(ButtonBank& bank, int mouseSet, int index) {
    return const_cast<ButtonDef*>(ButtonAt(std::as_const(bank), mouseSet, index));
}

void CoverBankWithButtons(ButtonBank& bank) {
    int product = bank.ButtonRows * bank.ButtonColumns;
    if (bank.ButtonCount >= product)
        return;
    // The count is capped at 20000 even when rows times columns exceed it.
    bank.ButtonCount = std::min(product, kMaxButtonCount);
    ResizeButtonTable(bank);
}

ButtonDef EmptyButton(int set, int index) {
    ButtonDef empty;
    // The bound is inclusive: indexes 0 to 100, which is 101 grey slots.
    if (set == 0 && index <= kGreyIndexes)
        empty.BackColor = kGrey;
    return empty;
}

void SetDefaultButtons(ButtonBank& bank, const Texts& texts) {
    bank.ButtonCount = 90;
    ResizeButtonTable(bank);
    for (int set = 0; set < 2; ++set) {
        auto& buttons = bank.Sets[static_cast<size_t>(set)];
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i] = EmptyButton(set, static_cast<int>(i));
    }
    auto& left = bank.Sets[0];
    for (int k = 1; k <= kHiddenGameCommand; ++k) {
        // Command k sits at index k+1, so commands 1 to 87 fill indexes 2 to 88 of the left set.
        ButtonDef& button = left[static_cast<size_t>(k + 1)];
        button.Name = texts.CommandDescriptions[static_cast<size_t>(k)];
        button.CommandCode = k;
    }
}

} // namespace tarvex
