#pragma once
// Listings made by hand for the tests that only need names and selection flags.
#include <initializer_list>

#include "core/App.h"

namespace tarvex::test {

struct ListedName {
    const char* name;
    bool selected;
};

// Makes `names` the listing of side `side`; no names give an empty listing.
inline void ListNames(App& app, int side, std::initializer_list<ListedName> names) {
    Side& target = app.Sides[static_cast<size_t>(side)];
    target.Entries.clear();
    for (const ListedName& listed : names) {
        DirEntry entry;
        entry.Name = listed.name;
        entry.ShortName = listed.name;
        entry.Selected = listed.selected;
        target.Entries.push_back(entry);
    }
    target.IsEmpty = target.Entries.empty();
    if (target.IsEmpty)
        target.Entries.emplace_back();
    target.LastIndex = static_cast<int>(target.Entries.size()) - 1;
}

} // namespace tarvex::test
