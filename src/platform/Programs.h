#pragma once
// Starting programs the way the program expects of its host.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class WindowStyle {
    Normal = 1,    // normal window with the focus (a terminal for console scripts)
    Minimised = 7, // minimised without the focus (no terminal)
};

// Splits a command line into words as a shell would: blanks separate, single and double
// quotes group, a backslash escapes the next character inside double quotes and outside
// quotes only before a quote, blank or backslash (so "C:\x" keeps its backslash).
// Inside double quotes $TVX_NL is a line feed, as the console form writes it.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts a program without a shell. The first word is the program: a drive-form path is
// resolved to its host path, a bare name is looked up in PATH. `workingDirectory` is in
// drive form (empty: the current directory). False when it could not be started.
bool StartProgram(std::string_view commandLine, std::string_view workingDirectory,
                  WindowStyle style);

enum class ChildOutput { Inherit, Discard };

// Starts a program with its words as given (the first looked up in PATH, a drive-form
// path resolved); `workingDirectory` in drive form. Not recorded as a start of its own:
// callers record what the person would recognise.
// The process id, or -1 when it could not be started.
int StartWords(const std::vector<std::string>& words, std::string_view workingDirectory,
               ChildOutput output);
// Whether a program started here is still running (false once it has ended).
bool ProgramRunning(int processId);

// Runs a program (words as given, the first looked up in PATH) and waits for it, with
// its standard output collected into `output`. The exit code, or -1 when it could not be
// started.
int RunAndWait(const std::vector<std::string>& words, std::string& output);

// Collects the exit status of started programs that have ended (programs run on their
// own; this keeps them from lingering as zombies).
void ReapFinishedPrograms();

// Opens a file or folder with its associated program (xdg-open). False when no handler
// could be started.
bool OpenWithAssociation(std::string_view drivePath, std::string_view workingDirectory);

// The "Open" call on a file (drive form): an executable file runs with `parameters`
// (split as a shell would) in `workingDirectory`; the text editor the program names by
// default (a "notepad.exe" this host does not have) opens the first parameter in the
// user's text editor; a ".BAT" file runs in the batch runner in a terminal window;
// anything else opens with its association. False when nothing
// could be started.
bool ShellOpen(std::string_view file, std::string_view parameters,
               std::string_view workingDirectory);

// True when `program` (the first word of a command line) names the default text editor
// of another host ("notepad.exe") that this host does not have.
bool NamesMissingTextEditor(std::string_view program);

// Opens a host file in the user's text editor: $VISUAL, else $EDITOR, in a terminal
// window ($TERMINAL, x-terminal-emulator, then common ones) when a display is there;
// otherwise the desktop's association for text. False when nothing could be started.
bool OpenInTextEditor(std::string_view hostPath);

} // namespace platform
