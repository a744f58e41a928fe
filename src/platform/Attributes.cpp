/*
 * Reads and writes R/H/S/A attributes of host files. Read-only is carried by the write permission
 * bits, and the other three go through the stored DOS bits. The public calls turn a drive-form
 * path into a host path and pass it to the detail functions. These stat the entry, compare the
 * stored and mode bits with what is wanted, and change only what differs. A stored-bit change on a
 * file without owner write permission briefly grants it.
 */
#include "platform/Attributes.h"

#include <sys/stat.h>

#include "platform/DosAttributes.h"
#include "platform/HostAccess.h"
#include "platform/HostMetadata.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Only these three go into the stored bits; ReadOnly is applied through the permission bits in
// WantedMode instead.
constexpr uint32_t storedBits = Attr::Hidden | Attr::System | Attr::Archive;
constexpr mode_t allWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// stat, or lstat for a link that leads nowhere.
bool StatEntry(const std::string& host, struct stat& info) {
    return ::stat(host.c_str(), &info) == 0 || ::lstat(host.c_str(), &info) == 0;
}

// Setting read-only removes write for user, group and others. Clearing it only adds the owner's
// write bit, so 0444 becomes 0644 while 0664 stays as it is.
mode_t WantedMode(mode_t mode, uint32_t attributes) {
    if (attributes & Attr::ReadOnly)
        return mode & ~allWriteBits;
    return (mode & S_IWUSR) ? mode : (mode | S_IWUSR);
}

// User extended attributes need write access to the file, so a read-only file is made
// writable for the moment of the change.
std::error_code ChangeStoredBits(const std::string& host, mode_t mode, uint32_t bits) {
    const bool lend = (mode & S_IWUSR) == 0;
    if (lend && ::chmod(host.c_str(), (mode | S_IWUSR) & 07777) != 0)
        return detail::LastError();
    std::error_code error = detail::StoreDosBits(host.c_str(), bits);
    // Puts the original mode back even when storing failed, so the file does not stay writable.
    if (lend)
        ::chmod(host.c_str(), mode & 07777);
    return error;
}

} // namespace

namespace detail {

std::optional<uint32_t> HostAttributes(const std::string& host) {
    struct stat info {};
    if (!StatEntry(host, info))
        return std::nullopt;
    return HostAttributes(host, info);
}

uint32_t HostAttributes(const std::string& host, const struct stat& info) {
    return AttributesOf(info.st_mode, HostBaseName(host), StoredDosBits(host.c_str()));
}

std::error_code SetHostAttributes(const std::string& host, uint32_t attributes) {
    struct stat info {};
    if (!StatEntry(host, info))
        return detail::LastError();
    const uint32_t wantedBits = attributes & storedBits;
    // The extended-attribute write is skipped when the stored bits already match, so a file system
    // without them fails only when H, S or A must change.
    if (detail::StoredDosBits(host.c_str()) != wantedBits) {
        if (std::error_code error = ChangeStoredBits(host, info.st_mode, wantedBits))
            return error;
    }
    mode_t wanted = WantedMode(info.st_mode, attributes);
    if (wanted != info.st_mode && ::chmod(host.c_str(), wanted & 07777) != 0)
        return detail::LastError();
    return {};
}

} // namespace detail

std::optional<uint32_t> GetFileAttributes(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    return host ? detail::HostAttributes(*host) : std::nullopt;
}

std::error_code SetFileAttributes(std::string_view drivePath, uint32_t attributes) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    return detail::SetHostAttributes(host, attributes);
}

} // namespace platform
