#pragma once
// Network drives: a network location (an address the desktop can mount, or a folder
// already mounted from the network) becomes a drive letter of type "Remote".
#include <optional>
#include <string>

#include "core/App.h"

namespace tarvex {

void NetworkConnect(App& app, int buttonIndex);
void NetworkDisconnect(App& app, int buttonIndex);

// The host folder of a network location: an address such as smb://server/share is
// mounted through the desktop's virtual file system (gio); a host or drive path is taken
// as it is. Empty when it cannot be reached.
std::optional<std::string> NetworkFolderOf(const std::string& location);
// Maps `hostFolder` as a new remote drive. Returns its letter, 0 when none is free.
char ConnectNetworkDrive(App& app, const std::string& hostFolder, const std::string& location);
// Removes a remote drive; false when `letter` is no remote drive.
bool DisconnectNetworkDrive(App& app, char letter);

} // namespace tarvex
