#pragma once
// Where the program keeps its own files: the per-user program folder, the shipped files it
// is seeded from, and the user's home folder.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Host path of the program's folder as the environment gives it: TARVEX_HOME, else
// $XDG_CONFIG_HOME/tarvex, else ~/.config/tarvex. Empty when none of them is known.
std::string ProgramHostFolderFromEnvironment();
// True when TARVEX_HOME chooses the program's folder (it is then used as it is).
bool ProgramFolderChosenByUser();

// Host path of the folder of shipped files: share/tarvex of the installation
// (<prefix>/bin/../share/tarvex), else share/tarvex beside the executable (the build
// tree). Empty when neither exists.
std::string ShippedFolder();
// For tests: the shipped folder to use from now on (empty: none).
void SetShippedFolder(std::string_view hostFolder);
// Contents of a shipped file; empty when there is no such file.
std::optional<std::string> ReadShippedFile(std::string_view name);

// Creates `targetHost` (and its parents) and copies into it every file of `shippedHost`,
// subfolders included, that it does not hold yet. An existing file is never touched;
// symbolic links are not followed. Returns the number of files copied, or -1 when the
// target folder cannot be made.
int SeedFolder(const std::string& shippedHost, const std::string& targetHost);

// The user's home folder ($HOME) in drive form; outside every mapped drive it gets a drive
// letter of its own. Empty when HOME is not set.
std::string UserHomeFolder();

} // namespace platform
