/*
 * Filters the active side by wildcard words. The unfiltered listing is kept in side.Unfiltered, so
 * a second filter starts again from the full listing instead of narrowing the filtered one. The
 * kept entries are installed as the new listing, the view is reset to the top and the status is
 * marked stale. EndFilteredState drops the kept listing.
 */
#include "lister/Filter.h"

#include <sstream>
#include <vector>

#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/InstallListing.h"
#include "lister/Scrolling.h"
#include "lister/Wildcard.h"

namespace tarvex {

namespace {

// Words after the twentieth are ignored.
constexpr int kMaxFilterWords = 20;

// The last word that matches decides. When W1 and !W2 both match, the name is dropped; when only
// W1 matches, it is kept. A name that no word matches is dropped.
bool FilterKeeps(const std::string& upperName, const std::vector<std::string>& words) {
    bool keep = false;
    bool matched = false;
    for (const std::string& word : words) {
        // Stream extraction never yields an empty word, so word[0] exists.
        bool exclude = word[0] == '!';
        if (LikeMatch(upperName, exclude ? word.substr(1) : word)) {
            matched = true;
            keep = !exclude;
        }
    }
    return matched && keep;
}

} // namespace

void EndFilteredState(Side& side) {
    side.Filtered = false;
    side.Unfiltered = Listing{};
}

void ApplyFilter(App& app, const std::string& text) {
    std::istringstream stream(UpperCase(text));
    std::vector<std::string> words;
    std::string word;
    while (words.size() < kMaxFilterWords && stream >> word)
        words.push_back(word);
    // Blank text changes nothing, and LastFilterText keeps its old value.
    if (words.empty())
        return;
    app.nav.LastFilterText = text;
    Side& side = app.Active();
    // Restoring first means "A*" followed by "B*" shows the B entries of the full listing rather
    // than none.
    if (side.Filtered)
        static_cast<Listing&>(side) = side.Unfiltered;
    else
        side.Unfiltered = static_cast<const Listing&>(side);
    side.Filtered = true;
    std::vector<DirEntry> kept;
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        // Both the words and the name are upper-cased, so matching ignores case. The name used
        // depends on USEDOS83NAMES.
        if (FilterKeeps(UpperCase(EntryName(app, entry)), words))
            kept.push_back(entry);
    }
    InstallListing(side, std::move(kept));
    FitHorizontalRange(side);
    side.TopIndex = 0;
    side.CursorRow = 0;
    side.PathText = side.CurrentPath;
    side.StatusStale = true;
    app.ui.Changed(ViewPart::PathField, app.ActiveSide);
    ShowFrom(app, 0);
}

} // namespace tarvex
