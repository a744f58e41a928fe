#include "lister/LineLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/CharWidth.h"
#include "core/TextUtil.h"

namespace tarvex {

namespace {

struct Columns {
    int extra;      // blanks after the name column
    int sizeEnd;    // last column of the size text, after the name column
    int attributes; // first attribute column, after the name column
    int date;       // first date column, after the name column
};

constexpr Columns kNormal{34, 4, 6, 11};
constexpr Columns kWide{40, 10, 13, 18};

// Room for any size text: 20 digits of a 64-bit size, or "<DIR>".
constexpr size_t kSizeTextRoom = 24;

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A wide line holds one cell per column. A character two columns wide fills its first cell
// and leaves kSecondHalf in the next one, which Narrow drops.
constexpr char32_t kSecondHalf = 0;

// Writes `text` into `line` starting at 1-based column `column`. A wide character that
// loses one of its halves is replaced by a blank, so the columns after it stay in place.
void Overwrite(std::u32string& line, int column, std::u32string_view text) {
    size_t first = static_cast<size_t>(column - 1);
    size_t end = std::min(first + text.size(), line.size());
    if (first >= end)
        return;
    if (line[first] == kSecondHalf && first > 0)
        line[first - 1] = U' ';
    if (end < line.size() && line[end] == kSecondHalf)
        line[end] = U' ';
    for (size_t at = first; at < end; ++at)
        line[at] = text[at - first];
}

// The name as cells, at most `columns` of them; a wide character that does not fit
// whole is left out.
std::u32string Widen(std::string_view text, int columns) {
    std::u32string wide;
    for (int k = 0; static_cast<int>(wide.size()) < columns; ++k) {
        std::string one = CharMid(text, k, 1);
        if (one.empty())
            break;
        int width = CharColumns(one);
        if (static_cast<int>(wide.size()) + width > columns)
            break;
        // Characters are kept as their byte sequences packed into one code unit, so a
        // name that is not valid UTF-8 comes back byte for byte.
        char32_t packed = 0;
        for (unsigned char byte : one)
            packed = (packed << 8) | byte;
        wide.push_back(packed);
        if (width == 2)
            wide.push_back(kSecondHalf);
    }
    return wide;
}

std::string Narrow(const std::u32string& wide) {
    std::string text;
    text.reserve(wide.size() + 8);
    for (char32_t packed : wide) {
        if (packed == kSecondHalf)
            continue;
        char bytes[4];
        int count = 0;
        for (char32_t rest = packed; rest != 0 || count == 0; rest >>= 8)
            bytes[count++] = static_cast<char>(rest & 0xFF);
        while (count > 0)
            text.push_back(bytes[--count]);
    }
    return text;
}

std::u32string Ascii(std::string_view text) {
    return std::u32string(text.begin(), text.end());
}

void Place(std::string& line, int column, std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k) {
        size_t at = static_cast<size_t>(column - 1) + k;
        if (at < line.size())
            line[at] = text[k];
    }
}

// The size text into `room`; returns its length.
size_t WriteSizeText(const DirEntry& entry, char* room) {
    if (entry.IsDir) {
        constexpr std::string_view dir = "<DIR>";
        std::copy(dir.begin(), dir.end(), room);
        return dir.size();
    }
    auto result = std::to_chars(room, room + kSizeTextRoom, static_cast<uint64_t>(entry.Size));
    return static_cast<size_t>(result.ptr - room);
}

// Two digits of `value` at `at`.
void TwoDigits(char* at, long long value) {
    at[0] = static_cast<char>('0' + value / 10 % 10);
    at[1] = static_cast<char>('0' + value % 10);
}

} // namespace

std::string BuildLine(const DirEntry& entry, std::string_view name, int width, LineForm form) {
    const Columns& c = form == LineForm::Wide ? kWide : kNormal;
    char dateRoom[32];
    std::string_view date(
        dateRoom, static_cast<size_t>(std::min(WriteDate(entry.Date, dateRoom), kDateLength)));
    char sizeRoom[kSizeTextRoom];
    std::string_view size(sizeRoom, WriteSizeText(entry, sizeRoom));
    int sizeStart = width + c.sizeEnd + 1 - static_cast<int>(size.size());
    if (IsAscii(name)) {
        std::string line(static_cast<size_t>(width + c.extra), ' ');
        Place(line, 1, name.substr(0, static_cast<size_t>(width)));
        Place(line, sizeStart, size);
        Place(line, width + c.attributes, entry.Attributes.View());
        Place(line, width + c.date, date);
        return line;
    }
    std::u32string line(static_cast<size_t>(width + c.extra), U' ');
    Overwrite(line, 1, Widen(name, width));
    Overwrite(line, sizeStart, Ascii(size));
    Overwrite(line, width + c.attributes, Ascii(entry.Attributes.View()));
    Overwrite(line, width + c.date, Ascii(date));
    return Narrow(line);
}

int LineLength(int width, LineForm form) {
    return width + (form == LineForm::Wide ? kWide : kNormal).extra;
}

std::string SizeText(const DirEntry& entry) {
    char room[kSizeTextRoom];
    return std::string(room, WriteSizeText(entry, room));
}

std::string FormatDate(double date) {
    char text[32];
    return std::string(text, static_cast<size_t>(WriteDate(date, text)));
}

int WriteDate(double date, char* text) {
    // Days since 1899-12-30 to a civil date (proleptic Gregorian).
    double whole = std::floor(date);
    long long seconds = std::llround((date - whole) * 86400.0);
    long long days = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    long long z = days - 25569 + 719468; // shift to 0000-03-01
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long day = doy - (153 * mp + 2) / 5 + 1;
    long long month = mp < 10 ? mp + 3 : mp - 9;
    long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // The year as "%04lld" writes it (a minus sign counts in the width); the rest is
    // always two digits.
    char* at = text;
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, year < 0 ? -year : year).ptr;
    int count = static_cast<int>(end - digits);
    if (year < 0)
        *at++ = '-';
    for (int pad = (year < 0 ? 3 : 4) - count; pad > 0; --pad)
        *at++ = '0';
    at = std::copy(digits, end, at);
    const long long parts[] = {month, day, seconds / 3600, (seconds / 60) % 60, seconds % 60};
    const char separators[] = {'-', '-', ' ', ':', ':'};
    for (size_t k = 0; k < std::size(parts); ++k) {
        *at++ = separators[k];
        TwoDigits(at, parts[k]);
        at += 2;
    }
    return static_cast<int>(at - text);
}

double MakeDate(int year, int month, int day, int hour, int minute, int second) {
    long long y = month <= 2 ? year - 1 : year;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long mp = month > 2 ? month - 3 : month + 9;
    long long doy = (153 * mp + 2) / 5 + day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long long days = era * 146097 + doe - 719468 + 25569;
    return static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

} // namespace tarvex
