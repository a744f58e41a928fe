/*
 * Link queries and link creation on the host path that a drive-form path maps to. Reads use lstat
 * and readlink, so the link itself is examined, and creation goes through HostForWrite, so paths
 * on cdrom drives are refused.
 */
#include "platform/Links.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {

bool IsSymbolicLink(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    struct stat info {};
    // lstat tests the link itself, not its target, and a path that maps to no host path is no
    // link.
    return host && ::lstat(host->c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::string> ReadLinkTarget(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    if (!host)
        return std::nullopt;
    char buffer[PATH_MAX];
    // readlink adds no terminator; the returned length alone sizes the string.
    ssize_t length = ::readlink(host->c_str(), buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    return std::string(buffer, size_t(length));
}

std::error_code MakeSymbolicLink(std::string_view target, std::string_view drivePath) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    return ::symlink(std::string(target).c_str(), host.c_str()) == 0 ? std::error_code()
                                                                     : detail::LastError();
}

} // namespace platform
