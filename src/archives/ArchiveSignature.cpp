#include "archives/ArchiveSignature.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace tarvex {

namespace {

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

} // namespace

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

} // namespace tarvex
