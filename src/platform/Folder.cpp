/*
 * Keeps a directory open as an O_PATH descriptor and works on names relative to it through openat,
 * so the folder's path is not looked up again. A name is first tried in the form HostName gives.
 * When that misses, Resolve finds the entry through the cached name look-up and records the
 * result, with the directory's stamp, in lookedUp_. Create can reuse that record to skip a second
 * look-up and to hand the earlier stamp to NoteAdded. Every creation and every Close drops the
 * record.
 */
#include "platform/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/NameCache.h"
#include "platform/Paths.h"

namespace platform {

namespace {

// O_NOFOLLOW makes the open fail when the last component is a symbolic link.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

Folder::~Folder() {
    Close();
}

Folder::Folder(Folder&& other) noexcept
    : fd_(other.fd_), drivePath_(std::move(other.drivePath_)),
      hostPath_(std::move(other.hostPath_)), writeRefusal_(other.writeRefusal_),
      lookedUp_(std::move(other.lookedUp_)) {
    // The moved-from folder no longer owns the descriptor, so its destructor does not close it.
    other.fd_ = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        drivePath_ = std::move(other.drivePath_);
        hostPath_ = std::move(other.hostPath_);
        writeRefusal_ = other.writeRefusal_;
        lookedUp_ = std::move(other.lookedUp_);
        other.fd_ = -1;
    }
    return *this;
}

Folder Folder::Open(std::string_view drivePath) {
    Folder folder;
    std::string host;
    // A folder that the write check refuses still opens for reading. The refusal is kept and
    // returned by every later Create.
    const std::error_code refusal = detail::HostForWrite(drivePath, host);
    if (refusal) {
        std::optional<std::string> resolved = ToHostPath(drivePath);
        if (!resolved)
            return folder;
        host = std::move(*resolved);
    }
    // An O_PATH descriptor serves as the base for openat but cannot itself be read or written.
    const int fd = detail::OpenHost(host, O_PATH | O_DIRECTORY);
    if (fd < 0)
        return folder;
    folder.fd_ = fd;
    folder.drivePath_ = drivePath;
    folder.hostPath_ = std::move(host);
    folder.writeRefusal_ = refusal;
    return folder;
}

std::optional<std::string> Folder::Resolve(std::string_view name) {
    // Without a stamp nothing is found, yet the failed look-up is still recorded.
    std::optional<detail::DirectoryStamp> stamp = detail::StampAt(fd_);
    std::optional<std::string> found;
    if (stamp) {
        const std::string decoded = HostName(name);
        found = detail::FindNameCachedAt(fd_, hostPath_, decoded, *stamp);
        // The name as given is tried as well when HostName changed it.
        if (!found && decoded != name)
            found = detail::FindNameCachedAt(fd_, hostPath_, name, *stamp);
    }
    lookedUp_ = LookedUp{std::string(name), found.has_value(), stamp};
    return found;
}

bool Folder::Contains(std::string_view name) {
    return IsOpen() && Resolve(name).has_value();
}

File Folder::OpenToRead(std::string_view name, std::error_code& error) {
    int fd = ::openat(fd_, HostName(name).c_str(), kReadFlags);
    // Only a missing entry falls back to the look-up; any other error is returned as it is.
    if (fd < 0 && errno == ENOENT) {
        // Spelt otherwise than on disk: the folder's names say which entry is meant.
        std::optional<std::string> found = Resolve(name);
        fd = found ? ::openat(fd_, found->c_str(), kReadFlags) : -1;
        if (!found)
            errno = ENOENT;
    }
    if (fd < 0) {
        error = detail::LastError();
        return File();
    }
    return File::AdoptForReading(fd, error);
}

File Folder::CreateNew(std::string_view name, std::error_code& error) {
    return Create(name, 0666, NameCheck::LookUp, error);
}

File Folder::CreateCopyOf(std::string_view name, const File& source, std::error_code& error,
                          NameCheck check) {
    if (!source.seen_)
        return Create(name, 0666, check, error);
    // The owner write bit is added so that user attributes can still be stored; CopyMetadataTo
    // sets the final bits later.
    File file = Create(name, (source.seen_->mode & 0777) | S_IWUSR, check, error);
    // What the process's umask and the folder's default ACL made of the bits.
    if (file.IsOpen())
        file.seen_ = File::LookAt(file.fd_);
    return file;
}

File Folder::Create(std::string_view name, unsigned mode, NameCheck check, std::error_code& error) {
    if (writeRefusal_) {
        error = writeRefusal_;
        return File();
    }
    // A look-up that just found nothing for this name need not be repeated.
    const bool known = lookedUp_ && lookedUp_->name == name && !lookedUp_->found;
    // With LookUp, an entry already present under any spelling is refused before openat is tried.
    if (check == NameCheck::LookUp && !known && Resolve(name)) {
        error = detail::ErrorOf(std::errc::file_exists);
        return File();
    }
    // With LookUp, lookedUp_ is always set at this point: either the record matched the name or
    // Resolve just refreshed it.
    const std::optional<detail::DirectoryStamp> before =
        check == NameCheck::LookUp ? lookedUp_->stamp : std::nullopt;
    // Creating an entry changes the folder, so the record would be stale.
    lookedUp_.reset();
    const std::string host = HostName(name);
    // O_EXCL still refuses a name that appeared after the look-up; the umask reduces the mode.
    const int fd = ::openat(fd_, host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = detail::LastError();
        return File();
    }
    // NoteAdded receives the folder's stamp from the look-up and the stamp taken after the create.
    if (before)
        detail::NoteAdded(hostPath_, *before, detail::StampAt(fd_), host);
    return File(fd);
}

void Folder::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    lookedUp_.reset();
}

} // namespace platform
