/*
 * Starts external programs with posix_spawnp and keeps track of them. SplitCommandLine breaks a
 * command line into words. Spawn resolves the first word from drive form and checks it with
 * Findable, so a missing program fails here. It then sets the child's working directory and
 * standard streams before starting it. Started ids are kept in a list that ReapFinishedPrograms
 * trims after each start, so ended children are collected. RunAndWait instead captures a child's
 * standard output through a pipe and waits for it to end.
 */
#include "platform/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/ProgramSearch.h"
#include "platform/ShortNames.h"
#include "platform/StartLog.h"

extern char** environ;

namespace platform {

namespace {

using detail::Findable;
using detail::ProgramOf;

// Ids of started children not yet collected. Only Spawn adds to this list.
std::vector<pid_t>& StartedPrograms() {
    static std::vector<pid_t> started;
    return started;
}

// The process id of the started program, or -1.
pid_t Spawn(std::vector<std::string> words, std::string_view workingDirectory,
            ChildOutput output = ChildOutput::Inherit) {
    if (words.empty())
        return -1;
    // A drive-form program word becomes its host path. One that cannot be resolved becomes empty
    // and fails the start.
    words[0] = ProgramOf(words[0]);
    if (words[0].empty() || !Findable(words[0]))
        return -1;
    std::vector<char*> argv;
    // argv points into `words`, which Spawn owns by value, so the pointers stay valid through
    // posix_spawnp.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string cwd;
    // A working directory that does not resolve leaves the child in this process's directory.
    if (!workingDirectory.empty())
        cwd = ToHostPath(workingDirectory).value_or("");
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    // Standard input is always /dev/null, so children never read from the console.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output == ChildOutput::Discard) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Standard error becomes a copy of the /dev/null just opened as standard output, so both
        // are discarded.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    StartedPrograms().push_back(pid);
    ReapFinishedPrograms();
    return pid;
}

} // namespace

void ReapFinishedPrograms() {
    std::vector<pid_t>& started = StartedPrograms();
    // With WNOHANG, waitpid returns 0 while the child runs. Any other result, the id of an ended
    // child or -1, drops the id from the list.
    std::erase_if(started, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                word += c;
            continue;
        }
        // A backslash before any other character, or at the end of the line, is kept as an
        // ordinary character.
        if (c == '\\' && i + 1 < line.size()) {
            char next = line[i + 1];
            bool escapes = quote == '"'
                               ? (next == '"' || next == '\\')
                               : (next == '"' || next == '\'' || next == ' ' || next == '\\');
            if (escapes) {
                word += next;
                ++i;
                inWord = true;
                continue;
            }
        }
        // This works only inside double quotes. The '$' and the variable's name are both consumed,
        // because the loop's ++i steps past the last character of the name.
        if (quote == '"' && c == '$' && line.substr(i + 1).starts_with(kNewlineVariable)) {
            // The console form writes a line feed of a name as "$TVX_NL" (Console.h).
            word += '\n';
            i += kNewlineVariable.size();
            continue;
        }
        if (quote == '"') {
            if (c == '"')
                quote = 0;
            else
                word += c;
            continue;
        }
        // An opening quote marks a word even if nothing follows it, so "" yields an empty word.
        if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

int RunAndWait(const std::vector<std::string>& words, std::string& output) {
    output.clear();
    if (words.empty() || !Findable(words[0]))
        return -1;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    // posix_spawnp takes non-const char*, so the words are copied into writable buffers.
    std::vector<std::string> copy = words;
    std::vector<char*> argv;
    for (std::string& word : copy)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child's standard output becomes the write end, and the child's copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end right away. Otherwise read would never see end of file after
    // the child exits.
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        return -1;
    }
    char buffer[4096];
    ssize_t count = 0;
    // The pipe is drained before waiting, so a child that writes more than the pipe holds does not
    // block forever.
    while ((count = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(count));
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal also gives -1, the same as a failure to start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool StartProgram(std::string_view commandLine, std::string_view workingDirectory,
                  WindowStyle style) {
    RecordStart(style, commandLine);
    // Spawn gives a positive id on success and -1 otherwise, so only a started program returns
    // true.
    return Spawn(SplitCommandLine(commandLine), workingDirectory) > 0;
}

int StartWords(const std::vector<std::string>& words, std::string_view workingDirectory,
               ChildOutput output) {
    return Spawn(words, workingDirectory, output);
}

bool ProgramRunning(int processId) {
    if (processId <= 0)
        return false;
    int status = 0;
    // 0: still running; the id itself: it has just ended; -1: already collected.
    return waitpid(processId, &status, WNOHANG) == 0;
}

bool OpenWithAssociation(std::string_view drivePath, std::string_view workingDirectory) {
    std::string host = ToHostPath(drivePath).value_or("");
    // The attempt is recorded even when resolution fails, showing the drive path in place of the
    // missing host path.
    RecordStart(WindowStyle::Normal, "xdg-open " + ShellWord(host.empty() ? drivePath : host));
    if (host.empty())
        return false;
    return Spawn({"xdg-open", host}, workingDirectory) > 0;
}

} // namespace platform
