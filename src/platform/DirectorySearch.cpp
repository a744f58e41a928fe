// Directory search: the hot path of reading a directory, so one readdir pass, one statx
// relative to the directory and one extended-attribute read per entry.
#include "platform/DirectorySearch.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Attributes.h"
#include "platform/DosAttributes.h"
#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Full searches ask statx for type, mode, size and the three times; name-and-size searches ask
// only for type and size, which is all FillEntry reads for them.
constexpr unsigned statxMask =
    STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_BTIME;
constexpr unsigned sizeMask = STATX_TYPE | STATX_SIZE;

struct PatternParts {
    std::string folder; // drive form
    std::string pattern;
};

PatternParts SplitPattern(std::string_view drivePattern) {
    size_t cut = drivePattern.find_last_of("\\/");
    if (cut != std::string_view::npos)
        return {std::string(drivePattern.substr(0, cut + 1)),
                std::string(drivePattern.substr(cut + 1))};
    if (drivePattern.size() >= 2 && drivePattern[1] == ':')
        return {std::string(drivePattern.substr(0, 2)), std::string(drivePattern.substr(2))};
    return {".", std::string(drivePattern)};
}

bool HasWildcards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

FileTime FromStatx(const struct statx_timestamp& stamp) {
    return FileTimeFromUnix(stamp.tv_sec, stamp.tv_nsec);
}

// Reads one directory entry's details; false when it vanished. `folder` is the host path
// of the open directory `dirFd`.
bool FillEntry(int dirFd, std::string_view folder, FindData& data, SearchDetail detail) {
    const unsigned mask = detail == SearchDetail::Full ? statxMask : sizeMask;
    struct statx info {};
    // The first statx follows links; when it fails, as for a link leading nowhere, the second
    // describes the link itself.
    if (::statx(dirFd, data.name.c_str(), AT_NO_AUTOMOUNT, mask, &info) != 0 &&
        ::statx(dirFd, data.name.c_str(), AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW, mask, &info) != 0)
        return false;
    const bool isDirectory = S_ISDIR(info.stx_mode);
    data.size = isDirectory ? 0 : info.stx_size;
    // Name-and-size searches skip the extended-attribute read and the times, keeping only the
    // Directory bit.
    if (detail == SearchDetail::NameAndSize) {
        data.attributes = isDirectory ? Attr::Directory : 0;
        return true;
    }
    data.attributes = detail::AttributesOf(
        info.stx_mode, data.name, detail::StoredDosBitsAt(dirFd, data.name.c_str(), folder));
    data.lastWriteTime = FromStatx(info.stx_mtime);
    data.lastAccessTime = FromStatx(info.stx_atime);
    // Without a birth time from the file system, creation time falls back to the last write time.
    data.creationTime =
        (info.stx_mask & STATX_BTIME) ? FromStatx(info.stx_btime) : data.lastWriteTime;
    return true;
}

using Visitor = std::function<void(FindData&, size_t)>;

void FindWithWildcards(const std::string& hostDir, std::string_view pattern, const Visitor& visit,
                       SearchDetail detail) {
    // A folder that cannot be opened yields no entries and no error.
    DIR* dir = detail::OpenDirectory(hostDir);
    if (!dir)
        return;
    std::vector<std::string> names = detail::ReadNames(dir);
    // Aliases count collisions over the whole directory, whatever the pattern.
    std::vector<std::string> aliases = detail == SearchDetail::Full
                                           ? AlternateNames(names)
                                           : std::vector<std::string>(names.size());
    const bool everything = pattern == "*" || pattern == "*.*";
    FindData data;
    for (size_t i = 0; i < names.size(); ++i) {
        // Names holding a drive path's separators show them as stand-ins.
        const bool standIns = names[i].find_first_of("\\:") != std::string::npos;
        std::string shown = standIns ? DriveName(names[i]) : std::string();
        if (!everything && !WildcardMatch(pattern, standIns ? shown : names[i]))
            continue;
        // Moving out of names leaves names.size() unchanged, so it still serves as the total
        // passed to visit.
        data.name = std::move(names[i]);
        data.shortName = std::move(aliases[i]);
        // An entry that vanished since it was read is skipped. FillEntry needs the host name, so
        // the shown name replaces it only afterwards.
        if (FillEntry(::dirfd(dir), hostDir, data, detail)) {
            if (standIns)
                data.name = std::move(shown);
            visit(data, names.size());
        }
    }
    ::closedir(dir);
}

// A plain name finds the one entry it resolves to (exact, case-free or by its alias).
std::vector<FindData> FindPlain(const PatternParts& parts) {
    // "/" is refused because it has no parent folder to open.
    std::optional<std::string> host = ToHostPath(JoinPath(parts.folder, parts.pattern));
    if (!host || *host == "/")
        return {};
    std::string parent(detail::HostParent(*host));
    int dirFd = detail::OpenHost(parent, O_RDONLY | O_DIRECTORY);
    if (dirFd < 0)
        return {};
    FindData data;
    data.name = std::string(detail::HostBaseName(*host));
    const bool found = FillEntry(dirFd, parent, data, SearchDetail::Full);
    ::close(dirFd);
    if (!found)
        return {};
    data.shortName = detail::AliasInDirectory(parent, data.name);
    data.name = DriveName(data.name);
    return {std::move(data)};
}

} // namespace

void VisitFiles(std::string_view drivePattern, const Visitor& visit, SearchDetail detail) {
    PatternParts parts = SplitPattern(drivePattern);
    // An empty name, "." or "..", finds nothing, so a pattern ending in a separator gives no
    // results.
    if (parts.pattern.empty() || parts.pattern == "." || parts.pattern == "..")
        return;
    if (!HasWildcards(parts.pattern)) {
        for (FindData& data : FindPlain(parts))
            visit(data, 1);
        return;
    }
    if (std::optional<std::string> hostDir = ToHostPath(parts.folder))
        FindWithWildcards(*hostDir, parts.pattern, visit, detail);
}

// Reserves on the first visit, capped at 4096, so most folders need one allocation without
// reserving a huge folder's full size at once.
std::vector<FindData> FindFiles(std::string_view drivePattern) {
    std::vector<FindData> results;
    VisitFiles(drivePattern, [&](FindData& found, size_t total) {
        if (results.empty())
            results.reserve(std::min<size_t>(total, 4096));
        results.push_back(std::move(found));
    });
    return results;
}

// Splits the pattern like VisitFiles but stops at the first hit. A plain name only has to exist,
// and a link counts even if its target does not. A wildcard scan stats only matching names and
// computes no aliases or attributes.
bool AnyMatch(std::string_view drivePattern) {
    PatternParts parts = SplitPattern(drivePattern);
    if (parts.pattern.empty() || parts.pattern == "." || parts.pattern == "..")
        return false;
    if (!HasWildcards(parts.pattern)) {
        std::optional<std::string> host = ToHostPath(JoinPath(parts.folder, parts.pattern));
        struct stat info {};
        return host && *host != "/" && detail::StatHost(*host, info, detail::Follow::No);
    }
    std::optional<std::string> hostDir = ToHostPath(parts.folder);
    DIR* dir = hostDir ? detail::OpenDirectory(*hostDir) : nullptr;
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        struct stat info {};
        // Only names holding a drive path's separators are shown otherwise.
        const bool standIns = name.find_first_of("\\:") != std::string_view::npos;
        const std::string shown = standIns ? DriveName(name) : std::string();
        // A matching name that fails fstatat, such as one removed since readdir, does not count,
        // and the scan goes on.
        if (name != "." && name != ".." &&
            WildcardMatch(parts.pattern, standIns ? std::string_view(shown) : name) &&
            ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace platform
