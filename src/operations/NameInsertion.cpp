/*
 * Puts lister entry names into a text, one per call. The first call splits the text at the caret
 * and keeps both halves. Each later call finds the next offered entry of the chosen side after the
 * one used last, wrapping round to the first, and returns the halves joined around that name. An
 * entry is offered when it is selected, or always when the scope is All. Reset drops the halves so
 * the next call splits afresh.
 */
#include "operations/NameInsertion.h"

#include <algorithm>

#include "core/App.h"
#include "core/TextUtil.h"
#include "lister/Display.h"

namespace tarvex {

namespace {

bool Offered(const DirEntry& entry, NameScope scope) {
    return scope == NameScope::All || entry.Selected;
}

// Index of the first offered entry after `after`, wrapping to the first; -1 when none.
int NextOffered(const Side& side, NameScope scope, int after) {
    if (side.IsEmpty)
        return -1;
    // Rows beyond LastIndex or beyond the vector are never offered, even if the two disagree.
    int count = std::min(side.LastIndex + 1, static_cast<int>(side.Entries.size()));
    int first = -1;
    for (int i = 0; i < count; ++i) {
        if (!Offered(side.Entries[static_cast<size_t>(i)], scope))
            continue;
        // Example: offered rows 2 and 5 with after = 5: no row is above 5, so the loop ends and
        // row 2 comes back, the first offered one.
        if (i > after)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

} // namespace

NameInserter::Result NameInserter::Insert(const App& app, NameSource source, NameScope scope,
                                          const std::string& text, int caret) {
    if (!started_) {
        // The caret counts characters, not bytes, so it is clamped to CharCount; after_ starts at
        // the byte length of the prefix CharMid returned.
        int at = std::clamp(caret, 0, CharCount(text));
        before_ = CharMid(text, 0, at);
        after_ = text.substr(before_.size());
        started_ = true;
    }
    if (source_ != source) {
        source_ = source;
        lastEntry_ = -1;
    }
    int sideIndex = source == NameSource::ActiveLister ? app.ActiveSide : 1 - app.ActiveSide;
    const Side& side = app.Sides[static_cast<size_t>(sideIndex)];
    int next = NextOffered(side, scope, lastEntry_);
    if (next < 0)
        return {text, caret};
    lastEntry_ = next;
    const std::string& name = EntryName(app, side.Entries[static_cast<size_t>(next)]);
    // The caret lands just after the name, in characters: prefix "ab" and name "xyz" give 5.
    return {before_ + name + after_, CharCount(before_) + CharCount(name)};
}

void NameInserter::Reset() {
    started_ = false;
    before_.clear();
    after_.clear();
    source_.reset();
    lastEntry_ = -1;
}

} // namespace tarvex
