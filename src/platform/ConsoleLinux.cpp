/*
 * Starts the batch runner on a script, either inside a terminal emulator or directly without a
 * window with its output discarded, and creates script files exclusively. The emulator comes from
 * $TERMINAL or the first runnable entry of a fixed list. TerminalWords builds the whole argument
 * list; StartBatchRunner and TerminalAvailable both use it. The runner's path is a process-wide
 * override, or tarvex-cli in the executable's folder when none is set.
 */
#include "platform/Console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/HostAccess.h"
#include "platform/Paths.h"
#include "platform/ProgramSearch.h"
#include "platform/StartLog.h"

namespace platform {

namespace {

using detail::HasDisplay;

// A terminal emulator and the words that make it run a program with its arguments.
struct Terminal {
    const char* program;
    const char* runFlag; // empty: the command follows the program directly
};

// Tried in this order after $TERMINAL; the first one found runnable is used.
constexpr std::array<Terminal, 10> kTerminals = {{
    {"x-terminal-emulator", "-e"},
    {"xterm", "-e"},
    {"gnome-terminal", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"lxterminal", "-e"},
    {"mate-terminal", "-x"},
    {"alacritty", "-e"},
    {"kitty", ""},
    {"foot", ""},
}};

// A function-local static, so it exists before first use; an empty string means no override is
// set.
std::string& RunnerOverride() {
    static std::string runner;
    return runner;
}

// A name with a slash is checked directly as a path. Otherwise each PATH entry is tried, skipping
// empty ones, and /usr/bin:/bin is used when PATH is unset. For example "xterm" with PATH
// "/usr/bin::/bin" checks /usr/bin/xterm, then /bin/xterm.
bool InPath(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return false;
}

// The words that open a terminal running `command`; empty when no terminal exists.
std::vector<std::string> TerminalWords(const std::vector<std::string>& command) {
    std::vector<std::string> words;
    const char* chosen = std::getenv("TERMINAL");
    if (chosen && *chosen && InPath(chosen)) {
        // $TERMINAL is always given -e, whatever program it names.
        words = {chosen, "-e"};
    } else {
        for (const Terminal& terminal : kTerminals) {
            if (!InPath(terminal.program))
                continue;
            words = {terminal.program};
            if (*terminal.runFlag)
                words.push_back(terminal.runFlag);
            break;
        }
    }
    if (words.empty())
        return words;
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

} // namespace

bool TerminalAvailable() {
    return HasDisplay() && !TerminalWords({}).empty();
}

std::string BatchRunnerProgram() {
    if (!RunnerOverride().empty())
        return RunnerOverride();
    return detail::JoinHost(ExecutableFolder(), "tarvex-cli");
}

void SetBatchRunnerProgram(std::string hostPath) {
    RunnerOverride() = std::move(hostPath);
}

ConsoleStart StartBatchRunner(std::string_view hostScriptPath, WindowStyle style, int* runnerId) {
    std::string shown = ToDrivePath(hostScriptPath);
    RecordStart(style, shown.empty() ? hostScriptPath : std::string_view(shown));
    std::vector<std::string> command = {BatchRunnerProgram(), "--batch",
                                        std::string(hostScriptPath)};
    std::string folder = CurrentDirectory();
    if (runnerId)
        *runnerId = 0;
    // When no terminal is found, control falls through and the runner starts without a window; the
    // result then says NoTerminal rather than WithoutWindow.
    if (style == WindowStyle::Normal && HasDisplay()) {
        std::vector<std::string> words = TerminalWords(command);
        if (!words.empty())
            return StartWords(words, folder, ChildOutput::Inherit) > 0 ? ConsoleStart::InTerminal
                                                                       : ConsoleStart::Failed;
    }
    int id = StartWords(command, folder, ChildOutput::Discard);
    if (id <= 0)
        return ConsoleStart::Failed;
    if (runnerId)
        *runnerId = id;
    bool wanted = style == WindowStyle::Normal && HasDisplay();
    return wanted ? ConsoleStart::NoTerminal : ConsoleStart::WithoutWindow;
}

int CreateExclusiveFile(std::string_view drivePath, std::error_code& error) {
    std::optional<std::string> host = ToHostPath(drivePath);
    if (!host) {
        error = detail::ErrorOf(std::errc::no_such_file_or_directory);
        return -1;
    }
    // O_CREAT with O_EXCL fails if any entry of that name exists, and O_NOFOLLOW refuses a final
    // link, so success means a newly created file with mode 0600 before the umask.
    int fd = ::open(host->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        error = detail::LastError();
    return fd;
}

} // namespace platform
