#pragma once
// A folder held open, so that many names in it are looked up, opened and made relative to
// it: a copy filling a folder with thousands of files walks the folder's path once, not
// several times per file. Names are drive-form names, looked up as everywhere else (exact,
// ignoring case, or by 8.3 alias). The folder stays the one opened even when it is renamed
// meanwhile.
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Files.h"
#include "platform/NameCache.h"

namespace platform {

class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Not open when the path names no directory.
    static Folder Open(std::string_view drivePath);

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& DrivePath() const { return drivePath_; }

    // Whether an entry stands for the name (a link counts as itself).
    bool Contains(std::string_view name);
    // Opens an entry for reading. A symbolic link is never followed: it is refused with
    // too_many_symbolic_link_levels, so that the caller can take it as a link.
    File OpenToRead(std::string_view name, std::error_code& error);
    // Makes a new file; fails with file_exists when an entry stands for the name, and with
    // read_only_file_system on a cdrom drive.
    File CreateNew(std::string_view name, std::error_code& error);
    // The same for a copy of `source`: the file is made with its permission bits (and
    // writable by the owner), so that the copy's bits need no change afterwards. With
    // NameCheck::Skip the caller knows that no entry stands for the name in another
    // spelling (a folder it made and fills alone); an entry of the very name is still
    // never replaced.
    enum class NameCheck { LookUp, Skip };
    File CreateCopyOf(std::string_view name, const File& source, std::error_code& error,
                      NameCheck check = NameCheck::LookUp);

private:
    // The host name an existing entry has for `name`, looked up in the names of the folder.
    std::optional<std::string> Resolve(std::string_view name);
    File Create(std::string_view name, unsigned mode, NameCheck check, std::error_code& error);
    void Close();

    // The last look-up, so that making a name just looked up does not look again.
    struct LookedUp {
        std::string name;
        bool found = false;
        std::optional<detail::DirectoryStamp> stamp;
    };

    int fd_ = -1;
    std::string drivePath_;
    std::string hostPath_;
    std::error_code writeRefusal_;
    std::optional<LookedUp> lookedUp_;
};

} // namespace platform
