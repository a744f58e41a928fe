/*
 * Selection commands for the active side. Each one walks entries 0..LastIndex through ForEachEntry
 * and changes their Selected flags, then Finish marks the status stale and redisplays. Pattern
 * words and the missing-name check only ever set flags, so they add to a selection already there.
 */
#include "lister/Selection.h"

#include <sstream>

#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/Wildcard.h"

namespace tarvex {

namespace {

// An empty side is left alone; entries stored past LastIndex are never visited.
template <typename Change> void ForEachEntry(App& app, Change change) {
    Side& side = app.Active();
    if (side.IsEmpty)
        return;
    for (int i = 0; i <= side.LastIndex; ++i)
        change(side.Entries[static_cast<size_t>(i)]);
}

void ApplyWord(App& app, const std::string& word) {
    // A lone '>' or '<' is ignored, and directories never match a size word: '>1000' selects only
    // files whose Size is above 1000.
    if ((word[0] == '>' || word[0] == '<')) {
        if (word.size() == 1)
            return;
        double limit = LeadingNumber(word.substr(1));
        bool larger = word[0] == '>';
        ForEachEntry(app, [&](DirEntry& e) {
            if (!e.IsDir && (larger ? e.Size > limit : e.Size < limit))
                e.Selected = true;
        });
        return;
    }
    // Both the name and the pattern are upper-cased because LikeMatch compares case-sensitively.
    std::string pattern = UpperCase(word);
    ForEachEntry(app, [&](DirEntry& e) {
        if (LikeMatch(UpperCase(EntryName(app, e)), pattern))
            e.Selected = true;
    });
}

void Finish(App& app) {
    app.Active().StatusStale = true;
    RedisplayActive(app);
}

} // namespace

void SelectAllEntries(App& app) {
    ForEachEntry(app, [](DirEntry& e) { e.Selected = true; });
    Finish(app);
}

void SelectNoEntries(App& app) {
    ForEachEntry(app, [](DirEntry& e) { e.Selected = false; });
    Finish(app);
}

void ToggleEntries(App& app) {
    ForEachEntry(app, [](DirEntry& e) { e.Selected = !e.Selected; });
    Finish(app);
}

void SelectByPattern(App& app, std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string word;
    while (words >> word)
        ApplyWord(app, word);
    Finish(app);
}

void SelectMissing(App& app) {
    Side& side = app.Active();
    const Side& other = app.Other();
    // When both sides sort by name, the search resumes at the other side's last match, so the
    // other side is scanned about once. Otherwise each entry scans the whole other side from index
    // 0.
    bool byName = side.SortMethod == SortByName && other.SortMethod == SortByName;
    int otherCount = other.IsEmpty ? 0 : other.LastIndex + 1;
    int from = 0;
    ForEachEntry(app, [&](DirEntry& e) {
        int start = byName ? from : 0;
        for (int k = start; k < otherCount; ++k) {
            if (EqualsNoCase(other.Entries[static_cast<size_t>(k)].Name, e.Name)) {
                from = k;
                return;
            }
        }
        e.Selected = true;
    });
    Finish(app);
}

} // namespace tarvex
