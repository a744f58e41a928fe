// The "Open" call and the user's text editor.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/ProgramSearch.h"
#include "platform/Programs.h"
#include "platform/ShortNames.h"

namespace platform {

namespace {

using detail::Findable;
using detail::HasDisplay;
using detail::IsExecutable;
using detail::ProgramOf;

// Any entry that stat accepts counts as existing, whatever its kind, and any stat failure counts
// as absent.
bool Exists(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0;
}

// The user's terminal emulator, empty when none is found.
std::string TerminalProgram() {
    // $TERMINAL wins only when it is set, not empty and Findable; otherwise the first Findable
    // name in the fixed list is used, in the list's order.
    const char* chosen = std::getenv("TERMINAL");
    if (chosen != nullptr && *chosen != '\0' && Findable(chosen))
        return chosen;
    constexpr std::array<const char*, 6> kTerminals = {"x-terminal-emulator", "xterm",
                                                       "gnome-terminal",      "konsole",
                                                       "xfce4-terminal",      "lxterminal"};
    for (const char* terminal : kTerminals) {
        if (Findable(terminal))
            return terminal;
    }
    return "";
}

// $VISUAL is read before $EDITOR, and the first non-empty one is split into words, so "code
// --wait" gives two words; empty when neither is set.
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
    // A name shorter than four characters cannot hold ".bat"; the ending is folded to ASCII lower
    // case, so ".BAT" and ".Bat" both match.
    if (hostPath.size() < 4)
        return false;
    std::string ending = hostPath.substr(hostPath.size() - 4);
    for (char& c : ending)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return ending == ".bat";
}

} // namespace

// Everything up to the last slash or backslash is dropped and ASCII case is folded, so
// "C:\Windows\NOTEPAD.EXE" gives "notepad.exe"; the result is still false when ProgramOf's result
// is Findable on this host.
bool NamesMissingTextEditor(std::string_view program) {
    size_t slash = program.find_last_of("\\/");
    std::string name(slash == std::string_view::npos ? program : program.substr(slash + 1));
    for (char& c : name)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (name != "notepad.exe" && name != "notepad")
        return false;
    return !Findable(ProgramOf(program));
}

// The cases are tried in order: the missing editor (false without a parameter), then a batch file,
// then something runnable with the parameters, and last an existing path handed to xdg-open.
bool ShellOpen(std::string_view file, std::string_view parameters,
               std::string_view workingDirectory) {
    std::vector<std::string> arguments = SplitCommandLine(parameters);
    if (NamesMissingTextEditor(file))
        return !arguments.empty() && OpenInTextEditor(arguments[0]);
    std::string host = ProgramOf(file);
    if (host.empty())
        return false;
    // A result without '/' is a name to look up in PATH, so it can be neither a batch file nor
    // opened by association.
    bool bareName = host.find('/') == std::string::npos;
    if (!bareName && IsBatchFile(host) && Exists(host))
        return StartBatchRunner(host, WindowStyle::Normal) != ConsoleStart::Failed;
    if (bareName ? Findable(host) : IsExecutable(host)) {
        std::vector<std::string> words{host};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return StartWords(words, workingDirectory);
    }
    if (bareName || !Exists(host))
        return false;
    return StartWords({"xdg-open", host}, workingDirectory);
}

// With EDITOR="vim" and TERMINAL=xterm this starts "xterm -e vim <path>"; without a display, a
// terminal, an editor or a Findable editor it falls back to xdg-open.
bool OpenInTextEditor(std::string_view hostPath) {
    if (hostPath.empty())
        return false;
    std::vector<std::string> editor = EditorWords();
    std::string terminal = HasDisplay() ? TerminalProgram() : "";
    if (!editor.empty() && !terminal.empty() && Findable(editor[0])) {
        std::vector<std::string> words{terminal, "-e"};
        words.insert(words.end(), editor.begin(), editor.end());
        words.emplace_back(hostPath);
        return StartWords(words, "");
    }
    return StartWords({"xdg-open", std::string(hostPath)}, "");
}

} // namespace platform
