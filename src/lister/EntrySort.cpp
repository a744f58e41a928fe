#include "lister/EntrySort.h"

#include <algorithm>

namespace tarvex {

namespace {

bool NameLess(const DirEntry& a, const DirEntry& b) {
    if (a.UpperName != b.UpperName)
        return a.UpperName < b.UpperName;
    return a.Name < b.Name;
}

template <typename Less> void SortRange(std::vector<DirEntry>& entries, int lo, int hi, Less less) {
    if (lo < 0 || hi >= static_cast<int>(entries.size()) || lo >= hi)
        return;
    std::stable_sort(entries.begin() + lo, entries.begin() + hi + 1, less);
}

} // namespace

std::string_view ExtensionOf(const DirEntry& entry) {
    std::string_view name = entry.UpperName;
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

void CQuickSort(std::vector<DirEntry>& entries, int lo, int hi) {
    SortRange(entries, lo, hi, NameLess);
}

void CQuickSortExt(std::vector<DirEntry>& entries, int lo, int hi) {
    SortRange(entries, lo, hi,
              [](const DirEntry& a, const DirEntry& b) { return ExtensionOf(a) < ExtensionOf(b); });
}

void CQuickSortDate(std::vector<DirEntry>& entries, int lo, int hi) {
    SortRange(entries, lo, hi, [](const DirEntry& a, const DirEntry& b) {
        return a.Date != b.Date ? a.Date < b.Date : NameLess(a, b);
    });
}

void CQuickSortSize(std::vector<DirEntry>& entries, int lo, int hi) {
    SortRange(entries, lo, hi, [](const DirEntry& a, const DirEntry& b) {
        return a.Size != b.Size ? a.Size < b.Size : NameLess(a, b);
    });
}

} // namespace tarvex
