// The File class: an open host file with the system's open modes.
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Attributes.h"
#include "platform/DosAttributes.h"
#include "platform/Files.h"
#include "platform/HostAccess.h"
#include "platform/NameCache.h"
#include "platform/Paths.h"

namespace platform {
namespace {

struct ModeFlags {
    OpenMode mode;
    int flags;
};

constexpr ModeFlags modeFlags[] = {
    {OpenMode::Read, O_RDONLY},
    {OpenMode::Write, O_WRONLY | O_CREAT | O_TRUNC},
    {OpenMode::ReadWrite, O_RDWR},
    {OpenMode::Append, O_WRONLY | O_CREAT | O_APPEND},
    {OpenMode::CreateNew, O_WRONLY | O_CREAT | O_EXCL},
};

int FlagsOf(OpenMode mode) {
    for (const ModeFlags& entry : modeFlags) {
        if (entry.mode == mode)
            return entry.flags;
    }
    return O_RDONLY;
}

// The host path to open; writing modes are refused on cdrom drives and read-only files.
std::error_code HostToOpen(std::string_view drivePath, OpenMode mode, std::string& host) {
    if (mode == OpenMode::Read) {
        std::optional<std::string> resolved = ToHostPath(drivePath);
        if (!resolved)
            return detail::ErrorOf(std::errc::no_such_file_or_directory);
        host = std::move(*resolved);
        return {};
    }
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    // A new file is made only where nothing is; the exclusive create says so itself.
    if (mode == OpenMode::CreateNew)
        return {};
    struct stat info {};
    if (::stat(host.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        return detail::ErrorOf(std::errc::permission_denied);
    return {};
}

} // namespace

File::~File() {
    Close();
}

File::File(File&& other) noexcept : fd_(other.fd_), seen_(other.seen_) {
    other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        seen_ = other.seen_;
        other.fd_ = -1;
    }
    return *this;
}

File File::Open(std::string_view drivePath, OpenMode mode, std::error_code& error) {
    std::string host;
    error = HostToOpen(drivePath, mode, host);
    if (error)
        return File();
    const int flags = FlagsOf(mode);
    std::optional<detail::AddedEntry> added;
    if (flags & O_CREAT)
        added.emplace(host);
    int fd = detail::OpenHost(host, flags);
    if (fd < 0) {
        error = detail::LastError();
        return File();
    }
    if (added)
        added->Added();
    // Writing modes never open a directory (the kernel refuses it); reading may.
    if (mode != OpenMode::Read)
        return File(fd);
    return AdoptForReading(fd, error);
}

std::optional<File::Seen> File::LookAt(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return Seen{uint32_t(info.st_mode), uint64_t(info.st_size), info.st_atim, info.st_mtim};
}

File File::AdoptForReading(int fd, std::error_code& error) {
    File file(fd);
    file.seen_ = LookAt(fd);
    if (!file.seen_) {
        error = detail::LastError();
        return File();
    }
    if (S_ISDIR(file.seen_->mode)) {
        error = detail::ErrorOf(std::errc::is_a_directory);
        return File();
    }
    return file;
}

int64_t File::Read(void* buffer, int64_t count, std::error_code& error) {
    for (;;) {
        ssize_t got = ::read(fd_, buffer, size_t(count));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = detail::LastError();
            return -1;
        }
    }
}

bool File::Write(const void* buffer, int64_t count, std::error_code& error) {
    auto data = static_cast<const char*>(buffer);
    while (count > 0) {
        ssize_t written = ::write(fd_, data, size_t(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = detail::LastError();
            return false;
        }
        data += written;
        count -= written;
    }
    return true;
}

bool File::Seek(int64_t position, std::error_code& error) {
    if (::lseek(fd_, off_t(position), SEEK_SET) < 0) {
        error = detail::LastError();
        return false;
    }
    return true;
}

int64_t File::Position() const {
    return fd_ < 0 ? -1 : int64_t(::lseek(fd_, 0, SEEK_CUR));
}

std::optional<uint64_t> File::SizeAtOpen() const {
    return seen_ ? std::optional(seen_->size) : Size();
}

std::optional<uint64_t> File::Size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return std::nullopt;
    return uint64_t(info.st_size);
}

int64_t File::CopyTo(File& destination, int64_t count, std::error_code& error) {
    // The in-kernel copy costs more to set up than a small read and write: small files
    // (the most common ones) go through a buffer.
    constexpr int64_t kSmallCopy = 16384;
    if (count <= kSmallCopy) {
        char small[kSmallCopy];
        int64_t got = Read(small, count, error);
        if (got <= 0)
            return got;
        return destination.Write(small, got, error) ? got : -1;
    }
    ssize_t copied = ::copy_file_range(fd_, nullptr, destination.fd_, nullptr, size_t(count), 0);
    if (copied >= 0)
        return copied;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
        errno != EBADF) {
        error = detail::LastError();
        return -1;
    }
    // A file system without the in-kernel copy: through a buffer of at most 256 KiB.
    char buffer[1 << 18];
    int64_t wanted = count < int64_t(sizeof buffer) ? count : int64_t(sizeof buffer);
    int64_t got = Read(buffer, wanted, error);
    if (got <= 0)
        return got;
    return destination.Write(buffer, got, error) ? got : -1;
}

std::error_code File::CopyMetadataTo(File& destination, std::string_view name) const {
    const std::optional<Seen> seen = seen_ ? seen_ : LookAt(fd_);
    if (!seen)
        return detail::LastError();
    const uint32_t attributes =
        detail::AttributesOf(mode_t(seen->mode), name, detail::StoredDosBitsOf(fd_));
    mode_t mode = seen->mode & 07777;
    if (attributes & Attr::ReadOnly)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    const uint32_t stored = attributes & (Attr::Hidden | Attr::System | Attr::Archive);
    std::error_code first;
    auto keep = [&first](bool ok) {
        if (!ok && !first)
            first = detail::LastError();
    };
    // The destination's bits when known (a copy may be made with the source's bits already),
    // so that they are changed only when they differ.
    std::optional<mode_t> current;
    if (destination.seen_)
        current = destination.seen_->mode & 07777;
    // A user attribute needs write permission on the file, so the bits are stored while the
    // owner may still write.
    if (stored != 0) {
        if (!current || (*current & S_IWUSR) == 0) {
            keep(::fchmod(destination.fd_, mode | S_IWUSR) == 0);
            current = mode | S_IWUSR;
        }
        std::error_code error = detail::StoreDosBitsOn(destination.fd_, stored);
        first = first ? first : error;
    }
    if (current != mode)
        keep(::fchmod(destination.fd_, mode) == 0);
    const timespec stamps[2] = {seen->accessed, seen->modified};
    keep(::futimens(destination.fd_, stamps) == 0);
    return first;
}

std::error_code File::Sync() {
    return ::fsync(fd_) == 0 ? std::error_code() : detail::LastError();
}

void File::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace platform
