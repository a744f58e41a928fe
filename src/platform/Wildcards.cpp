// Wildcard patterns as the original system matches them against names.
#include "platform/DirectorySearch.h"
#include "platform/HostAccess.h"

namespace platform {
namespace {

// Next character start; '?' stands for a whole UTF-8 character.
size_t NextCharacter(std::string_view text, size_t at) {
    // Continuation bytes (10xxxxxx) are skipped, so the index lands on the next lead byte or on
    // the end.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// Matching is greedy with a single backtrack point at the last '*'. On a mismatch the star
// swallows one more character: "a*c" against "abbc" retries from n=2 and then n=3 before 'c'
// matches. Literals compare one byte at a time with ASCII case folded.
bool Match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = NextCharacter(name, n);
        } else if (p < pattern.size() &&
                   detail::FoldAscii(pattern[p]) == detail::FoldAscii(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            n = starName = NextCharacter(name, starName);
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // These two patterns match every name, also names without a dot.
    if (pattern == "*" || pattern == "*.*")
        return true;
    // "name.*" also finds "name"; "name." finds only names without an extension.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        Match(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // "." and ".." are excluded here so that they match only themselves through Match.
    if (!pattern.empty() && pattern.back() == '.' && pattern != "." && pattern != "..")
        return name.find('.') == std::string_view::npos &&
               Match(pattern.substr(0, pattern.size() - 1), name);
    return Match(pattern, name);
}

} // namespace platform
