// The "Open" call and the user's text editor.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "platform/ShortNames.h"

namespace platform {

namespace {

bool IsDrivePath(std::string_view word) {
    return word.size() >= 2 && word[1] == ':' &&
           ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

std::string HostOf(std::string_view word) {
    if (IsDrivePath(word))
        return ToHostPath(word).value_or("");
    return std::string(word);
}

bool IsExecutableFile(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(hostPath.c_str(), X_OK) == 0;
}

bool Exists(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0;
}

// A program as the program starter would find it: a path, or a bare name in PATH.
bool InPath(std::string_view name) {
    if (name.find('/') != std::string_view::npos)
        return IsExecutableFile(std::string(name));
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        if (!dir.empty() && IsExecutableFile(dir + "/" + std::string(name)))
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

// The user's terminal emulator, empty when none is found.
std::string TerminalProgram() {
    const char* chosen = std::getenv("TERMINAL");
    if (chosen != nullptr && *chosen != '\0' && InPath(chosen))
        return chosen;
    constexpr std::array<const char*, 6> kTerminals = {"x-terminal-emulator", "xterm",
                                                       "gnome-terminal",      "konsole",
                                                       "xfce4-terminal",      "lxterminal"};
    for (const char* terminal : kTerminals) {
        if (InPath(terminal))
            return terminal;
    }
    return "";
}

std::vector<std::string> EditorWords() {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return SplitCommandLine(value);
    }
    return {};
}

// Starts the words as they are: each one becomes one word of the command line again.
bool StartWords(const std::vector<std::string>& words, std::string_view workingDirectory) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + ShellWord(word);
    return StartProgram(line, workingDirectory, WindowStyle::Normal);
}

// Console scripts the program's own batch runner understands.
bool IsBatchFile(const std::string& hostPath) {
    if (hostPath.size() < 4)
        return false;
    std::string ending = hostPath.substr(hostPath.size() - 4);
    for (char& c : ending)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return ending == ".bat";
}

} // namespace

bool NamesMissingTextEditor(std::string_view program) {
    size_t slash = program.find_last_of("\\/");
    std::string name(slash == std::string_view::npos ? program : program.substr(slash + 1));
    for (char& c : name)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (name != "notepad.exe" && name != "notepad")
        return false;
    return !InPath(HostOf(program));
}

bool ShellOpen(std::string_view file, std::string_view parameters,
               std::string_view workingDirectory) {
    std::vector<std::string> arguments = SplitCommandLine(parameters);
    if (NamesMissingTextEditor(file))
        return !arguments.empty() && OpenInTextEditor(arguments[0]);
    std::string host = HostOf(file);
    if (host.empty())
        return false;
    bool bareName = host.find('/') == std::string::npos;
    if (!bareName && IsBatchFile(host) && Exists(host))
        return StartBatchRunner(host, WindowStyle::Normal) != ConsoleStart::Failed;
    if (bareName ? InPath(host) : IsExecutableFile(host)) {
        std::vector<std::string> words{host};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return StartWords(words, workingDirectory);
    }
    if (bareName || !Exists(host))
        return false;
    return StartWords({"xdg-open", host}, workingDirectory);
}

bool OpenInTextEditor(std::string_view hostPath) {
    if (hostPath.empty())
        return false;
    std::vector<std::string> editor = EditorWords();
    std::string terminal = HasDisplay() ? TerminalProgram() : "";
    if (!editor.empty() && !terminal.empty() && InPath(editor[0])) {
        std::vector<std::string> words{terminal, "-e"};
        words.insert(words.end(), editor.begin(), editor.end());
        words.emplace_back(hostPath);
        return StartWords(words, "");
    }
    return StartWords({"xdg-open", std::string(hostPath)}, "");
}

} // namespace platform
