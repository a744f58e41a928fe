// The per-user program folder and the shipped files it starts out with.
#include "platform/ProgramHome.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// An unset variable and one set to the empty string both give an empty string, which every caller
// here treats as not set.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The override lives in a function-local static, so it is ready on first use. An empty optional
// means no override, while an empty string means no shipped folder at all.
std::optional<std::string>& ShippedOverride() {
    static std::optional<std::string> folder;
    return folder;
}

bool IsDirectory(const std::string& host) {
    struct stat info {};
    return ::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An empty path fails and an existing folder succeeds. Missing parents are made first,
// recursively, and then the folder itself with owner-only permissions. The IsDirectory check after
// a failed mkdir accepts a folder that someone else made in the meantime.
bool MakeFolders(const std::string& host) {
    if (host.empty() || IsDirectory(host))
        return !host.empty();
    std::string parent(detail::HostParent(host));
    // The recursion stops when HostParent gives back the same path or an empty one.
    if (!parent.empty() && parent != host && !IsDirectory(parent) && !MakeFolders(parent))
        return false;
    return ::mkdir(host.c_str(), 0700) == 0 || IsDirectory(host);
}

// Returns true at end of input. A short write is continued from where it stopped. A failed read,
// or a write of zero or less bytes, is reported as failure.
bool CopyBytes(int from, int to) {
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0)
            return false;
        for (ssize_t done = 0; done < got;) {
            ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// Copies one file to a hidden temporary name beside the target and links it into place:
// the target appears complete or not at all, and an existing one is never replaced.
bool CopyNew(const std::string& source, const std::string& target, mode_t mode) {
    int from = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW);
    if (from < 0)
        return false;
    // The temporary is hidden by its leading '.' and sits in the target's folder, so link and
    // rename stay on one file system. mkstemp fills in the XXXXXX and creates the file
    // exclusively.
    std::string temporary = detail::JoinHost(
        detail::HostParent(target), "." + std::string(detail::HostBaseName(target)) + ".XXXXXX");
    int to = ::mkstemp(temporary.data());
    // Only the permission bits of the source are kept. The chain stops at the first step that
    // fails.
    bool copied = to >= 0 && CopyBytes(from, to) && ::fchmod(to, mode & 0777) == 0;
    ::close(from);
    // A failed close can mean the data was not written, so it fails the copy too.
    if (to >= 0)
        copied = (::close(to) == 0) && copied;
    // link fails with EEXIST when the target exists, so an existing file is left untouched.
    bool placed = copied && ::link(temporary.c_str(), target.c_str()) == 0;
    // File systems without hard links: a rename, as long as the target is still absent.
    struct stat existing {};
    // rename would replace an existing file, so it is used only when link failed for some other
    // reason and lstat finds no target.
    if (copied && !placed && errno != EEXIST && ::lstat(target.c_str(), &existing) != 0)
        placed = ::rename(temporary.c_str(), target.c_str()) == 0;
    // The temporary name is removed in every case. After a link the target keeps the data, and
    // after a rename the temporary name no longer exists.
    if (to >= 0)
        ::unlink(temporary.c_str());
    return placed;
}

// Walks the shipped tree and returns the number of regular files copied. Entries that lstat cannot
// examine are skipped. A folder is entered when it was just made or already exists as a folder. A
// file is copied only where nothing of that name exists. Other kinds, such as symbolic links, are
// ignored because lstat reports them as they are.
int SeedEntries(const std::string& shipped, const std::string& target) {
    int copied = 0;
    for (const std::string& name : detail::ListNames(shipped)) {
        std::string source = detail::JoinHost(shipped, name);
        std::string destination = detail::JoinHost(target, name);
        struct stat info {};
        if (::lstat(source.c_str(), &info) != 0)
            continue;
        struct stat existing {};
        bool exists = ::lstat(destination.c_str(), &existing) == 0;
        if (S_ISDIR(info.st_mode)) {
            if ((!exists && ::mkdir(destination.c_str(), 0700) == 0) ||
                (exists && S_ISDIR(existing.st_mode)))
                copied += SeedEntries(source, destination);
        } else if (S_ISREG(info.st_mode) && !exists) {
            copied += CopyNew(source, destination, info.st_mode) ? 1 : 0;
        }
    }
    return copied;
}

} // namespace

std::string ProgramHostFolderFromEnvironment() {
    // TARVEX_HOME is returned exactly as set, relative or not.
    std::string home = EnvironmentValue("TARVEX_HOME");
    if (!home.empty())
        return home;
    // Relative values of XDG_CONFIG_HOME are to be ignored.
    std::string config = EnvironmentValue("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/')
        return detail::JoinHost(config, "tarvex");
    std::string user = EnvironmentValue("HOME");
    // For example, HOME=/home/u gives /home/u/.config/tarvex.
    if (!user.empty() && user.front() == '/')
        return detail::JoinHost(detail::JoinHost(user, ".config"), "tarvex");
    return {};
}

bool ProgramFolderChosenByUser() {
    return !EnvironmentValue("TARVEX_HOME").empty();
}

std::string ShippedFolder() {
    if (ShippedOverride())
        return *ShippedOverride();
    // The installed layout is tried first: with the executable in /usr/bin, this is
    // /usr/share/tarvex. The share/tarvex folder beside the executable is tried next.
    std::string executable = ExecutableFolder();
    std::string installed =
        detail::JoinHost(detail::JoinHost(detail::HostParent(executable), "share"), "tarvex");
    if (IsDirectory(installed))
        return installed;
    std::string built = detail::JoinHost(detail::JoinHost(executable, "share"), "tarvex");
    return IsDirectory(built) ? built : std::string();
}

void SetShippedFolder(std::string_view hostFolder) {
    ShippedOverride() = std::string(hostFolder);
}

std::optional<std::string> ReadShippedFile(std::string_view name) {
    std::string folder = ShippedFolder();
    if (folder.empty())
        return std::nullopt;
    std::string path = detail::JoinHost(folder, name);
    int file = ::open(path.c_str(), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    // Reads until end of file. A read error discards what was read and gives nullopt.
    std::string contents;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(file, buffer, sizeof buffer)) > 0)
        contents.append(buffer, static_cast<size_t>(got));
    ::close(file);
    if (got < 0)
        return std::nullopt;
    return contents;
}

int SeedFolder(const std::string& shippedHost, const std::string& targetHost) {
    // The target is made even when there is nothing to seed, so -1 only means the folder itself
    // could not be made. A missing shipped folder gives 0.
    if (!MakeFolders(targetHost))
        return -1;
    if (shippedHost.empty() || !IsDirectory(shippedHost))
        return 0;
    return SeedEntries(shippedHost, targetHost);
}

std::string UserHomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (home.empty() || home.front() != '/')
        return {};
    // Trailing slashes are trimmed so that "/home/u/" and "/home/u" map to the same folder. A lone
    // "/" is kept.
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return DriveFormOfHostFolder(home);
}

} // namespace platform
