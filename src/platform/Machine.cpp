// The machine of this process: its program, temp and current folders.
#include <cstdlib>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Drives.h"
#include "platform/HostAccess.h"
#include "platform/Paths.h"
#include "platform/ProgramHome.h"

namespace platform {
namespace {

// Cached folders: the first three are host paths, and the current directory is kept in drive form.
struct MachineFolders {
    std::optional<std::string> programHost;
    std::optional<std::string> tempHost;
    std::optional<std::string> executableHost;
    std::optional<std::string> currentDirectory; // drive form
};

MachineFolders& Folders() {
    // A single process-wide instance, filled in lazily and cleared by InitialiseFromEnvironment.
    static MachineFolders folders;
    return folders;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An absolute host path without a trailing '/'.
std::string AbsoluteHost(std::string path) {
    // A relative path is joined to the process working directory, and stays relative if getcwd
    // fails. Trailing slashes are dropped, but "/" itself is kept.
    if (!path.empty() && path.front() != '/') {
        char buffer[PATH_MAX];
        if (::getcwd(buffer, sizeof buffer))
            path = detail::JoinHost(buffer, path);
    }
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string ExecutableFrom(const char* argv0) {
    char buffer[PATH_MAX];
    // /proc/self/exe names the running program, and its folder is the result. Without it, an argv0
    // containing a slash is used, and otherwise the working directory.
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0)
        return std::string(detail::HostParent(std::string_view(buffer, size_t(length))));
    if (argv0 && std::string_view(argv0).find('/') != std::string_view::npos) {
        std::string path = AbsoluteHost(argv0);
        return std::string(detail::HostParent(path));
    }
    return AbsoluteHost(".");
}

std::string TempFromEnvironment() {
    // TEMP is tried before TMPDIR, empty values are ignored, and /tmp is the fallback.
    for (const char* name : {"TEMP", "TMPDIR"}) {
        std::string value = EnvironmentValue(name);
        if (!value.empty())
            return AbsoluteHost(value);
    }
    return "/tmp";
}

} // namespace

std::string DriveFormOfHostFolder(const std::string& hostFolder) {
    std::string drivePath = ToDrivePath(hostFolder);
    if (!drivePath.empty())
        return drivePath;
    DriveMap& map = CurrentDriveMap();
    // A host folder outside every drive gets a drive of its own: the last free letter maps to the
    // folder, so the folder becomes that drive's root. With no free letter the result is empty.
    char letter = map.LastFreeLetter();
    if (letter == 0)
        return {};
    map.Add({letter, hostFolder, DriveType::Fixed, ""});
    return ToDrivePath(hostFolder);
}

std::string ExecutableFolder() {
    MachineFolders& folders = Folders();
    if (!folders.executableHost)
        folders.executableHost = ExecutableFrom(nullptr);
    return *folders.executableHost;
}

std::string ProgramFolder() {
    MachineFolders& folders = Folders();
    if (!folders.programHost) {
        std::string home = ProgramHostFolderFromEnvironment();
        folders.programHost = home.empty() ? ExecutableFolder() : AbsoluteHost(home);
    }
    return DriveFormOfHostFolder(*folders.programHost);
}

std::string TempFolder() {
    MachineFolders& folders = Folders();
    if (!folders.tempHost)
        folders.tempHost = TempFromEnvironment();
    return DriveFormOfHostFolder(*folders.tempHost);
}

std::string CurrentDirectory() {
    MachineFolders& folders = Folders();
    // The current directory starts at the program folder, in drive form.
    if (!folders.currentDirectory)
        folders.currentDirectory = ProgramFolder();
    return *folders.currentDirectory;
}

bool SetCurrentDirectory(std::string_view drivePath) {
    // The path is normalised first, so relative and ".." forms are resolved against the current
    // directory. Only an existing directory is accepted, and its absolute joined form is what gets
    // stored.
    std::optional<detail::DrivePathParts> parts = detail::SplitDrivePath(drivePath);
    if (!parts)
        return false;
    std::optional<std::string> host = ToHostPath(detail::JoinDrivePath(*parts));
    struct stat info {};
    if (!host || ::stat(host->c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    Folders().currentDirectory = detail::JoinDrivePath(*parts);
    return true;
}

void InitialiseFromEnvironment(const char* argv0) {
    std::string drives = EnvironmentValue("TARVEX_DRIVES");
    DriveMap map = DriveMap::Parse(drives);
    // An empty parsed map, from an unset or unusable variable, falls back to the host's mounts.
    InstallDriveMap(map.All().empty() ? DriveMap::FromHost() : std::move(map));
    MachineFolders& folders = Folders();
    // Earlier state, including the current directory, is cleared so that each call starts afresh.
    folders = MachineFolders();
    folders.executableHost = ExecutableFrom(argv0);
    std::string home = ProgramHostFolderFromEnvironment();
    folders.programHost = home.empty() ? *folders.executableHost : AbsoluteHost(home);
    folders.tempHost = TempFromEnvironment();
    // The per-user folder starts out with the shipped files; one the user chose is only
    // made when it is missing.
    if (!home.empty())
        SeedFolder(ProgramFolderChosenByUser() ? std::string() : ShippedFolder(),
                   *folders.programHost);
    // These calls map the program and temp folders to drive form now, adding a drive for either
    // one when needed.
    ProgramFolder();
    TempFolder();
}

void SetMachineFolders(std::string_view programHostFolder, std::string_view tempHostFolder) {
    MachineFolders& folders = Folders();
    folders.programHost = AbsoluteHost(std::string(programHostFolder));
    folders.tempHost = AbsoluteHost(std::string(tempHostFolder));
    // The current directory is reset so that it follows the new program folder on its next use.
    folders.currentDirectory.reset();
    ProgramFolder();
    TempFolder();
}

} // namespace platform
