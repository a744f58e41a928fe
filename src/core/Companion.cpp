#include "core/Companion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/Files.h"

namespace tarvex {

namespace {

constexpr int kCompanionVersion = 24;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "1234567" -> "1,234,567"; `digits` holds digits only, without leading zeros.
std::string GroupByThrees(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string_view TakeDigits(std::string_view& text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Numbers in exponent form ("1.5E+15") come from the display of large doubles.
std::string FromExponentForm(std::string_view number) {
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return "0";
    return CGMK(value);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// testArchive: the archive type from the file's first bytes. A JAR is a ZIP that carries a
// manifest, found in the central directory or, when that cannot be read, among the local
// headers from the start of the file.
enum class ArchiveCode : int { None = 0, Zip = 1, Cab = 2, Arj = 3, Rar = 4, Lha = 5, Jar = 6 };

constexpr int64_t kHeadLength = 16;

// ARJ main header: 0x60 0xEA, then the 16-bit size of the basic header (at most 2600).
constexpr size_t kArjHeaderSizeOffset = 2;
constexpr int kArjMaxHeaderSize = 2600;

bool ArjHeaderSizeValid(std::string_view head) {
    if (head.size() < kArjHeaderSizeOffset + 2)
        return false;
    int size = static_cast<uint8_t>(head[kArjHeaderSizeOffset]) |
               static_cast<uint8_t>(head[kArjHeaderSizeOffset + 1]) << 8;
    return size > 0 && size <= kArjMaxHeaderSize;
}

struct Signature {
    std::string_view Bytes; // '?' matches any byte
    size_t Offset;
    ArchiveCode Code;
    bool (*Check)(std::string_view head);
};

using namespace std::string_view_literals;

const Signature kSignatures[] = {
    {"PK\x03\x04"sv, 0, ArchiveCode::Zip, nullptr},
    {"PK\x05\x06"sv, 0, ArchiveCode::Zip, nullptr}, // an empty ZIP
    {"MSCF"sv, 0, ArchiveCode::Cab, nullptr},
    {"\x60\xea"sv, 0, ArchiveCode::Arj, ArjHeaderSizeValid},
    {"Rar!\x1a\x07"sv, 0, ArchiveCode::Rar, nullptr},
    {"-lh?-"sv, 2, ArchiveCode::Lha, nullptr},
    {"-lz?-"sv, 2, ArchiveCode::Lha, nullptr},
};

bool Matches(std::string_view head, const Signature& signature) {
    if (head.size() < signature.Offset + signature.Bytes.size())
        return false;
    for (size_t i = 0; i < signature.Bytes.size(); ++i) {
        char expected = signature.Bytes[i];
        if (expected != '?' && head[signature.Offset + i] != expected)
            return false;
    }
    return signature.Check == nullptr || signature.Check(head);
}

ArchiveCode CodeFromHead(std::string_view head) {
    for (const Signature& signature : kSignatures) {
        if (Matches(head, signature))
            return signature.Code;
    }
    return ArchiveCode::None;
}

// Up to `count` bytes from `offset`; fewer at the end of the file or on a read error.
std::string ReadAt(platform::File& file, uint64_t offset, uint64_t count) {
    std::string data;
    std::error_code error;
    if (!file.Seek(static_cast<int64_t>(offset), error))
        return data;
    data.resize(count);
    uint64_t filled = 0;
    while (filled < count) {
        int64_t got = file.Read(data.data() + filled, static_cast<int64_t>(count - filled), error);
        if (got <= 0)
            break;
        filled += static_cast<uint64_t>(got);
    }
    data.resize(filled);
    return data;
}

uint32_t Le16(std::string_view data, size_t at) {
    return static_cast<uint8_t>(data[at]) |
           static_cast<uint32_t>(static_cast<uint8_t>(data[at + 1])) << 8;
}

uint32_t Le32(std::string_view data, size_t at) {
    return Le16(data, at) | Le16(data, at + 2) << 16;
}

bool IsManifestName(std::string_view name) {
    constexpr std::string_view kManifest = "META-INF/MANIFEST.MF";
    if (name.size() != kManifest.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 32) : name[i];
        if (c != kManifest[i])
            return false;
    }
    return true;
}

// ZIP records, little-endian; offsets from the record's signature:
//   end of central directory     central directory header     local file header
//    0 "PK\5\6"                    0 "PK\1\2"                   0 "PK\3\4"
//   12 directory size (32)        28 name length (16)           6 flags (16)
//   16 directory offset (32)      30 extra length (16)         18 compressed size (32)
//   20 comment length (16)        32 comment length (16)       26 name length (16)
//   22 comment                    46 name                      28 extra length (16)
//                                                              30 name
constexpr std::string_view kZipEndSignature = "PK\x05\x06"sv;
constexpr std::string_view kZipCentralSignature = "PK\x01\x02"sv;
constexpr std::string_view kZipLocalSignature = "PK\x03\x04"sv;
constexpr uint64_t kEndRecordLength = 22;
constexpr size_t kEndDirectorySize = 12;
constexpr size_t kEndDirectoryOffset = 16;
constexpr uint64_t kMaxZipComment = 65535;
constexpr size_t kCentralHeaderLength = 46;
constexpr size_t kCentralNameLength = 28;
constexpr size_t kCentralExtraLength = 30;
constexpr size_t kCentralCommentLength = 32;
constexpr uint64_t kLocalHeaderLength = 30;
constexpr size_t kLocalFlags = 6;
constexpr size_t kLocalCompressedSize = 18;
constexpr size_t kLocalNameLength = 26;
constexpr size_t kLocalExtraLength = 28;
constexpr uint32_t kFlagSizesFollowData = 0x08;
// Bounds that keep a damaged or huge file from costing much.
constexpr uint64_t kMaxDirectoryRead = 8u << 20;
constexpr int kMaxLocalHeaders = 4096;

enum class ManifestSearch { Found, Absent, Unreadable };

ManifestSearch WalkCentralDirectory(std::string_view directory) {
    size_t pos = 0;
    while (pos + kCentralHeaderLength <= directory.size()) {
        if (directory.substr(pos, 4) != kZipCentralSignature)
            return ManifestSearch::Unreadable;
        size_t nameLength = Le16(directory, pos + kCentralNameLength);
        size_t nameAt = pos + kCentralHeaderLength;
        if (IsManifestName(directory.substr(nameAt, nameLength)))
            return ManifestSearch::Found;
        pos = nameAt + nameLength + Le16(directory, pos + kCentralExtraLength) +
              Le16(directory, pos + kCentralCommentLength);
    }
    return ManifestSearch::Absent;
}

// Position of the end record within `tail`: the last signature whose record fits.
size_t FindEndRecord(std::string_view tail) {
    size_t at = tail.rfind(kZipEndSignature);
    while (at != std::string_view::npos && at + kEndRecordLength > tail.size())
        at = at == 0 ? std::string_view::npos : tail.rfind(kZipEndSignature, at - 1);
    return at;
}

ManifestSearch SearchCentralDirectory(platform::File& file, uint64_t size) {
    if (size < kEndRecordLength)
        return ManifestSearch::Unreadable;
    uint64_t tailLength = std::min(size, kEndRecordLength + kMaxZipComment);
    uint64_t tailStart = size - tailLength;
    std::string tail = ReadAt(file, tailStart, tailLength);
    size_t at = FindEndRecord(tail);
    if (at == std::string_view::npos)
        return ManifestSearch::Unreadable;
    uint64_t directorySize = Le32(tail, at + kEndDirectorySize);
    uint64_t directoryOffset = Le32(tail, at + kEndDirectoryOffset);
    if (directoryOffset + directorySize > tailStart + at)
        return ManifestSearch::Unreadable; // damaged, or a ZIP64 archive
    return WalkCentralDirectory(
        ReadAt(file, directoryOffset, std::min(directorySize, kMaxDirectoryRead)));
}

bool SearchLocalHeaders(platform::File& file, uint64_t size) {
    uint64_t pos = 0;
    for (int i = 0; i < kMaxLocalHeaders && pos + kLocalHeaderLength <= size; ++i) {
        std::string header = ReadAt(file, pos, kLocalHeaderLength);
        if (header.size() < kLocalHeaderLength || !header.starts_with(kZipLocalSignature))
            return false;
        uint32_t nameLength = Le16(header, kLocalNameLength);
        if (IsManifestName(ReadAt(file, pos + kLocalHeaderLength, nameLength)))
            return true;
        uint32_t compressed = Le32(header, kLocalCompressedSize);
        if ((Le16(header, kLocalFlags) & kFlagSizesFollowData) != 0 && compressed == 0)
            return false; // the next header cannot be found without decompressing
        pos += kLocalHeaderLength + nameLength + Le16(header, kLocalExtraLength) + compressed;
    }
    return false;
}

bool ZipHasManifest(platform::File& file) {
    std::optional<uint64_t> size = file.Size();
    if (size) {
        ManifestSearch central = SearchCentralDirectory(file, *size);
        if (central != ManifestSearch::Unreadable)
            return central == ManifestSearch::Found;
    }
    return SearchLocalHeaders(file, size.value_or(UINT64_MAX));
}

// DeNCode: an obscuring transform, not cryptography. A 64-bit state is hashed from the key
// bytes (FNV-1a); a SplitMix64 sequence from that state gives one keystream byte per block
// byte, which is XORed in, so the same key turns plain text into code and back. After the
// block the key steps to a new text of the same length that depends on the old key alone,
// never on the data: encoder and decoder that start from the same key and use the same
// block sizes walk the same keys. The new key holds printable, non-blank ASCII, so it can
// be stored again as a configuration text.
constexpr int kMaxCodeBlock = 32768;
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;
constexpr uint64_t kKeyStepSalt = 0x6b65792d73746570ull; // separates key steps from data
constexpr uint8_t kFirstKeyChar = 0x21;                  // '!'
constexpr int kKeyCharCount = 0x7e - 0x21 + 1;           // '!' .. '~'

uint64_t HashKey(std::string_view key) {
    uint64_t hash = kFnvOffset;
    for (char c : key) {
        hash ^= static_cast<uint8_t>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void StepKey(std::string& key, uint64_t keyHash) {
    uint64_t state = keyHash ^ kKeyStepSalt;
    for (char& c : key)
        c = static_cast<char>(kFirstKeyChar + SplitMix64(state) % kKeyCharCount);
}

} // namespace

int DLLVersion() {
    return kCompanionVersion;
}

// Archive libraries are reported absent until the archive layer lands: the status text
// stays as the caller prepared it ("AAAAAA").
void InitArchiverDLLs(std::string& /*status*/) {}

// Nothing was loaded, so there is nothing to release.
void FreeArchiverDLLs() {}

int CRInStr(std::string_view text, std::string_view pattern) {
    if (pattern.empty())
        return 0;
    size_t at = text.rfind(pattern);
    return at == std::string_view::npos ? 0 : static_cast<int>(at + 1);
}

std::string CRemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ')
            result += c;
    }
    return result;
}

std::string CGMK(std::string_view decimal) {
    // Callers often pass numbers with the leading blank of their decimal text.
    std::string_view number = TrimBlanks(decimal);
    std::string_view rest = number;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string_view whole = TakeDigits(rest);
    std::string_view fraction;
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        fraction = TakeDigits(rest);
    }
    if (whole.empty() && fraction.empty())
        return "0";
    if (!rest.empty())
        return rest.front() == 'e' || rest.front() == 'E' ? FromExponentForm(number) : "0";
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty())
        return "0";
    return (negative ? "-" : "") + GroupByThrees(whole);
}

std::string CGMK(double value) {
    if (!std::isfinite(value))
        return "0";
    // A double's whole part has at most 309 digits.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::trunc(value));
    return CGMK(std::string_view(digits));
}

uint32_t CConvertToDez(std::string_view hex) {
    hex = TrimBlanks(hex);
    if (hex.starts_with('$'))
        hex.remove_prefix(1);
    else if (hex.starts_with("0x") || hex.starts_with("0X"))
        hex.remove_prefix(2);
    uint32_t value = 0;
    for (char c : hex) {
        int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<uint32_t>(digit); // wraps to 32 bits
    }
    return value;
}

double CMaxOf(double a, double b) {
    return a < b ? b : a;
}

double CMultiply(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0) {
    return b3 * 16777216.0 + b2 * 65536.0 + b1 * 256.0 + b0;
}

int compareByteBuffers(const void* block1, const void* block2, int64_t length) {
    if (length <= 0 || block1 == block2)
        return 0;
    if (block1 == nullptr || block2 == nullptr)
        return block1 == nullptr ? -1 : 1;
    int order = std::memcmp(block1, block2, static_cast<size_t>(length));
    return (order > 0) - (order < 0);
}

int testArchive(std::string_view drivePath) {
    std::error_code error;
    platform::File file = platform::File::Open(drivePath, platform::OpenMode::Read, error);
    if (error || !file.IsOpen())
        return 0;
    ArchiveCode code = CodeFromHead(ReadAt(file, 0, kHeadLength));
    if (code == ArchiveCode::Zip && ZipHasManifest(file))
        code = ArchiveCode::Jar;
    return static_cast<int>(code);
}

void DeNCode(uint8_t* block, int length, std::string& key) {
    if (block == nullptr || length <= 0 || key.empty())
        return;
    uint64_t keyHash = HashKey(key);
    uint64_t state = keyHash;
    uint64_t word = 0;
    int count = std::min(length, kMaxCodeBlock);
    for (int i = 0; i < count; ++i) {
        if (i % 8 == 0)
            word = SplitMix64(state);
        block[i] ^= static_cast<uint8_t>(word >> (8 * (i % 8)));
    }
    StepKey(key, keyHash);
}

} // namespace tarvex
