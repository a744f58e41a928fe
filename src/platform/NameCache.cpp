#include "platform/NameCache.h"

#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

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
    std::deque<std::string> names; // stable, so the sets below can point into it
    std::unordered_set<std::string_view> exact;
    // Folded name -> the first name (in byte order) that folds to it.
    std::unordered_map<std::string, std::string_view> first;

    void Add(std::string_view name) {
        if (exact.contains(name))
            return;
        const std::string& kept = names.emplace_back(name);
        exact.insert(kept);
        auto [at, inserted] = first.try_emplace(Folded(kept), kept);
        if (!inserted && kept < at->second)
            at->second = kept;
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

    FolderNames& Read(const std::string& hostDir, const DirectoryStamp& stamp) {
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
        for (std::string& name : ListNames(hostDir))
            folder->Add(name);
        return *folder;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::optional<std::string> AliasMatch(const FolderNames& folder, std::string_view wanted) {
    // Every alias carries a '~', so other names need not build the alias list.
    if (wanted.find('~') == std::string_view::npos || !IsValid83(wanted))
        return std::nullopt;
    std::vector<std::string> names(folder.names.begin(), folder.names.end());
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

std::optional<std::string> FindNameCached(const std::string& hostDir, std::string_view wanted,
                                          std::optional<DirectoryStamp> current) {
    std::optional<DirectoryStamp> stamp = current ? current : StampOf(hostDir);
    if (!stamp)
        return std::nullopt;
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    FolderNames* folder = cache.Find(hostDir);
    if (!folder || !SameStamp(folder->stamp, *stamp)) {
        folder = &cache.Read(hostDir, *stamp);
        // The folder may have changed while it was read: keep its names only if it did not.
        std::optional<DirectoryStamp> after = StampOf(hostDir);
        if (!after || !SameStamp(*after, *stamp))
            folder->stamp = DirectoryStamp{};
    }
    auto found = folder->first.find(Folded(wanted));
    if (found != folder->first.end())
        return std::string(found->second);
    return AliasMatch(*folder, wanted);
}

AddedEntry::AddedEntry(std::string hostPath)
    : hostPath_(std::move(hostPath)), before_(StampOf(std::string(HostParent(hostPath_)))) {}

void AddedEntry::Added() const {
    if (!before_)
        return;
    const std::string hostDir(HostParent(hostPath_));
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    FolderNames* folder = cache.Find(hostDir);
    if (!folder || !SameStamp(folder->stamp, *before_))
        return;
    std::optional<DirectoryStamp> after = StampOf(hostDir);
    if (!after) {
        folder->stamp = DirectoryStamp{};
        return;
    }
    folder->stamp = *after;
    folder->Add(HostBaseName(hostPath_));
}

void ForgetCachedNames() {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    cache.folders.clear();
}

} // namespace platform::detail
