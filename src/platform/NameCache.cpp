#include "platform/NameCache.h"

#include <list>
#include <mutex>
#include <unordered_map>

#include "platform/DirectorySearch.h"
#include "platform/HostAccess.h"

namespace platform::detail {
namespace {

// A handful of folders is enough for a copy; big folders are not multiplied in memory.
constexpr size_t kCachedFolders = 4;

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameStamp(const DirectoryStamp& a, const DirectoryStamp& b) {
    return a.device == b.device && a.inode == b.inode && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed) && a.size == b.size && a.links == b.links;
}

std::string Folded(std::string_view name) {
    std::string result(name);
    for (char& c : result)
        c = FoldAscii(c);
    return result;
}

struct FolderNames {
    std::string hostDir;
    DirectoryStamp stamp;
    // Folded name -> the first name (in byte order) that folds to it: one node per name,
    // since a copy adds a name here for every file it makes.
    std::unordered_map<std::string, std::string> first;

    void Add(std::string_view name) {
        auto [at, inserted] = first.try_emplace(Folded(name), name);
        if (!inserted && name < at->second)
            at->second = name;
    }
};

struct Cache {
    std::mutex lock;
    std::list<FolderNames> folders; // most recently used first

    FolderNames* Find(const std::string& hostDir) {
        for (auto it = folders.begin(); it != folders.end(); ++it) {
            if (it->hostDir == hostDir) {
                folders.splice(folders.begin(), folders, it);
                return &folders.front();
            }
        }
        return nullptr;
    }

    FolderNames& Read(const std::string& hostDir, const DirectoryStamp& stamp, int folderFd) {
        FolderNames* folder = Find(hostDir);
        if (!folder) {
            folders.emplace_front();
            if (folders.size() > kCachedFolders)
                folders.pop_back();
            folder = &folders.front();
        }
        *folder = FolderNames{};
        folder->hostDir = hostDir;
        folder->stamp = stamp;
        for (std::string& name : folderFd >= 0 ? ListNamesAt(folderFd) : ListNames(hostDir))
            folder->Add(name);
        return *folder;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Every alias carries a '~', so other names never build the alias list. Aliases count
// collisions among all names, case variants too, so the folder is listed afresh.
std::optional<std::string> AliasMatch(const std::string& hostDir, int folderFd,
                                      std::string_view wanted) {
    if (wanted.find('~') == std::string_view::npos || !IsValid83(wanted))
        return std::nullopt;
    std::vector<std::string> names = folderFd >= 0 ? ListNamesAt(folderFd) : ListNames(hostDir);
    std::vector<std::string> aliases = AlternateNames(names);
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualIgnoringCase(aliases[i], wanted))
            return names[i];
    }
    return std::nullopt;
}

} // namespace

DirectoryStamp StampOf(const struct stat& info) {
    return DirectoryStamp{info.st_dev,  info.st_ino,  info.st_mtim,
                          info.st_ctim, info.st_size, info.st_nlink};
}

std::optional<DirectoryStamp> StampOf(const std::string& hostDir) {
    struct stat info {};
    if (!StatHost(hostDir, info, Follow::Yes) || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return StampOf(info);
}

std::optional<DirectoryStamp> StampAt(int folderFd) {
    struct stat info {};
    if (::fstat(folderFd, &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return StampOf(info);
}

namespace {

std::optional<std::string> FindIn(int folderFd, const std::string& hostDir, std::string_view wanted,
                                  const DirectoryStamp& stamp) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    FolderNames* folder = cache.Find(hostDir);
    if (!folder || !SameStamp(folder->stamp, stamp)) {
        folder = &cache.Read(hostDir, stamp, folderFd);
        // The folder may have changed while it was read: keep its names only if it did not.
        std::optional<DirectoryStamp> after = folderFd >= 0 ? StampAt(folderFd) : StampOf(hostDir);
        if (!after || !SameStamp(*after, stamp))
            folder->stamp = DirectoryStamp{};
    }
    auto found = folder->first.find(Folded(wanted));
    if (found != folder->first.end())
        return found->second;
    return AliasMatch(hostDir, folderFd, wanted);
}

} // namespace

std::optional<std::string> FindNameCached(const std::string& hostDir, std::string_view wanted,
                                          std::optional<DirectoryStamp> current) {
    std::optional<DirectoryStamp> stamp = current ? current : StampOf(hostDir);
    if (!stamp)
        return std::nullopt;
    return FindIn(-1, hostDir, wanted, *stamp);
}

std::optional<std::string> FindNameCachedAt(int folderFd, const std::string& hostDir,
                                            std::string_view wanted,
                                            const DirectoryStamp& current) {
    return FindIn(folderFd, hostDir, wanted, current);
}

void NoteAdded(const std::string& hostDir, const DirectoryStamp& before,
               std::optional<DirectoryStamp> after, std::string_view name) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    FolderNames* folder = cache.Find(hostDir);
    if (!folder || !SameStamp(folder->stamp, before))
        return;
    if (!after) {
        folder->stamp = DirectoryStamp{};
        return;
    }
    folder->stamp = *after;
    folder->Add(name);
}

namespace {

bool IsCached(const std::string& hostDir) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    return cache.Find(hostDir) != nullptr;
}

} // namespace

// A folder the cache does not hold needs no following: it is read when first looked up.
AddedEntry::AddedEntry(std::string hostPath) : hostPath_(std::move(hostPath)) {
    const std::string hostDir(HostParent(hostPath_));
    if (IsCached(hostDir))
        before_ = StampOf(hostDir);
}

void AddedEntry::Added() const {
    if (!before_)
        return;
    const std::string hostDir(HostParent(hostPath_));
    NoteAdded(hostDir, *before_, StampOf(hostDir), HostBaseName(hostPath_));
}

} // namespace platform::detail
