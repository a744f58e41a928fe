/*
 * Implements the drive-path file operations. Each call maps the drive path to a host path, and
 * changes pass the HostForWrite refusal first; then POSIX calls do the work and errno becomes an
 * error_code. Read-only files, judged by the owner's write bit, are neither deleted nor replaced,
 * even for the super-user. WriteFileAtomic writes a temporary file beside the real target of any
 * link chain and gives it the old mode. It then syncs it, renames it into place and syncs the
 * folder, so readers see either the old contents or the new ones.
 */
#include "platform/Files.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/NameCache.h"
#include "platform/Paths.h"

namespace platform {
namespace {

using detail::ErrorOf;
using detail::LastError;

// As on the original system, a read-only file is neither written nor deleted (this holds
// for the super-user too, whom the permission bits alone would not stop).
std::error_code RefuseReadOnly(const struct stat& info) {
    // Symbolic links are exempt, because their own permission bits are not the target's.
    if (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        return ErrorOf(std::errc::permission_denied);
    return {};
}

bool WriteAll(int fd, const char* data, size_t count, std::error_code& error) {
    // A write may take fewer bytes than asked or be interrupted by a signal. The loop retries on
    // EINTR and otherwise continues from where the last write stopped.
    while (count > 0) {
        ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = LastError();
            return false;
        }
        data += written;
        count -= size_t(written);
    }
    return true;
}

// The file a rewrite replaces: symbolic links are followed (a dangling one too, so its
// target is created) so the links stay links.
std::string RewriteTarget(std::string host) {
    // Gives up after 40 links and returns the last path, which WriteFileAtomic then finds still to
    // be a link and refuses. A relative link is read against the folder that holds the link.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(host.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return host;
        std::string link(PATH_MAX, '\0');
        ssize_t length = ::readlink(host.c_str(), link.data(), link.size());
        // A link that cannot be read ends the walk at the link itself.
        if (length <= 0)
            return host;
        link.resize(size_t(length));
        host = link.front() == '/' ? link : detail::JoinHost(detail::HostParent(host), link);
    }
    return host;
}

// A new temporary file beside `target`; -1 on failure.
int CreateTempBeside(const std::string& target, std::string& tempPath, std::error_code& error) {
    static unsigned counter = 0;
    std::string stem = detail::JoinHost(detail::HostParent(target),
                                        "." + std::string(detail::HostBaseName(target)) + ".tvx" +
                                            std::to_string(::getpid()) + "-");
    // O_EXCL makes each attempt fail on a name already taken. Only EEXIST moves on to the next
    // counter; any other error ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(++counter);
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0)
                error = LastError();
            return fd;
        }
    }
    error = ErrorOf(std::errc::file_exists);
    return -1;
}

// Writes the contents, keeps the mode of the file being replaced and syncs.
std::error_code FillTemp(int fd, std::string_view contents, const struct stat* replaced) {
    std::error_code error;
    if (!WriteAll(fd, contents.data(), contents.size(), error))
        return error;
    // The mode is set before the sync and the rename, so the new file appears with the replaced
    // file's bits from the start.
    if (replaced && ::fchmod(fd, replaced->st_mode & 07777) != 0)
        return LastError();
    if (::fsync(fd) != 0)
        return LastError();
    return {};
}

void SyncFolder(std::string_view folder) {
    // Syncing the folder makes the rename itself durable. A failure here is ignored, because the
    // new contents are already in place.
    int fd = ::open(std::string(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool PathExists(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    struct stat info {};
    // Follow::No, so a dangling symbolic link still counts as existing.
    return host && detail::StatHost(*host, info, detail::Follow::No);
}

bool IsDirectory(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    struct stat info {};
    return host && detail::StatHost(*host, info, detail::Follow::Yes) && S_ISDIR(info.st_mode);
}

bool IsListableDirectory(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    struct stat info {};
    // access checks permissions with the process's real user and group IDs.
    return host && detail::StatHost(*host, info, detail::Follow::Yes) && S_ISDIR(info.st_mode) &&
           ::access(host->c_str(), R_OK | X_OK) == 0;
}

std::optional<uint64_t> FileSize(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    struct stat info {};
    // Links are followed, so the size is the target's; a directory gives no size.
    if (!host || !detail::StatHost(*host, info, detail::Follow::Yes) || S_ISDIR(info.st_mode))
        return std::nullopt;
    return uint64_t(info.st_size);
}

std::error_code CreateDirectory(std::string_view drivePath) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    // added is built before mkdir, and Added is called on it only after mkdir succeeds.
    const detail::AddedEntry added(host);
    if (::mkdir(host.c_str(), 0777) != 0)
        return LastError();
    added.Added();
    return {};
}

std::error_code RemoveDirectory(std::string_view drivePath) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    // rmdir refuses a directory that still has entries.
    return ::rmdir(host.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code DeleteFile(std::string_view drivePath) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    struct stat info {};
    // lstat rather than stat, so a link is judged and deleted as itself, never as its target.
    if (::lstat(host.c_str(), &info) != 0)
        return LastError();
    if (S_ISDIR(info.st_mode))
        return ErrorOf(std::errc::is_a_directory);
    if (std::error_code error = RefuseReadOnly(info))
        return error;
    return ::unlink(host.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code MoveFile(std::string_view from, std::string_view to) {
    std::string fromHost, toHost;
    if (std::error_code error = detail::HostForWrite(from, fromHost))
        return error;
    if (std::error_code error = detail::HostForWrite(to, toHost))
        return error;
    struct stat source {
    }, target{};
    if (::lstat(fromHost.c_str(), &source) != 0)
        return LastError();
    // An existing target that is the source's own entry is a change of case. Its last host
    // component is rebuilt from the name as given in `to`, so the rename uses that spelling.
    if (::lstat(toHost.c_str(), &target) == 0) {
        // Only the same entry under another spelling (a change of case) may be "replaced".
        if (source.st_dev != target.st_dev || source.st_ino != target.st_ino)
            return ErrorOf(std::errc::file_exists);
        std::optional<detail::DrivePathParts> parts = detail::SplitDrivePath(to);
        if (parts && !parts->components.empty())
            toHost =
                detail::JoinHost(detail::HostParent(toHost), HostName(parts->components.back()));
    }
    return ::rename(fromHost.c_str(), toHost.c_str()) == 0 ? std::error_code() : LastError();
}

std::optional<std::string> ReadWholeFile(std::string_view drivePath) {
    std::error_code error;
    File file = File::Open(drivePath, OpenMode::Read, error);
    if (!file.IsOpen())
        return std::nullopt;
    std::string contents;
    // Reads in 64 KiB pieces until a read returns 0. Any read error discards what was gathered,
    // and an empty file gives an empty string.
    char buffer[65536];
    for (;;) {
        int64_t count = file.Read(buffer, sizeof buffer, error);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return contents;
        contents.append(buffer, size_t(count));
    }
}

std::error_code WriteFileAtomic(std::string_view drivePath, std::string_view contents) {
    std::string host;
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    // The temporary file must sit beside the file that is finally replaced, so links are followed
    // first and stay links.
    const std::string target = RewriteTarget(host);
    struct stat existing {};
    // A path that is still a link after RewriteTarget means the hop limit was reached.
    if (::lstat(target.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode))
        return ErrorOf(std::errc::too_many_symbolic_link_levels);
    // If the target is missing, the new file keeps the temporary file's own mode. If it exists,
    // its mode is passed to FillTemp.
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return ErrorOf(std::errc::is_a_directory);
    if (exists) {
        if (std::error_code error = RefuseReadOnly(existing))
            return error;
    }
    std::error_code error;
    std::string tempPath;
    int fd = CreateTempBeside(target, tempPath, error);
    if (fd < 0)
        return error;
    error = FillTemp(fd, contents, exists ? &existing : nullptr);
    // close can report a delayed write error, so its failure counts when nothing failed earlier.
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error && ::rename(tempPath.c_str(), target.c_str()) != 0)
        error = LastError();
    // On any failure the temporary file is removed and the target is left untouched.
    if (error) {
        ::unlink(tempPath.c_str());
        return error;
    }
    SyncFolder(detail::HostParent(target));
    return {};
}

} // namespace platform
