/*
 * Checks, before a process is started, that a program word can actually be run. A drive-form word
 * is turned into a host path with ToHostPath. Findable then tests a path directly, or searches
 * each PATH folder in order the way spawnp would.
 */
#include "platform/ProgramSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Paths.h"

namespace platform::detail {

bool IsDrivePath(std::string_view word) {
    return word.size() >= 2 && word[1] == ':' &&
           ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

std::string ProgramOf(std::string_view word) {
    if (IsDrivePath(word))
        return ToHostPath(word).value_or("");
    return std::string(word);
}

bool IsExecutable(const std::string& hostPath) {
    struct stat info {};
    // S_ISREG excludes directories, even those with execute bits. access checks the execute
    // permission for the real user.
    return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(hostPath.c_str(), X_OK) == 0;
}

bool Findable(std::string_view program) {
    if (program.find('/') != std::string_view::npos)
        return IsExecutable(std::string(program));
    const char* path = std::getenv("PATH");
    // When PATH is unset, /usr/bin and /bin are searched.
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        // An empty PATH entry is skipped, not read as the current directory.
        if (!dir.empty() && IsExecutable(dir + "/" + std::string(program)))
            return true;
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return false;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace platform::detail
