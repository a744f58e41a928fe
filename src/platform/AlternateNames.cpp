// 8.3 alternate names by the VFAT rule.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/DirectorySearch.h"
#include "platform/HostAccess.h"

namespace platform {
namespace {

constexpr size_t maxBase = 8;
constexpr size_t maxExtension = 3;
constexpr size_t basisBase = 6; // the longest base any "~n" leaves room for

bool IsShortChar(char c) {
    constexpr std::string_view specials = "$%'-_@~`!(){}^#&";
    char upper = detail::FoldAscii(c);
    return (upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') ||
           specials.find(c) != std::string_view::npos;
}

// Bytes taken by the UTF-8 character at `at`; a byte that starts no valid character is one.
size_t CharacterLength(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t length = 1;
    while (length < expected && at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Upper case; blanks and dots dropped; any other character that 8.3 names cannot hold
// becomes one '_'. At most `limit` characters.
std::string ShortPart(std::string_view part, size_t limit) {
    std::string result;
    for (size_t i = 0; i < part.size() && result.size() < limit;) {
        size_t length = CharacterLength(part, i);
        char c = part[i];
        if (c != ' ' && c != '.')
            result += (length == 1 && IsShortChar(c)) ? detail::FoldAscii(c) : '_';
        i += length;
    }
    return result;
}

struct Basis {
    std::string base; // at most 6 characters
    std::string extension;
};

Basis BasisOf(std::string_view name) {
    size_t firstKept = name.find_first_not_of('.');
    size_t lastDot = name.rfind('.');
    Basis basis;
    if (firstKept != std::string_view::npos && lastDot != std::string_view::npos &&
        lastDot > firstKept) {
        basis.base = ShortPart(name.substr(0, lastDot), basisBase);
        basis.extension = ShortPart(name.substr(lastDot + 1), maxExtension);
    } else {
        basis.base = ShortPart(name, basisBase);
    }
    if (basis.base.empty())
        basis.base = "_";
    return basis;
}

std::string Candidate(const Basis& basis, unsigned number) {
    std::string tail = "~" + std::to_string(number);
    size_t keep = tail.size() < maxBase ? maxBase - tail.size() : 1;
    std::string alias = basis.base.substr(0, keep) + tail;
    if (!basis.extension.empty())
        alias.append(".").append(basis.extension);
    return alias;
}

std::string UpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = detail::FoldAscii(c);
    return result;
}

} // namespace

bool IsValid83(std::string_view name) {
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > maxBase || extension.size() > maxExtension)
        return false;
    if (dot != std::string_view::npos && extension.empty())
        return false;
    return std::all_of(base.begin(), base.end(), IsShortChar) &&
           std::all_of(extension.begin(), extension.end(), IsShortChar);
}

std::vector<std::string> AlternateNames(const std::vector<std::string>& names) {
    std::vector<std::string> aliases(names.size());
    std::vector<size_t> needing;
    std::unordered_set<std::string> taken; // upper case
    for (size_t i = 0; i < names.size(); ++i) {
        if (!IsValid83(names[i]))
            needing.push_back(i);
        else if (names[i].find('~') != std::string::npos)
            taken.insert(UpperAscii(names[i])); // a real name an alias must not repeat
    }
    std::stable_sort(needing.begin(), needing.end(),
                     [&](size_t a, size_t b) { return names[a] < names[b]; });
    std::unordered_map<std::string, unsigned> nextNumber;
    for (size_t index : needing) {
        Basis basis = BasisOf(names[index]);
        unsigned& number = nextNumber[basis.base + '.' + basis.extension];
        std::string alias;
        do {
            alias = Candidate(basis, ++number);
        } while (!taken.insert(alias).second);
        aliases[index] = std::move(alias);
    }
    return aliases;
}

} // namespace platform
