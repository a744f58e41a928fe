/*
 * Answers the questions a copy asks by path: whether two drive paths are one file, whether one
 * lies inside a directory, which unused temporary name sits beside a target, and how a finished
 * copy replaces it. Identity is compared by device and inode from lstat, so a symbolic link is
 * judged as itself, never as its target.
 */
#include "platform/FileCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {

namespace {

// Returns false both when the drive path has no host form and when the stat call fails; followLink
// picks stat over lstat.
bool StatOf(std::string_view drivePath, struct stat& info, bool followLink) {
    std::optional<std::string> host = ToHostPath(drivePath);
    if (!host)
        return false;
    return (followLink ? ::stat(host->c_str(), &info) : ::lstat(host->c_str(), &info)) == 0;
}

} // namespace

bool SameFile(std::string_view a, std::string_view b) {
    struct stat first {
    }, second{};
    return StatOf(a, first, false) && StatOf(b, second, false) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool IsInsideDirectory(std::string_view inner, std::string_view outer) {
    struct stat directory {};
    std::optional<std::string> host = ToHostPath(inner);
    if (!StatOf(outer, directory, false) || !host)
        return false;
    std::string path = *host;
    // The walk starts at inner itself, so inner equal to outer counts as inside. Each parent is
    // compared by device and inode, and the walk ends at the root or at an empty path.
    for (;;) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && info.st_dev == directory.st_dev &&
            info.st_ino == directory.st_ino)
            return true;
        if (path == "/" || path.empty())
            return false;
        path = std::string(detail::HostParent(path));
    }
}

std::string TempPathBeside(std::string_view drivePath) {
    static unsigned counter = 0;
    std::string path(drivePath);
    // Splits at the last backslash: "C:\DIR\A.TXT" gives the folder "C:\DIR" and the candidates
    // ".A.TXT.tvx<pid>-1", "-2" and so on. With no backslash the folder is empty.
    size_t cut = path.find_last_of('\\');
    std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    for (;;) {
        std::string candidate = JoinPath(folder, "." + name + ".tvx" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(++counter));
        struct stat info {};
        // Any name that cannot be looked at is returned, including one whose host path cannot be
        // formed.
        if (!StatOf(candidate, info, false))
            return candidate;
    }
}

std::error_code ReplaceFile(std::string_view from, std::string_view to) {
    std::string fromHost, toHost;
    if (std::error_code error = detail::HostForWrite(from, fromHost))
        return error;
    if (std::error_code error = detail::HostForWrite(to, toHost))
        return error;
    // Both paths pass the write check first; rename then replaces `to` in one step and fails
    // across file systems.
    return ::rename(fromHost.c_str(), toHost.c_str()) == 0 ? std::error_code()
                                                           : detail::LastError();
}

} // namespace platform
