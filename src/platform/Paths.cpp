/*
 * Converts between drive-form paths such as "C:\Dir\File" and host paths through the current drive
 * map. ToHostPath joins the components under the drive's host root as written, and looks names up
 * in their folders only when that result does not exist. ToDrivePath cleans a host path lexically,
 * picks the drive whose root is the longest matching prefix and re-encodes each component with
 * DriveName. FromTypedPath uses both for user input, and gives an existing host location outside
 * every drive a letter of its own.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/Drives.h"
#include "platform/HostAccess.h"

namespace platform {

namespace {

constexpr std::string_view kBackslashStandIn = "\u2216";
constexpr std::string_view kColonStandIn = "\u2236";
// A typed host path that no drive holds: its folder gets a letter of its own, so the user
// lands there instead of on a drive that does not exist. Only existing paths take a letter.
std::optional<std::string> DriveFormOutsideDrives(const std::string& typed) {
    // realpath resolves symbolic links and ".." so that the letter goes to the real folder. It
    // fails on a path that does not exist, and nullopt is returned then.
    char resolved[PATH_MAX];
    if (::realpath(typed.c_str(), resolved) == nullptr)
        return std::nullopt;
    std::string host = resolved;
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0)
        return std::nullopt;
    // A folder takes the letter itself. For a file, its parent folder takes it and the file keeps
    // its name: if /opt/x becomes "E:\", then /opt/x/a.txt gives "E:\a.txt".
    if (S_ISDIR(info.st_mode)) {
        std::string drivePath = DriveFormOfHostFolder(host);
        return drivePath.empty() ? std::nullopt : std::optional(drivePath);
    }
    std::string folder = DriveFormOfHostFolder(std::string(detail::HostParent(host)));
    if (folder.empty())
        return std::nullopt;
    return JoinPath(folder, detail::HostBaseName(host));
}

bool EntryExists(const std::string& hostPath) {
    struct stat info {};
    // Follow::No means a dangling symbolic link still counts as existing, so its name is used as
    // written.
    return detail::StatHost(hostPath, info, detail::Follow::No);
}

// Replaces every `from` in `text` by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    // The search resumes after the replaced text, so a `to` that contains `from` is not replaced
    // again. For example, "a:b:c" with ":" to "--" gives "a--b--c".
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        result.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// Lexical clean-up of an absolute host path: no "//", no ".", ".." applied.
std::string CleanHostPath(std::string_view hostPath) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start < hostPath.size()) {
        size_t end = hostPath.find('/', start);
        if (end == std::string_view::npos)
            end = hostPath.size();
        std::string_view part = hostPath.substr(start, end - start);
        // ".." drops the previous component and is ignored at the root, so "/a/../../b/./c//"
        // gives "/b/c".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (std::string_view part : parts)
        result.append("/").append(part);
    // When every component cancels out, the result is the root "/".
    return result.empty() ? "/" : result;
}

// Length of the root when it holds `path` ("/a" holds "/a" and "/a/b", not "/ab").
size_t RootMatch(std::string_view root, std::string_view path) {
    // "/" holds every absolute path and reports length 1, so any other root that matches is longer
    // and wins.
    if (root == "/")
        return 1;
    if (path.substr(0, root.size()) != root)
        return 0;
    // The byte after the root must be a separator, which stops "/a" from claiming "/ab".
    if (path.size() != root.size() && path[root.size()] != '/')
        return 0;
    return root.size();
}

} // namespace

std::optional<std::string> ToHostPath(std::string_view drivePath) {
    std::optional<detail::DrivePathParts> parts = detail::SplitDrivePath(drivePath);
    if (!parts)
        return std::nullopt;
    const Drive* drive = CurrentDriveMap().Find(parts->letter);
    if (!drive)
        return std::nullopt;
    // The path is first built from the names as written. `parent` keeps the next-to-last folder
    // for the shortcut below.
    std::string host = drive->hostRoot;
    std::string parent;
    for (const std::string& component : parts->components) {
        parent = host;
        host = detail::JoinHost(host, HostName(component));
    }
    // A drive root, or a path that exists exactly as written, needs no lookup in any folder.
    if (parts->components.empty() || EntryExists(host))
        return host;
    // Mostly only the last name is new or spelt otherwise: when the folder holding it is
    // there as written, every name before it resolves to itself.
    struct stat folder {};
    // Because of Follow::No, a parent that is a symbolic link is not a directory here and takes
    // the component-by-component path below.
    if (detail::StatHost(parent, folder, detail::Follow::No) && S_ISDIR(folder.st_mode)) {
        const std::string& last = parts->components.back();
        std::optional<std::string> found = detail::ResolveMissingName(parent, folder, last);
        // A last name that cannot be resolved is kept as written, after HostName, and then names
        // an entry yet to be made.
        return detail::JoinHost(parent, found ? *found : HostName(last));
    }
    // Some name is not written as it is on disk: resolve one component at a time.
    host = drive->hostRoot;
    // Once a component is missing, none below it can exist, so later components are joined as
    // written without any lookup.
    bool existing = true;
    for (const std::string& component : parts->components) {
        std::optional<std::string> found;
        if (existing)
            found = detail::ResolveName(host, component);
        existing = found.has_value();
        host = detail::JoinHost(host, found ? *found : HostName(component));
    }
    return host;
}

std::string ToDrivePath(std::string_view hostPath) {
    // Relative host paths have no drive form.
    if (hostPath.empty() || hostPath.front() != '/')
        return {};
    std::string clean = CleanHostPath(hostPath);
    const Drive* best = nullptr;
    size_t bestLength = 0;
    for (const Drive& drive : CurrentDriveMap().All()) {
        size_t length = RootMatch(drive.hostRoot, clean);
        if (length > bestLength) {
            best = &drive;
            bestLength = length;
        }
    }
    if (!best)
        return {};
    std::string result{best->letter, ':'};
    // Under "/" the whole path is kept, because its leading '/' is the root itself. Otherwise the
    // rest begins with the '/' after the root. Either way the first byte is a separator, which is
    // why the loop starts at 1.
    std::string_view rest = std::string_view(clean).substr(best->hostRoot == "/" ? 0 : bestLength);
    size_t start = 1;
    while (start < rest.size()) {
        size_t end = std::min(rest.find('/', start), rest.size());
        result.append("\\").append(DriveName(rest.substr(start, end - start)));
        start = end + 1;
    }
    // Only the letter and the colon means the path is the drive root, which is written "X:\".
    if (result.size() == 2)
        result += '\\';
    return result;
}

std::string FromTypedPath(std::string_view typed) {
    // Text that does not start with '/' is taken as drive form or relative, and is passed through.
    if (typed.empty() || typed.front() != '/')
        return std::string(typed);
    std::string drivePath = ToDrivePath(typed);
    if (!drivePath.empty())
        return drivePath;
    // A path that cannot be given a letter, because it does not exist or no letter is free, is
    // returned as typed.
    return DriveFormOutsideDrives(std::string(typed)).value_or(std::string(typed));
}

std::string DriveName(std::string_view hostName) {
    // Names without '\' or ':' are returned unchanged.
    if (hostName.find_first_of("\\:") == std::string_view::npos)
        return std::string(hostName);
    return ReplaceAll(ReplaceAll(hostName, "\\", kBackslashStandIn), ":", kColonStandIn);
}

std::string HostName(std::string_view driveName) {
    if (driveName.find("\xE2\x88") == std::string_view::npos)
        return std::string(driveName);
    return ReplaceAll(ReplaceAll(driveName, kBackslashStandIn, "\\"), kColonStandIn, ":");
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    // An empty folder gives the name unchanged, with no separator added.
    if (folder.empty())
        return std::string(name);
    // Separators are stripped from the end of the folder and the start of the name, so exactly one
    // '\' ends up between them.
    while (!folder.empty() && detail::IsSeparator(folder.back()))
        folder.remove_suffix(1);
    while (!name.empty() && detail::IsSeparator(name.front()))
        name.remove_prefix(1);
    std::string result(folder);
    result += '\\';
    result.append(name);
    return result;
}

} // namespace platform
