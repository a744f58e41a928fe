/*
 * Turns drive-form paths into text for shell command lines. ShortPathName walks a path one
 * component at a time on the host and writes each component's alias, or its DriveName. ConsoleForm
 * maps a path to its host form, quotes it with ShellWord and then rewrites line feeds through
 * LineSafe. ShellWord leaves words made only of safe characters bare and single-quotes everything
 * else.
 */
#include "platform/ShortNames.h"

#include <sys/stat.h>

#include "platform/Console.h"
#include "platform/Drives.h"
#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Only ASCII letters, digits and this punctuation count as safe, so a blank, a quote or a
// non-ASCII byte forces quoting.
bool IsShellSafe(char c) {
    constexpr std::string_view safe = "_./+-,:@%=";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           safe.find(c) != std::string_view::npos;
}

} // namespace

std::string ShortPathName(std::string_view drivePath) {
    std::optional<detail::DrivePathParts> parts = detail::SplitDrivePath(drivePath);
    const Drive* drive = parts ? CurrentDriveMap().Find(parts->letter) : nullptr;
    if (!drive)
        return {};
    std::string host = drive->hostRoot;
    std::string result{parts->letter, ':'};
    // The host path advances by the real name while the result takes the alias; one component that
    // cannot be resolved makes the whole result empty, and "C:" with no components gives "C:\".
    for (const std::string& component : parts->components) {
        std::optional<std::string> found = detail::ResolveName(host, component);
        if (!found)
            return {};
        std::string name = std::move(*found);
        std::string alias = detail::AliasInDirectory(host, name);
        result.append("\\").append(alias.empty() ? DriveName(name) : alias);
        host = detail::JoinHost(host, name);
    }
    if (parts->components.empty())
        result += '\\';
    return result;
}

std::string ConsoleForm(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    return LineSafe(ShellWord(host ? std::string_view(*host) : drivePath));
}

std::string LineSafe(std::string_view word) {
    // A line feed can only stand inside the single quotes ShellWord put around the name:
    // close them, let the runner's variable give the line feed, and open them again.
    std::string safe;
    for (char c : word) {
        if (c == '\n')
            safe.append("'\"$").append(kNewlineVariable).append("\"'");
        else
            safe += c;
    }
    return safe;
}

std::string ShellWord(std::string_view text) {
    // Empty text is never bare, so it becomes ''; a quote inside text ends the quoting, so "it's"
    // becomes 'it'\''s'.
    bool safe = !text.empty();
    for (char c : text)
        safe = safe && IsShellSafe(c);
    if (safe)
        return std::string(text);
    std::string word = "'";
    for (char c : text) {
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    word += '\'';
    return word;
}

} // namespace platform
