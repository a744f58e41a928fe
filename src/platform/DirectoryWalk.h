#pragma once
// Directories opened for a walk down a tree: each subdirectory is opened relative to its
// parent, so the walk reaches any depth whatever the length of the path, and a symbolic
// link is never descended through.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What makes a directory the same directory: its device and inode.
struct DirectoryId {
    uint64_t device = 0;
    uint64_t inode = 0;
    auto operator<=>(const DirectoryId&) const = default;
};

struct Subdirectory {
    std::string name; // drive form (platform/Paths.h DriveName)
    bool isLink = false;
};

class WalkDirectory {
public:
    WalkDirectory() = default;
    ~WalkDirectory();
    WalkDirectory(WalkDirectory&& other) noexcept;
    WalkDirectory& operator=(WalkDirectory&& other) noexcept;
    WalkDirectory(const WalkDirectory&) = delete;
    WalkDirectory& operator=(const WalkDirectory&) = delete;

    // Opens the directory a drive-form path names (links on the way are followed).
    static WalkDirectory Open(std::string_view drivePath);
    // Opens the subdirectory `name` (drive form); a symbolic link does not open.
    WalkDirectory Child(std::string_view name) const;

    bool IsOpen() const { return fd_ >= 0; }
    // errno of the failed open (0 when open).
    int Error() const { return error_; }
    DirectoryId Id() const { return id_; }
    // Every entry that is a directory or a symbolic link to one, in the order the system
    // returns them; "." and ".." are left out. Empty when the directory cannot be read
    // (errno tells why).
    std::optional<std::vector<Subdirectory>> Subdirectories() const;

private:
    explicit WalkDirectory(int fd);
    int fd_ = -1;
    int error_ = 0;
    DirectoryId id_;
};

} // namespace platform
