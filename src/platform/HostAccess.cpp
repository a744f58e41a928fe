/*
 * Implements the shared platform helpers: it turns drive-form paths into a letter plus components
 * against the current directory, joins and splits host paths, lists host directories through
 * descriptors, resolves drive-form names to existing host entries, and guards writes on cdrom
 * drives. Name resolution tries cheap lstat calls first, on the decoded name and then on the name
 * as written, before falling back to the cached search of the folder's names. The listing helpers
 * take over the descriptor they open and close it on every path.
 */
#include "platform/HostAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/DirectorySearch.h"
#include "platform/NameCache.h"
#include "platform/Paths.h"

namespace platform::detail {
namespace {

// FoldAscii raises only a-z, so this accepts ASCII letters in either case: 'c' and 'C' pass, '1'
// does not.
bool IsLetter(char c) {
    return FoldAscii(c) >= 'A' && FoldAscii(c) <= 'Z';
}

// Adds the components of `text` to `parts`, applying "." and "..".
void AppendComponents(DrivePathParts& parts, std::string_view text) {
    // The loop also runs at start == size, so a last component with no separator after it is
    // taken. For "\a\b" (size 4): "" is skipped, then "a", then "b", and start becomes 5, which
    // ends the loop.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        std::string_view component = text.substr(start, end - start);
        // A ".." at the root is dropped instead of failing, so "C:\..\x" becomes C:\x.
        if (component == "..") {
            if (!parts.components.empty())
                parts.components.pop_back();
        } else if (!component.empty() && component != ".") {
            parts.components.emplace_back(component);
        }
        start = end + 1;
    }
}

// The current directory as parts (it is always absolute).
std::optional<DrivePathParts> CurrentParts() {
    std::string current = CurrentDirectory();
    // Anything without a letter and colon gives no parts, and SplitDrivePath then rejects every
    // path without a drive letter.
    if (current.size() < 2 || current[1] != ':')
        return std::nullopt;
    DrivePathParts parts;
    parts.letter = FoldAscii(current[0]);
    AppendComponents(parts, std::string_view(current).substr(2));
    return parts;
}

} // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

std::optional<DrivePathParts> SplitDrivePath(std::string_view path) {
    // A leading double separator is a network path and is refused.
    if (path.empty() || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])))
        return std::nullopt;
    const bool hasLetter = path.size() >= 2 && path[1] == ':';
    if (hasLetter && !IsLetter(path[0]))
        return std::nullopt;
    std::string_view rest = hasLetter ? path.substr(2) : path;
    DrivePathParts parts;
    if (hasLetter) {
        parts.letter = FoldAscii(path[0]);
    } else {
        std::optional<DrivePathParts> current = CurrentParts();
        if (!current)
            return std::nullopt;
        parts.letter = current->letter;
        // Here rest is the whole non-empty path, so rest[0] exists. A leading separator keeps only
        // the current drive letter; otherwise the current components are the base the new ones are
        // added to.
        if (!IsSeparator(rest[0]))
            parts.components = std::move(current->components);
    }
    AppendComponents(parts, rest);
    return parts;
}

std::string JoinDrivePath(const DrivePathParts& parts) {
    // The result always starts with the letter and ':'. A root with no components gets a single
    // backslash: 'C', {} gives "C:\", and 'C', {"a","b"} gives "C:\a\b".
    std::string result{parts.letter, ':'};
    for (const std::string& component : parts.components)
        result.append("\\").append(component);
    if (parts.components.empty())
        result += '\\';
    return result;
}

std::string JoinHost(std::string_view folder, std::string_view name) {
    std::string result(folder);
    // A slash is added only when missing, so "/" and "x" give "/x", not "//x".
    if (result.empty() || result.back() != '/')
        result += '/';
    result.append(name);
    return result;
}

std::string_view HostParent(std::string_view hostPath) {
    size_t slash = hostPath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // The root stays its own parent ("/x" gives "/"); a path with no slash at all has an empty
    // parent.
    return slash == 0 ? hostPath.substr(0, 1) : hostPath.substr(0, slash);
}

std::string_view HostBaseName(std::string_view hostPath) {
    size_t slash = hostPath.rfind('/');
    return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

DIR* OpenDirectory(const std::string& hostDir) {
    int fd = OpenHost(hostDir, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return nullptr;
    // fdopendir takes over the descriptor only when it succeeds, so it is closed here on failure.
    DIR* dir = ::fdopendir(fd);
    if (!dir)
        ::close(fd);
    return dir;
}

std::vector<std::string> ReadNames(DIR* dir) {
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

namespace {

// Names of the directory open on `fd`, which is taken over.
std::vector<std::string> ListOpenDirectory(int fd) {
    // A failed open arrives as -1. Both that case and a failed stream give an empty list, and the
    // descriptor is closed whenever no stream took it over.
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    std::vector<std::string> names = ReadNames(dir);
    ::closedir(dir);
    return names;
}

} // namespace

std::vector<std::string> ListNames(const std::string& hostDir) {
    return ListOpenDirectory(OpenHost(hostDir, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::vector<std::string> ListNamesAt(int folderFd) {
    // openat of "." gives a fresh readable descriptor, so the held one (which may be O_PATH and so
    // unreadable) stays open and untouched.
    return ListOpenDirectory(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::optional<std::string> FindNameInDirectory(const std::string& hostDir,
                                               std::string_view wanted) {
    return FindNameCached(hostDir, wanted);
}

std::optional<std::string> ResolveName(const std::string& hostDir, std::string_view driveName) {
    struct stat info {};
    std::string decoded = HostName(driveName);
    // Follow::No means lstat, so a link counts as an entry even when its target is missing.
    if (StatHost(JoinHost(hostDir, decoded), info, Follow::No))
        return decoded;
    if (decoded != driveName && StatHost(JoinHost(hostDir, driveName), info, Follow::No))
        return std::string(driveName);
    return FindNameInDirectory(hostDir, decoded);
}

std::optional<std::string> ResolveMissingName(const std::string& hostDir,
                                              const struct stat& folderInfo,
                                              std::string_view driveName) {
    struct stat info {};
    std::string decoded = HostName(driveName);
    // Unlike ResolveName, the decoded name is not looked at again, and a stamp taken from the
    // folder's stat is passed to FindNameCached instead of letting it look at the folder.
    if (decoded != driveName && StatHost(JoinHost(hostDir, driveName), info, Follow::No))
        return std::string(driveName);
    return FindNameCached(hostDir, decoded, StampOf(folderInfo));
}

std::string AliasInDirectory(const std::string& hostDir, std::string_view name) {
    // A name already valid as 8.3 needs no alias, so the folder is not listed at all.
    if (IsValid83(name))
        return {};
    std::vector<std::string> names = ListNames(hostDir);
    std::vector<std::string> aliases = AlternateNames(names);
    // The alias is taken at the same index as the matching name, so both lists are read in step.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return aliases[i];
    }
    return {};
}

std::error_code HostForWrite(std::string_view drivePath, std::string& host) {
    // The drive as written is checked first, so a cdrom path fails with EROFS before any host
    // lookup.
    const Drive* drive = DriveOf(drivePath);
    if (!drive)
        return ErrorOf(std::errc::no_such_file_or_directory);
    if (drive->type == DriveType::Cdrom)
        return ErrorOf(std::errc::read_only_file_system);
    std::optional<std::string> resolved = ToHostPath(drivePath);
    if (!resolved)
        return ErrorOf(std::errc::no_such_file_or_directory);
    // A cdrom's folder stays read-only when reached through the drive that holds it.
    const std::string ownerPath = ToDrivePath(*resolved);
    // The resolved host path is mapped back to a drive, which may differ from the one written:
    // with C: at "/" and a cdrom mounted at /media/x as D:, the path C:\media\x\f maps back to D:.
    const Drive* owner = ownerPath.empty() ? nullptr : DriveOf(ownerPath);
    if (owner && owner->type == DriveType::Cdrom)
        return ErrorOf(std::errc::read_only_file_system);
    host = std::move(*resolved);
    return {};
}

} // namespace platform::detail
