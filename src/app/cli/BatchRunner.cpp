/*
 * Runs a batch script line by line with no command interpreter of its own. A few built-in forms
 * are handled here: echo on and off, a drive change, CD, PAUSE, ATTRIB with +h or -h, IF EXIST and
 * DEL. Every other line goes to /bin/sh -c. BatchRun carries the shared state through RunLine: the
 * input for PAUSE, the output for echoes and messages, the echo flag, and the exit code that
 * RunBatchScript returns. Words in drive form are turned into host paths before use.
 */
#include "BatchRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "core/TextUtil.h"
#include "platform/Attributes.h"
#include "platform/Console.h"
#include "platform/DosAttributes.h"
#include "platform/Paths.h"
#include "platform/Programs.h"

// Passed to posix_spawn, so the shell inherits this process's environment, including the newline
// variable set in RunBatchScript.
extern char** environ;

namespace tarvex {

namespace {

struct BatchRun {
    std::istream& in;
    std::ostream& out;
    bool echo = true;
    // Only shell lines change this; built-ins leave it alone. The script's result is therefore the
    // code of the last shell line, or 0 if there was none.
    int lastCode = 0;
};

// Text made only of spaces and tabs gives an empty string; "  cd x\t" gives "cd x".
std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Where the first shell word of `text` ends (quotes group, as SplitCommandLine reads).
size_t FirstWordEnd(std::string_view text) {
    // For all-blank text, i is npos, so the loop never runs and the full size is returned.
    size_t i = text.find_first_not_of(" \t");
    char quote = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Inside double quotes a backslash skips the next character, so an escaped quote does not
        // close the group; single quotes have no escape.
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < text.size())
                ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ' ' || c == '\t') {
            // An unquoted blank ends the word; for "\"a b\" echo" this returns 5.
            return i;
        }
    }
    return text.size();
}

// Only a letter and a colon, nothing more: "d:" counts, but "d:\x" and "1:" do not.
bool IsDriveChange(const std::string& line) {
    return line.size() == 2 && line[1] == ':' &&
           ((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= 'a' && line[0] <= 'z'));
}

// A word of a runner line as a host path: drive form resolved, anything else as written.
std::string HostOf(const std::string& word) {
    // Any word whose second character is a colon counts as drive form; if it does not resolve, the
    // word is used as written.
    bool driveForm = word.size() >= 2 && word[1] == ':';
    if (driveForm)
        return platform::ToHostPath(word).value_or(word);
    return word;
}

// The words after the line's first word.
std::vector<std::string> ArgumentsOf(const std::string& line) {
    std::vector<std::string> words = platform::SplitCommandLine(line);
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

// Flushes first, so echoed lines come before the child's output. Returns 127 if the spawn or wait
// fails, and 128 if the shell did not exit normally.
int RunShell(const std::string& line, BatchRun& run) {
    run.out.flush();
    const char* argv[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return 127;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void ChangeDirectory(const std::vector<std::string>& words, BatchRun& run) {
    if (words.empty()) {
        // With no argument, prints the current directory, like a bare CD.
        char* cwd = ::getcwd(nullptr, 0);
        run.out << (cwd ? cwd : "") << "\n";
        std::free(cwd);
        return;
    }
    std::string host = HostOf(words[0]);
    if (::chdir(host.c_str()) != 0)
        run.out << "The system cannot find the path specified: " << words[0] << "\n";
}

// The runner may see another drive map than the program that wrote the script; the "CD"
// line that follows holds the host path, so a drive it does not know is passed over.
void ChangeDrive(const std::string& line) {
    // Resolves the drive's root, so "D:" becomes the host path of "D:\".
    std::optional<std::string> root = platform::ToHostPath(line + "\\");
    if (!root)
        return;
    if (::chdir(root->c_str()) != 0)
        return; // the "CD" line that follows still sets the directory
}

void ChangeHidden(const std::vector<std::string>& words, BatchRun& run) {
    if (words.size() < 2 ||
        (words[0] != "+h" && words[0] != "-h" && words[0] != "+H" && words[0] != "-H")) {
        run.out << "attrib: only +h and -h are understood here\n";
        return;
    }
    std::string host = HostOf(words[1]);
    // Reads the stored DOS bits, changes only Hidden, and writes them back, so the other bits are
    // kept.
    uint32_t bits = platform::detail::StoredDosBits(host.c_str());
    if (words[0][0] == '+')
        bits |= platform::Attr::Hidden;
    else
        bits &= ~platform::Attr::Hidden;
    platform::detail::StoreDosBits(host.c_str(), bits);
}

// Declared early because IfExist runs its command through RunLine, which may itself be another IF
// EXIST.
void RunLine(const std::string& line, BatchRun& run);

void IfExist(const std::string& rest, BatchRun& run) {
    // "if exist NAME COMMAND": NAME is one word, the command is the rest of the line.
    std::vector<std::string> words = platform::SplitCommandLine(rest);
    if (words.empty())
        return;
    // The command is cut from the raw text after the first word rather than rebuilt from split
    // words, so its quoting stays as written.
    std::string command = Trimmed(rest.substr(FirstWordEnd(rest)));
    if (::access(HostOf(words[0]).c_str(), F_OK) == 0 && !command.empty())
        RunLine(command, run);
}

void Delete(const std::vector<std::string>& words, BatchRun& run) {
    // Every word is tried, even after one fails.
    for (const std::string& word : words) {
        if (::unlink(HostOf(word).c_str()) != 0)
            run.out << "Could not delete " << word << "\n";
    }
}

void Pause(BatchRun& run) {
    run.out << "Press Enter to continue . . ." << std::flush;
    std::string answer;
    // Any line, or the end of input, continues.
    std::getline(run.in, answer);
    run.out << "\n";
}

void RunLine(const std::string& raw, BatchRun& run) {
    std::string line = Trimmed(raw);
    if (line.empty())
        return;
    // A leading @ is removed, but the line is still echoed.
    if (line[0] == '@')
        line.erase(0, 1);
    // Matching uses the upper-case copy, so "cd" and "CD" are alike; the original line is what
    // gets split or run.
    std::string upper = UpperCase(line);
    if (upper == "ECHO OFF" || upper == "ECHO ON") {
        // Echo switches are never echoed themselves.
        run.echo = upper == "ECHO ON";
        return;
    }
    if (run.echo)
        run.out << "> " << line << "\n";
    // "IF EXIST " is nine characters, so substr(9) leaves the name and the command.
    if (IsDriveChange(line))
        ChangeDrive(line);
    else if (upper == "CD" || upper.starts_with("CD "))
        ChangeDirectory(ArgumentsOf(line), run);
    else if (upper == "PAUSE")
        Pause(run);
    else if (upper.starts_with("ATTRIB "))
        ChangeHidden(ArgumentsOf(line), run);
    else if (upper.starts_with("IF EXIST "))
        IfExist(line.substr(9), run);
    else if (upper.starts_with("DEL "))
        Delete(ArgumentsOf(line), run);
    else
        run.lastCode = RunShell(line, run);
}

} // namespace

int RunBatchScript(const std::string& hostPath, std::istream& in, std::ostream& out) {
    std::ifstream script(hostPath, std::ios::binary);
    if (!script) {
        out << "Batch file missing: " << hostPath << "\n";
        return 1;
    }
    ::setenv(std::string(platform::kNewlineVariable).c_str(), "\n", 1);
    BatchRun run{in, out};
    std::string line;
    while (std::getline(script, line)) {
        // Removes the CR of CRLF scripts before the line is matched.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        RunLine(line, run);
    }
    return run.lastCode;
}

} // namespace tarvex
