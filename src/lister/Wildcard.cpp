#include "lister/Wildcard.h"

namespace tarvex {

namespace {

// Matches one character against the list starting after '[' at `pos`; moves `pos` past
// the closing ']'. A list without ']' is taken as a plain '['.
bool MatchList(std::string_view pattern, size_t& pos, char c, bool& isList) {
    size_t close = pattern.find(']', pos + 1);
    if (close == std::string_view::npos) {
        isList = false;
        return c == '[';
    }
    isList = true;
    std::string_view list = pattern.substr(pos + 1, close - pos - 1);
    pos = close;
    bool negate = !list.empty() && list[0] == '!';
    if (negate)
        list.remove_prefix(1);
    bool found = false;
    for (size_t k = 0; k < list.size() && !found; ++k) {
        if (k + 2 < list.size() && list[k + 1] == '-') {
            found = c >= list[k] && c <= list[k + 2];
            k += 2;
        } else {
            found = c == list[k];
        }
    }
    return found != negate;
}

bool MatchOne(std::string_view pattern, size_t& pos, char c) {
    char p = pattern[pos];
    if (p == '?')
        return true;
    if (p == '#')
        return c >= '0' && c <= '9';
    if (p == '[') {
        bool isList = false;
        return MatchList(pattern, pos, c, isList);
    }
    return p == c;
}

} // namespace

bool LikeMatch(std::string_view text, std::string_view pattern) {
    // Iterative matching with one backtrack point per '*': linear in practice, never
    // exponential for patterns with many stars.
    size_t t = 0;
    size_t p = 0;
    size_t starP = std::string_view::npos;
    size_t starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starT = t;
            continue;
        }
        size_t next = p;
        if (p < pattern.size() && MatchOne(pattern, next, text[t])) {
            p = next + 1;
            ++t;
            continue;
        }
        if (starP == std::string_view::npos)
            return false;
        p = starP;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace tarvex
