/*
 * Orders a fresh read. SortedOrder ranks read positions 1..n by SortMethod, and GroupOrder stably
 * splits them into directories and files. ArrangeListing then moves the entries into that order
 * and drops the blank record. GroupListing does the grouping alone, on read order.
 * AutosenseNameWidth then picks the line form from the longest name.
 */
#include "lister/Sorting.h"

#include <algorithm>
#include <numeric>

#include "lister/EntrySort.h"
#include "lister/LineLayout.h"

namespace tarvex {

namespace {

// n=3 gives {1,2,3}; zero or a negative n gives an empty order.
std::vector<uint32_t> ReadOrder(int n) {
    std::vector<uint32_t> order(static_cast<size_t>(std::max(0, n)));
    std::iota(order.begin(), order.end(), 1u);
    return order;
}

} // namespace

std::vector<uint32_t> SortedOrder(const App& app, const std::vector<DirEntry>& read, int n) {
    // Zero or one entry needs no sort, and an unknown method keeps read order too.
    if (n <= 1)
        return ReadOrder(n);
    switch (app.Sides[app.ActiveSide].SortMethod) {
    case SortByName:
        return SortedPositions(read, 1, n, SortKeyKind::Name);
    case SortBySize:
        return SortedPositions(read, 1, n, SortKeyKind::Size);
    case SortByDate:
        return SortedPositions(read, 1, n, SortKeyKind::Date);
    case SortByExtension:
        // The extension sort, then every run of equal extensions by name, in one pass.
        return SortedPositions(read, 1, n, SortKeyKind::ExtensionThenName);
    default:
        return ReadOrder(n);
    }
}

void GroupOrder(const App& app, const std::vector<DirEntry>& read, std::vector<uint32_t>& order) {
    int grouping = app.Sides[app.ActiveSide].SortGrouping;
    if (grouping != DirsFirst && grouping != FilesFirst)
        return;
    bool dirsFirst = grouping == DirsFirst;
    // stable_partition keeps the sort inside each group: sorted {f1,d1,f2,d2} becomes
    // {d1,d2,f1,f2} with DirsFirst.
    std::stable_partition(order.begin(), order.end(),
                          [&](uint32_t pos) { return read[pos].IsDir == dirsFirst; });
}

std::vector<DirEntry> ArrangeListing(std::vector<DirEntry>&& read, std::vector<uint32_t> order) {
    // The blank record goes last, so the whole read is one permutation; then it is dropped.
    order.push_back(0);
    Reorder(read, 0, std::move(order));
    read.pop_back();
    return std::move(read);
}

std::vector<DirEntry> GroupListing(const App& app, std::vector<DirEntry>& read, int n) {
    std::vector<uint32_t> order = ReadOrder(n);
    GroupOrder(app, read, order);
    // Records past position n are cut off, so the order 1..n plus the blank record covers the
    // whole read exactly.
    read.resize(static_cast<size_t>(n) + 1);
    return ArrangeListing(std::move(read), std::move(order));
}

void AutosenseNameWidth(App& app) {
    Side& side = app.Active();
    int nameWidth = app.settings.NameWidth;
    side.ColumnWidth = nameWidth;
    side.Form = LineForm::Normal;
    side.Names = app.options.On(Opt::USEDOS83NAMES) ? LineNames::Short : LineNames::Long;
    // The wide form is taken only with the option on and a longest name past the configured width:
    // width 12 and longest 20 give column width 20.
    if (app.options.On(Opt::AUTOSENSENAMELENGTH) && nameWidth < side.MaxNameLength) {
        side.ColumnWidth = side.MaxNameLength;
        side.Form = LineForm::Wide;
    }
}

} // namespace tarvex
