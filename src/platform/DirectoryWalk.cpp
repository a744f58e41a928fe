/*
 * Wraps one open directory descriptor of a tree walk, together with the errno of a failed open and
 * the device and inode read on success. Open starts from a drive-form path, Child opens a name
 * relative to an open parent, and Subdirectories lists what to descend into. Objects are move-only
 * and close their descriptor when destroyed.
 */
#include "platform/DirectoryWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {

// errno is copied here, so a caller passing -1 must set it just before; id_ stays zero when the
// descriptor is invalid or fstat fails.
WalkDirectory::WalkDirectory(int fd) : fd_(fd), error_(fd < 0 ? errno : 0) {
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0)
        id_ = {uint64_t(info.st_dev), uint64_t(info.st_ino)};
}

WalkDirectory::~WalkDirectory() {
    if (fd_ >= 0)
        ::close(fd_);
}

WalkDirectory::WalkDirectory(WalkDirectory&& other) noexcept
    : fd_(other.fd_), error_(other.error_), id_(other.id_) {
    // Leaving -1 behind keeps the moved-from destructor from closing the descriptor this object
    // now owns.
    other.fd_ = -1;
}

WalkDirectory& WalkDirectory::operator=(WalkDirectory&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        error_ = other.error_;
        id_ = other.id_;
        other.fd_ = -1;
    }
    return *this;
}

WalkDirectory WalkDirectory::Open(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    if (!host) {
        // A path with no host form fails like a missing directory.
        errno = ENOENT;
        return WalkDirectory(-1);
    }
    return WalkDirectory(detail::OpenHost(*host, O_RDONLY | O_DIRECTORY));
}

WalkDirectory WalkDirectory::Child(std::string_view name) const {
    if (fd_ < 0) {
        errno = EBADF;
        return WalkDirectory(-1);
    }
    std::string host = HostName(name);
    // O_NOFOLLOW makes the open fail on a symbolic link, so the walk never descends through one.
    return WalkDirectory(
        ::openat(fd_, host.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::optional<std::vector<Subdirectory>> WalkDirectory::Subdirectories() const {
    std::vector<Subdirectory> found;
    int fd = fd_ < 0 ? -1 : ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    // fdopendir owns the duplicate, so closedir leaves fd_ open; the duplicate shares fd_'s read
    // position, hence the rewind before reading.
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        int saved = errno;
        if (fd >= 0)
            ::close(fd);
        errno = saved;
        return std::nullopt;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The entry's type from the folder itself spares a look at every file; a file
        // system that does not give it is asked entry by entry.
        struct stat info {};
        if (entry->d_type == DT_DIR) {
            found.push_back({DriveName(name), false});
            continue;
        }
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        bool isLink = S_ISLNK(info.st_mode);
        // A link is stat'ed again through to its target; a dangling link fails here and is
        // skipped.
        if (isLink && ::fstatat(fd, entry->d_name, &info, 0) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            found.push_back({DriveName(name), isLink});
    }
    ::closedir(dir);
    return found;
}

} // namespace platform
