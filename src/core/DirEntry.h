#pragma once
// One entry of a listing: a file or directory of a directory, an archive or an image.
// Kept small (about 100 bytes, a 30,000-entry folder is 3 MB): the texts shown for an
// entry (its size text and display line) are made when a row shows it.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tarvex {

// Cached file-type lookup of an entry's colours.
constexpr int kTypeNotLookedUp = -1;
constexpr int kNoFileType = 9999;

// "RHSA" with '-' for a clear bit, in four bytes.
struct AttributeLetters {
    std::array<char, 4> Letters{'-', '-', '-', '-'};

    AttributeLetters() = default;
    AttributeLetters(std::string_view text) { *this = text; }
    AttributeLetters& operator=(std::string_view text) {
        for (size_t k = 0; k < Letters.size(); ++k)
            Letters[k] = k < text.size() ? text[k] : '-';
        return *this;
    }
    std::string_view View() const { return {Letters.data(), Letters.size()}; }
    operator std::string_view() const { return View(); }
    bool operator==(const AttributeLetters&) const = default;
    bool operator==(std::string_view text) const { return View() == text; }
    friend std::ostream& operator<<(std::ostream& out, const AttributeLetters& a) {
        return out << a.View();
    }
};

// The letters of an entry's attribute bits.
AttributeLetters AttributeText(uint32_t bits);

struct DirEntry {
    std::string Name;      // long name, without path
    std::string ShortName; // 8.3 alternate name; the long name when there is none
    double Size = 0;       // bytes
    double Date = 0;       // last write, local, days since 1899-12-30
    int TypeIndex = kTypeNotLookedUp;
    int NameLength = 0; // characters of Name
    AttributeLetters Attributes;
    bool IsDir = false;
    bool Selected = false;
};

// How a listing's lines are laid out (see lister/LineLayout.h), and which name they show.
enum class LineForm : unsigned char { Normal, Wide };
enum class LineNames : unsigned char { Long, Short };

} // namespace tarvex
