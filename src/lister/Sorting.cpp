#include "lister/Sorting.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/EntrySort.h"
#include "lister/LineLayout.h"

namespace tarvex {

namespace {

// Sorts every run of two or more consecutive positions with the same extension by name.
void SortExtensionRuns(std::vector<DirEntry>& read, int n) {
    int runStart = 0;
    for (int pos = 1; pos <= n + 1; ++pos) {
        bool sameRun = pos <= n && ExtensionOf(read[static_cast<size_t>(pos)]) ==
                                       ExtensionOf(read[static_cast<size_t>(runStart)]);
        if (sameRun)
            continue;
        if (pos - 1 > runStart)
            CQuickSort(read, runStart, pos - 1);
        runStart = pos;
    }
}

} // namespace

void SortListing(const App& app, std::vector<DirEntry>& read, int n) {
    switch (app.Sides[app.ActiveSide].SortMethod) {
    case SortByName:
        CQuickSort(read, 1, n);
        break;
    case SortBySize:
        CQuickSortSize(read, 1, n);
        break;
    case SortByDate:
        CQuickSortDate(read, 1, n);
        break;
    case SortByExtension:
        CQuickSortExt(read, 1, n);
        SortExtensionRuns(read, n);
        break;
    default:
        break;
    }
}

std::vector<DirEntry> GroupListing(const App& app, std::vector<DirEntry>& read, int n) {
    std::vector<DirEntry> listing;
    listing.reserve(static_cast<size_t>(n));
    auto copyWhere = [&](auto keep) {
        for (int pos = 1; pos <= n; ++pos) {
            if (keep(read[static_cast<size_t>(pos)]))
                listing.push_back(std::move(read[static_cast<size_t>(pos)]));
        }
    };
    switch (app.Sides[app.ActiveSide].SortGrouping) {
    case DirsFirst:
        copyWhere([](const DirEntry& e) { return e.IsDir; });
        copyWhere([](const DirEntry& e) { return !e.IsDir; });
        break;
    case FilesFirst:
        copyWhere([](const DirEntry& e) { return !e.IsDir; });
        copyWhere([](const DirEntry& e) { return e.IsDir; });
        break;
    default:
        copyWhere([](const DirEntry&) { return true; });
        break;
    }
    return listing;
}

void AutosenseNameWidth(App& app, std::vector<DirEntry>& read, int n) {
    Side& side = app.Active();
    int nameWidth = app.settings.NameWidth;
    int width = nameWidth;
    if (app.options.On(Opt::AUTOSENSENAMELENGTH) && nameWidth < side.MaxNameLength) {
        width = side.MaxNameLength;
        for (int pos = 1; pos <= n; ++pos) {
            DirEntry& entry = read[static_cast<size_t>(pos)];
            entry.Line = BuildLine(entry, EntryName(app, entry), width, LineForm::Wide);
        }
    }
    side.ColumnWidth = width;
    int lineLength = n >= 1 ? CharCount(read[1].Line) : 0;
    side.HorizontalScroll.Value = 0;
    side.HorizontalOffset = 0;
    side.HorizontalScroll.Max = std::max(0, lineLength - side.VisibleChars);
}

} // namespace tarvex
