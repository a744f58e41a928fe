#pragma once
// Helpers shared by the platform sources (not part of the layer's interface): drive-path
// normalisation, host directory scans and the write guard for read-only drives.
#include <cerrno>
#include <dirent.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "platform/Drives.h"

namespace platform::detail {

inline std::error_code LastError() {
    return {errno, std::generic_category()};
}
inline std::error_code ErrorOf(std::errc code) {
    return std::make_error_code(code);
}

inline bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}
inline char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// An absolute drive-form path taken apart: "C:\a\b" -> 'C', {"a", "b"}.
struct DrivePathParts {
    char letter = 0;
    std::vector<std::string> components;
};

// Makes a drive-form path absolute: a drive letter always starts at that drive's root
// ("C:" and "C:x" too), "\x" is on the current drive, "x" is relative to the current
// directory. "." and ".." are applied. Empty for empty text and network paths ("\\server").
std::optional<DrivePathParts> SplitDrivePath(std::string_view path);
std::string JoinDrivePath(const DrivePathParts& parts);

// Joins a host folder and a name with one '/'.
std::string JoinHost(std::string_view folder, std::string_view name);
std::string_view HostParent(std::string_view hostPath);
std::string_view HostBaseName(std::string_view hostPath);

// A directory stream for a host directory of any length; null when it cannot be read.
DIR* OpenDirectory(const std::string& hostDir);
// The names a directory stream gives, "." and ".." left out.
std::vector<std::string> ReadNames(DIR* dir);

// Names in a host directory, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> ListNames(const std::string& hostDir);
// The same for a directory held open (any descriptor of it, O_PATH too).
std::vector<std::string> ListNamesAt(int folderFd);

// The entry of `hostDir` a written name stands for: the first name equal ignoring case
// (in byte order), else the long name whose 8.3 alias it is.
std::optional<std::string> FindNameInDirectory(const std::string& hostDir, std::string_view wanted);

// The host name of the existing entry of `hostDir` a drive-form name stands for: the
// decoded name, the name as written, else as FindNameInDirectory finds it.
std::optional<std::string> ResolveName(const std::string& hostDir, std::string_view driveName);
// The same for a name whose decoded form is known not to exist, in a folder just looked at
// (`folderInfo`, not a link): the folder is not looked at again.
std::optional<std::string> ResolveMissingName(const std::string& hostDir,
                                              const struct stat& folderInfo,
                                              std::string_view driveName);

// Paths of any length. A host path longer than the system's limit is reached relative to
// an open parent, one run of components at a time, so deep directories stay readable.
enum class Follow { No, Yes };
// open(2) of a host path; -1 with errno set on failure.
int OpenHost(const std::string& hostPath, int flags);
// stat(2) (Follow::Yes) or lstat(2) of a host path.
bool StatHost(const std::string& hostPath, struct stat& info, Follow follow);

// The 8.3 alias of an existing entry; empty when its name needs none.
std::string AliasInDirectory(const std::string& hostDir, std::string_view name);

// Host path for a writing function: fails with EROFS on cdrom drives and ENOENT when the
// path names no mapped drive.
std::error_code HostForWrite(std::string_view drivePath, std::string& host);

} // namespace platform::detail
