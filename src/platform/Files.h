#pragma once
// Files and directories by drive-form path. Every write is refused on cdrom drives.
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

bool PathExists(std::string_view drivePath);
bool IsDirectory(std::string_view drivePath);
// A directory whose entries can be read and reached (read and search permission).
bool IsListableDirectory(std::string_view drivePath);
// Empty for directories and missing files.
std::optional<uint64_t> FileSize(std::string_view drivePath);

std::error_code CreateDirectory(std::string_view drivePath);
std::error_code RemoveDirectory(std::string_view drivePath);
// Refuses directories and read-only files (permission_denied), as the original system does;
// clear R first to delete such a file.
std::error_code DeleteFile(std::string_view drivePath);
// A rename: never replaces another entry (file_exists) but may change the case of a name;
// moving between file systems fails (cross_device_link) and is left to the caller.
std::error_code MoveFile(std::string_view from, std::string_view to);

// Whole-file helpers.
std::optional<std::string> ReadWholeFile(std::string_view drivePath);
// Writes to a temporary file beside the target and renames it into place, so a failed
// write never leaves half a file. The mode of a replaced file is kept; a read-only target
// is refused.
std::error_code WriteFileAtomic(std::string_view drivePath, std::string_view contents);

enum class OpenMode {
    Read,
    Write /* create or truncate */,
    ReadWrite /* existing */,
    Append,
    CreateNew /* a new file only; never through a link */
};

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Writing modes refuse read-only files (permission_denied); directories never open.
    static File Open(std::string_view drivePath, OpenMode mode, std::error_code& error);

    bool IsOpen() const { return fd_ >= 0; }
    // Reads up to `count` bytes; returns the number read (0 at the end), -1 on error.
    int64_t Read(void* buffer, int64_t count, std::error_code& error);
    // Writes all `count` bytes or fails.
    bool Write(const void* buffer, int64_t count, std::error_code& error);
    bool Seek(int64_t position, std::error_code& error);
    int64_t Position() const;
    std::optional<uint64_t> Size() const;
    // The size seen when the file was opened for reading (what a copy takes as its length).
    std::optional<uint64_t> SizeAtOpen() const;
    // Copies up to `count` bytes from this file's position to `destination`'s: small counts
    // through a buffer, larger ones in the kernel where it can (copy_file_range), else by
    // reading and writing. Returns the
    // bytes copied (0 at the end of the source), -1 on error.
    int64_t CopyTo(File& destination, int64_t count, std::error_code& error);
    // Gives the freshly created `destination` the permission bits, times and attributes of
    // this file as they were when it was opened, whose name is `name` (a name with a leading
    // dot counts as hidden). Works on the open files, so no path is looked up again. The first
    // failure is returned, but every part that can be copied is.
    std::error_code CopyMetadataTo(File& destination, std::string_view name) const;
    // Forces what was written to the disk.
    std::error_code Sync();
    void Close();

private:
    friend class Folder;
    // What one look at the open file showed.
    struct Seen {
        uint32_t mode = 0;
        uint64_t size = 0;
        std::timespec accessed{};
        std::timespec modified{};
    };
    explicit File(int fd) : fd_(fd) {}
    static std::optional<Seen> LookAt(int fd);
    // Takes over a descriptor opened for reading: a directory is refused, and what the look
    // showed is kept.
    static File AdoptForReading(int fd, std::error_code& error);
    int fd_ = -1;
    std::optional<Seen> seen_;
};

// Reads a text file line by line; a line ends with CR LF, LF or a lone CR.
class LineReader {
public:
    explicit LineReader(std::string_view drivePath);
    bool IsOpen() const { return open_; }
    // False at the end of the file (and on errors).
    bool Next(std::string& line);

private:
    std::string data_;
    size_t pos_ = 0;
    bool open_ = false;
};

} // namespace platform
