#include "lister/EntrySort.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvex {

namespace {

unsigned char Fold(char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// The first eight upper-cased bytes, big-endian, so that keys compare as the texts do
// (a shorter text pads with zero bytes, which no name holds).
uint64_t PrefixKey(std::string_view text, size_t from = 0) {
    uint64_t key = 0;
    for (size_t k = from; k < from + 8; ++k)
        key = (key << 8) | (k < text.size() ? Fold(text[k]) : 0u);
    return key;
}

// Doubles in an order-keeping unsigned form (negative dates included).
uint64_t NumberKey(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value == 0 ? 0.0 : value);
    return (bits >> 63) ? ~bits : bits | (uint64_t{1} << 63);
}

struct SortKey {
    uint64_t first;  // extension prefix, date or size; 0 for the name sort
    uint64_t name;   // name prefix: bytes 0..7
    uint64_t name2;  // bytes 8..15
    uint32_t offset; // the upper-cased name in the folded names
    uint32_t length; // its bytes
    uint32_t dot;    // where its extension starts (length + 1 when none)
    uint32_t position;
};

// Every name upper-cased once, one after another, so that ties of the prefixes are
// settled by memcmp on one block instead of by walking the entries.
class FoldedNames {
public:
    explicit FoldedNames(size_t bytes) { text_.reserve(bytes); }
    uint32_t Add(std::string_view name) {
        auto offset = static_cast<uint32_t>(text_.size());
        for (char c : name)
            text_.push_back(static_cast<char>(Fold(c)));
        return offset;
    }
    std::string_view View(uint32_t offset, uint32_t length) const {
        return std::string_view(text_).substr(offset, length);
    }

private:
    std::string text_;
};

class KeyLess {
public:
    KeyLess(const std::vector<DirEntry>& entries, const FoldedNames& folded, SortKeyKind kind)
        : entries_(entries), folded_(folded), byExtension_(kind == SortKeyKind::ExtensionThenName) {
    }

    bool operator()(const SortKey& a, const SortKey& b) const {
        if (a.first != b.first)
            return a.first < b.first;
        if (byExtension_) {
            if (int order = Extension(a).compare(Extension(b)))
                return order < 0;
        }
        if (a.name != b.name)
            return a.name < b.name;
        if (a.name2 != b.name2)
            return a.name2 < b.name2;
        if (int order = folded_.View(a.offset, a.length).compare(folded_.View(b.offset, b.length)))
            return order < 0;
        if (int order = entries_[a.position].Name.compare(entries_[b.position].Name))
            return order < 0;
        return a.position < b.position;
    }

private:
    std::string_view Extension(const SortKey& key) const {
        if (key.dot > key.length)
            return {};
        return folded_.View(key.offset + key.dot, key.length - key.dot);
    }

    const std::vector<DirEntry>& entries_;
    const FoldedNames& folded_;
    bool byExtension_;
};

// `extension` is the name after its last '.', empty when none.
uint64_t FirstKey(const DirEntry& entry, std::string_view extension, SortKeyKind kind) {
    switch (kind) {
    case SortKeyKind::ExtensionThenName:
        return PrefixKey(extension);
    case SortKeyKind::Date:
        return NumberKey(entry.Date);
    case SortKeyKind::Size:
        return NumberKey(entry.Size);
    default:
        return 0;
    }
}

void SortRange(std::vector<DirEntry>& entries, int lo, int hi, SortKeyKind kind) {
    if (lo < 0 || hi >= static_cast<int>(entries.size()) || lo >= hi)
        return;
    Reorder(entries, lo, SortedPositions(entries, lo, hi, kind));
}

} // namespace

std::vector<uint32_t> SortedPositions(const std::vector<DirEntry>& entries, int lo, int hi,
                                      SortKeyKind kind) {
    std::vector<SortKey> keys;
    keys.reserve(static_cast<size_t>(std::max(0, hi - lo + 1)));
    size_t bytes = 0;
    for (int pos = lo; pos <= hi; ++pos)
        bytes += entries[static_cast<size_t>(pos)].Name.size();
    FoldedNames folded(bytes);
    for (int pos = lo; pos <= hi; ++pos) {
        const DirEntry& entry = entries[static_cast<size_t>(pos)];
        auto length = static_cast<uint32_t>(entry.Name.size());
        size_t dot = entry.Name.rfind('.');
        std::string_view extension = dot == std::string::npos
                                         ? std::string_view()
                                         : std::string_view(entry.Name).substr(dot + 1);
        keys.push_back({FirstKey(entry, extension, kind), PrefixKey(entry.Name),
                        PrefixKey(entry.Name, 8), folded.Add(entry.Name), length,
                        dot == std::string::npos ? length + 1 : static_cast<uint32_t>(dot) + 1,
                        static_cast<uint32_t>(pos)});
    }
    // Every comparison ends on the position, so the plain sort is stable.
    std::sort(keys.begin(), keys.end(), KeyLess(entries, folded, kind));
    std::vector<uint32_t> order(keys.size());
    for (size_t k = 0; k < keys.size(); ++k)
        order[k] = keys[k].position;
    return order;
}

void Reorder(std::vector<DirEntry>& entries, int lo, std::vector<uint32_t> order) {
    // Follows each cycle of the permutation, one move per entry. `order` marks the
    // places done by pointing them at themselves.
    const auto base = static_cast<uint32_t>(lo);
    for (uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start + base)
            continue;
        DirEntry held = std::move(entries[start + base]);
        uint32_t place = start;
        while (order[place] != start + base) {
            uint32_t from = order[place];
            entries[place + base] = std::move(entries[from]);
            order[place] = place + base;
            place = from - base;
        }
        entries[place + base] = std::move(held);
        order[place] = place + base;
    }
}

void CQuickSort(std::vector<DirEntry>& entries, int lo, int hi) {
    SortRange(entries, lo, hi, SortKeyKind::Name);
}

} // namespace tarvex
