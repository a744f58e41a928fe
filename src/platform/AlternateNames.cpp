// 8.3 alternate names by the VFAT rule.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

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

// A short text of at most 23 bytes kept in place: an alias, a real 8.3 name, or the
// basis of an alias ("BASE.EXT"). Aliases are computed for whole folders, so none of
// this allocates per name.
struct ShortText {
    std::array<char, 23> bytes{};
    uint8_t size = 0;

    void Append(char c) {
        if (size < bytes.size())
            bytes[size++] = c;
    }
    void Append(std::string_view text) {
        for (char c : text)
            Append(c);
    }
    std::string_view View() const { return {bytes.data(), size}; }
    bool operator==(const ShortText& other) const { return View() == other.View(); }
};

// Upper case; blanks and dots dropped; any other character that 8.3 names cannot hold
// becomes one '_'. At most `limit` characters.
void ShortPart(std::string_view part, size_t limit, ShortText& result) {
    size_t start = result.size;
    for (size_t i = 0; i < part.size() && result.size - start < limit;) {
        size_t length = CharacterLength(part, i);
        char c = part[i];
        if (c != ' ' && c != '.')
            result.Append((length == 1 && IsShortChar(c)) ? detail::FoldAscii(c) : '_');
        i += length;
    }
}

struct Basis {
    ShortText base; // at most 6 characters
    ShortText extension;
};

Basis BasisOf(std::string_view name) {
    size_t firstKept = name.find_first_not_of('.');
    size_t lastDot = name.rfind('.');
    Basis basis;
    if (firstKept != std::string_view::npos && lastDot != std::string_view::npos &&
        lastDot > firstKept) {
        ShortPart(name.substr(0, lastDot), basisBase, basis.base);
        ShortPart(name.substr(lastDot + 1), maxExtension, basis.extension);
    } else {
        ShortPart(name, basisBase, basis.base);
    }
    if (basis.base.size == 0)
        basis.base.Append('_');
    return basis;
}

ShortText Candidate(const Basis& basis, unsigned number) {
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    size_t tail = 1 + static_cast<size_t>(end - digits);
    size_t keep = tail < maxBase ? maxBase - tail : 1;
    ShortText alias;
    alias.Append(basis.base.View().substr(0, keep));
    alias.Append('~');
    alias.Append(std::string_view(digits, static_cast<size_t>(end - digits)));
    if (basis.extension.size != 0) {
        alias.Append('.');
        alias.Append(basis.extension.View());
    }
    return alias;
}

// An open-addressing table of short texts with a number each, sized once for the folder.
class ShortTextTable {
public:
    explicit ShortTextTable(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        slots_.resize(capacity);
    }
    // The number kept for `key`, added with 0 when new; `added` tells which.
    unsigned& Find(const ShortText& key, bool& added) {
        size_t mask = slots_.size() - 1;
        for (size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                slot.used = true;
                slot.key = key;
                added = true;
                if (++count_ * 2 > slots_.size())
                    Grow();
                return FindExisting(key);
            }
            if (slot.key == key) {
                added = false;
                return slot.number;
            }
        }
    }

private:
    struct Slot {
        ShortText key;
        bool used = false;
        unsigned number = 0;
    };

    static size_t Hash(const ShortText& key) {
        size_t hash = 1469598103934665603u;
        for (char c : key.View())
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return hash;
    }
    unsigned& FindExisting(const ShortText& key) {
        size_t mask = slots_.size() - 1;
        for (size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            if (slots_[at].used && slots_[at].key == key)
                return slots_[at].number;
        }
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.used)
                continue;
            size_t at = Hash(slot.key) & mask;
            while (slots_[at].used)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

ShortText UpperShort(std::string_view text) {
    ShortText result;
    for (char c : text)
        result.Append(detail::FoldAscii(c));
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
    for (size_t i = 0; i < names.size(); ++i) {
        if (!IsValid83(names[i]))
            needing.push_back(i);
    }
    ShortTextTable taken(needing.size() + 16); // upper case
    bool added = false;
    for (const std::string& name : names) {
        // A real name an alias must not repeat (valid 8.3 names fit a short text).
        if (name.find('~') != std::string::npos && IsValid83(name))
            taken.Find(UpperShort(name), added);
    }
    std::stable_sort(needing.begin(), needing.end(),
                     [&](size_t a, size_t b) { return names[a] < names[b]; });
    ShortTextTable nextNumber(needing.size());
    for (size_t index : needing) {
        Basis basis = BasisOf(names[index]);
        ShortText key = basis.base;
        key.Append('.');
        key.Append(basis.extension.View());
        unsigned& number = nextNumber.Find(key, added);
        ShortText alias;
        do {
            alias = Candidate(basis, ++number);
            taken.Find(alias, added);
        } while (!added);
        aliases[index].assign(alias.View());
    }
    return aliases;
}

} // namespace platform
