/*
 * Connects and disconnects network locations as drive letters in the platform's drive map. A
 * location given as a URL is mounted with gio and its local path read from gio's info output; an
 * absolute path is taken as it is, and anything else goes through ToHostPath. The folder gets the
 * last free letter as a Remote drive, and the original location is kept in NetworkDrives so that
 * disconnecting can unmount it again.
 */
#include "commands/NetworkCommands.h"

#include <sstream>

#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/DriveList.h"
#include "operations/MultiRequester.h"
#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

namespace tarvex {

namespace {

// Asks with the prompt requester; empty when cancelled.
std::string Ask(App& app, std::string_view prompt, const std::string& proposal) {
    // The requester receives prompt and proposal in one text, joined by "*!".
    app.requester.RequesterText = std::string(prompt) + "*!" + proposal;
    if (ShowRequester(app, kModeBatchRequest) != ChoiceOk)
        return "";
    return app.requester.RequesterText;
}

std::optional<std::string> MountedPath(const std::string& address) {
    std::string output;
    // The mount's exit status is not checked; the info call alone decides whether a path is found.
    platform::RunAndWait({"gio", "mount", address}, output);
    if (platform::RunAndWait({"gio", "info", address}, output) != 0)
        return std::nullopt;
    std::istringstream lines(output);
    std::string line;
    constexpr std::string_view kLocalPath = "local path: ";
    // The first line containing "local path: " gives the path, taken from just after that text.
    while (std::getline(lines, line)) {
        size_t at = line.find(kLocalPath);
        if (at != std::string::npos)
            return line.substr(at + kLocalPath.size());
    }
    return std::nullopt;
}

std::string LabelOf(const std::string& hostFolder) {
    // Example: "/mnt/backup" gives "BACKUP"; a folder ending in '/', '=' or ',' leaves nothing
    // after it and gives "NETWORK".
    size_t slash = hostFolder.find_last_of("/=,");
    std::string label = slash == std::string::npos ? hostFolder : hostFolder.substr(slash + 1);
    return UpperCase(label.empty() ? "NETWORK" : label);
}

} // namespace

std::optional<std::string> NetworkFolderOf(const std::string& location) {
    std::string host;
    if (location.find("://") != std::string::npos) {
        auto mounted = MountedPath(location);
        if (!mounted)
            return std::nullopt;
        host = *mounted;
    } else if (!location.empty() && location[0] == '/') {
        host = location;
    } else {
        host = platform::ToHostPath(location).value_or("");
    }
    if (host.empty())
        return std::nullopt;
    return host;
}

char ConnectNetworkDrive(App& app, const std::string& hostFolder, const std::string& location) {
    platform::DriveMap& map = platform::CurrentDriveMap();
    char letter = map.LastFreeLetter();
    if (letter == 0)
        return 0;
    map.Add({letter, hostFolder, platform::DriveType::Remote, LabelOf(hostFolder)});
    // The new letter must list as a directory; otherwise the entry is taken out again and 0
    // returned.
    if (!platform::IsDirectory(std::string(1, letter) + ":\\")) {
        map.Remove(letter);
        return 0;
    }
    app.commands.NetworkDrives[letter] = location;
    RefreshDriveList(app);
    return letter;
}

bool DisconnectNetworkDrive(App& app, char letter) {
    // Lower-case letters are accepted.
    letter = UpperCase(std::string(1, letter))[0];
    platform::DriveMap& map = platform::CurrentDriveMap();
    const platform::Drive* drive = map.Find(letter);
    // Only Remote drives are removed; any other letter returns false.
    if (drive == nullptr || drive->type != platform::DriveType::Remote)
        return false;
    auto connected = app.commands.NetworkDrives.find(letter);
    if (connected != app.commands.NetworkDrives.end()) {
        // Only locations given as URLs were mounted, so only those are unmounted.
        if (connected->second.find("://") != std::string::npos) {
            std::string output;
            platform::RunAndWait({"gio", "mount", "-u", connected->second}, output);
        }
        app.commands.NetworkDrives.erase(connected);
    }
    map.Remove(letter);
    RefreshDriveList(app);
    return true;
}

void NetworkConnect(App& app, int) {
    std::string location =
        Ask(app, fixed::kNetworkConnectPrompt, std::string(fixed::kNetworkDefault));
    // The untouched default counts as no answer.
    if (location.empty() || location == fixed::kNetworkDefault)
        return;
    std::optional<std::string> folder = NetworkFolderOf(location);
    if (!folder || ConnectNetworkDrive(app, *folder, location) == 0)
        ShowMessage(app, std::string(fixed::kNetworkUnavailable) + location);
    app.Active().StatusStale = true;
}

void NetworkDisconnect(App& app, int) {
    std::string proposal;
    // NetworkDrives is ordered by letter, so the proposal is the highest connected letter, such as
    // "Z:".
    if (!app.commands.NetworkDrives.empty())
        proposal = std::string(1, app.commands.NetworkDrives.rbegin()->first) + ":";
    std::string answer = Ask(app, fixed::kNetworkDisconnectPrompt, proposal);
    if (answer.empty())
        return;
    // Only the answer's first character is read.
    if (!DisconnectNetworkDrive(app, answer[0]))
        ShowMessage(app, std::string(fixed::kNotNetworkDrive) + answer);
    app.Active().StatusStale = true;
}

} // namespace tarvex
