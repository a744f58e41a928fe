#pragma once
// Names of recently searched host directories, kept so that resolving many names that do
// not exist yet in one folder (a copy filling a destination) does not read the whole
// folder for each of them. Internal to the platform layer.
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace platform::detail {

// What identifies a directory's contents: a change of any entry changes its times (the
// kernel gives fine-grained times once they have been looked at), and often its size.
struct DirectoryStamp {
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified {};
    struct timespec changed {};
    off_t size = 0;
    nlink_t links = 0;
};
std::optional<DirectoryStamp> StampOf(const std::string& hostDir);
DirectoryStamp StampOf(const struct stat& info);
// The stamp of a directory held open (any descriptor of it, O_PATH too).
std::optional<DirectoryStamp> StampAt(int folderFd);

// FindNameInDirectory through the cache: the folder is read again whenever its stamp
// differs from the one its names were read under. `current` is the folder's stamp when the
// caller has just taken it (saves a look at the folder).
std::optional<std::string> FindNameCached(const std::string& hostDir, std::string_view wanted,
                                          std::optional<DirectoryStamp> current = std::nullopt);

// The same for a folder held open on `folderFd` (whose host path is `hostDir`): it is read
// and looked at through the descriptor, so no path is walked.
std::optional<std::string> FindNameCachedAt(int folderFd, const std::string& hostDir,
                                            std::string_view wanted, const DirectoryStamp& current);

// Tells the cache that this process made `name` in `hostDir`, whose stamp was `before`
// just before and `after` just after. A folder that had changed otherwise is read again.
void NoteAdded(const std::string& hostDir, const DirectoryStamp& before,
               std::optional<DirectoryStamp> after, std::string_view name);

// Lets the cache follow an entry this process adds, so its own writes do not make the
// next look-up read the folder again. Taken just before the entry is made; Added() after
// it was made. If the folder had changed in between by anyone else, the stamps do not
// match and the cache is simply read again later.
class AddedEntry {
public:
    explicit AddedEntry(std::string hostPath);
    void Added() const;

private:
    std::string hostPath_;
    std::optional<DirectoryStamp> before_;
};

} // namespace platform::detail
