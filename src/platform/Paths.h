#pragma once
// Paths in drive form ("C:\Dir\File.txt") and their host counterparts.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Resolves a drive-form path to a host path, component by component: an exact name
// first, else the first name equal ignoring case, else a matching 8.3 alias. Components
// that do not exist are kept as written, so the result may name a file yet to be made.
// "." and ".." components are applied (never above the root). Forward slashes count as
// separators too. "C:" and "C:\" are the root of C:; a path without a drive letter is taken
// relative to the current directory ("\x": its drive's root). Empty when the drive is not
// mapped or the text is empty or a network path.
std::optional<std::string> ToHostPath(std::string_view drivePath);

// Drive form of an absolute host path by the longest matching drive root; empty when no
// drive holds it.
std::string ToDrivePath(std::string_view hostPath);

// A path typed by the user: host paths (beginning with '/') are turned into drive form,
// anything else is returned unchanged. An existing host folder outside every mapped drive
// (or the folder of such a file) gets a drive letter of its own.
std::string FromTypedPath(std::string_view typed);

// Host names may hold '\' and ':', which drive paths use as separators. In drive form
// such a name shows them as "∖" (U+2216) and "∶" (U+2236); everything else is
// kept byte for byte. HostName undoes it. A host name that already holds one of the two
// stand-ins is reached too: a path component that names no entry once decoded is tried
// as written.
std::string DriveName(std::string_view hostName);
std::string HostName(std::string_view driveName);

// Drive form of an absolute host folder; one outside every mapped drive gets the last free
// letter mapped to it. Empty when no letter is free.
std::string DriveFormOfHostFolder(const std::string& hostFolder);

// Joins folder and name with exactly one '\' between them.
std::string JoinPath(std::string_view folder, std::string_view name);

// The program's folder in drive form: TARVEX_HOME, else the per-user folder
// ($XDG_CONFIG_HOME/tarvex), else the executable's folder. A folder outside every mapped
// drive gets the last free letter mapped to it.
std::string ProgramFolder();
// Host path of the executable's folder, as given at start-up (used for the batch runner).
std::string ExecutableFolder();
// Temporary folder in drive form: TEMP, TMPDIR, then /tmp; mapped like the program folder.
std::string TempFolder();

// The process's current directory in drive form (starts as the program's folder). It is
// kept here only: the host process's working directory is not changed, so programs that
// are started get ToHostPath(CurrentDirectory()) as their working directory explicitly.
std::string CurrentDirectory();
// Changes it when the directory exists; false otherwise.
bool SetCurrentDirectory(std::string_view drivePath);

// Sets up the machine of this process from the environment: TARVEX_DRIVES (or the host
// map), the program's folder (seeded with the shipped files when it is the per-user one)
// and the temp folder.
void InitialiseFromEnvironment(const char* argv0);
// For tests: installs the program and temp folders explicitly (host paths).
void SetMachineFolders(std::string_view programHostFolder, std::string_view tempHostFolder);

} // namespace platform
