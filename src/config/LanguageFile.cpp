#include "config/LanguageFile.h"

#include <cstdint>
#include <string>

#include "core/TextUtil.h"
#include "platform/Files.h"

namespace tarvex {

namespace {

constexpr std::string_view kHeader = "TARVEX LANGUAGE FILE";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Number ranges of a language file line and the table each one addresses.
constexpr long kPlaceholderHelpBase = 10000;
constexpr long kCommandDescriptionBase = 20000;
constexpr long kExternalCommandNumber = 30000;
constexpr int kExternalCommandDescription = 88;

// Length of the UTF-8 sequence that starts at `at`, or 0 when it is not valid UTF-8
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return 0;
    uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Windows-1252 characters of 0x80..0x9F; the five unassigned bytes keep their Latin-1 value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Language files are 8-bit text. The program shows UTF-8, so a line that is not already
// UTF-8 is read as Windows-1252 (Latin-1 with printable characters in 0x80..0x9F).
std::string ToUtf8(std::string_view line) {
    if (IsValidUtf8(line))
        return std::string(line);
    std::string out;
    out.reserve(line.size() * 2);
    for (char c : line) {
        uint8_t b = static_cast<uint8_t>(c);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t{b});
    }
    return out;
}

// The entry that a line's number addresses, or nullptr when it addresses none.
std::string* EntryFor(Texts& texts, double number) {
    if (!(number >= 0 && number <= kExternalCommandNumber))
        return nullptr;
    long n = static_cast<long>(number);
    auto pick = [](auto& table, long index) -> std::string* {
        if (index < 0 || index >= static_cast<long>(table.size()))
            return nullptr;
        return &table[static_cast<size_t>(index)];
    };
    if (n < kPlaceholderHelpBase)
        return pick(texts.UiText, n);
    if (n < kCommandDescriptionBase)
        return pick(texts.PlaceholderHelp, n - kPlaceholderHelpBase);
    if (n < kExternalCommandNumber)
        return pick(texts.CommandDescriptions, n - kCommandDescriptionBase);
    if (n == kExternalCommandNumber)
        return pick(texts.CommandDescriptions, kExternalCommandDescription);
    return nullptr;
}

} // namespace

void ApplyLanguageLine(Texts& texts, std::string_view line) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    std::string_view number = line.substr(0, colon);
    size_t first = number.find_first_not_of(' ');
    bool append = first != std::string_view::npos && number[first] == '+';
    if (append)
        number.remove_prefix(first + 1);
    std::string* entry = EntryFor(texts, LeadingNumber(number));
    if (entry == nullptr)
        return;
    std::string text = ToUtf8(line.substr(colon + 1));
    if (append)
        *entry += '\r' + text;
    else
        *entry = std::move(text);
}

LanguageLoad LoadLanguageFile(Texts& texts, std::string_view drivePath) {
    platform::LineReader reader(drivePath);
    std::string header;
    if (!reader.IsOpen() || !reader.Next(header))
        header.clear();
    // Some editors put a byte order mark in front of a UTF-8 file.
    if (header.starts_with(kByteOrderMark))
        header.erase(0, kByteOrderMark.size());
    if (!EqualsNoCase(header, kHeader)) {
        SetDefaultTexts(texts);
        return LanguageLoad::WrongHeader;
    }
    std::string line;
    while (reader.Next(line))
        ApplyLanguageLine(texts, line);
    return LanguageLoad::Loaded;
}

} // namespace tarvex
