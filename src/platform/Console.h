#pragma once
// Console scripts: the program's own batch runner (`tarvex-cli --batch FILE`) started on a
// script, in a terminal window or without one, and the files a script run needs.
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Programs.h"

namespace platform {

enum class ConsoleStart {
    Failed,        // nothing could be started
    InTerminal,    // the runner runs in a terminal window
    WithoutWindow, // style 7 (or no display): the runner runs without a window
    NoTerminal,    // style 1 was asked but no terminal emulator exists: without a window
};

// Starts the batch runner on the script at `hostScriptPath`. Style 1 opens it in the
// user's terminal emulator ($TERMINAL, x-terminal-emulator, then common ones); style 7,
// or a session without a display, runs it without a window (its output discarded).
// `runnerId`, when given, receives the runner's process id when it runs without a window
// (0 otherwise: a terminal's own process says nothing about the script).
ConsoleStart StartBatchRunner(std::string_view hostScriptPath, WindowStyle style,
                              int* runnerId = nullptr);

// Whether style 1 would open a terminal window (a display and a terminal emulator exist).
bool TerminalAvailable();

// The runner's executable (host path): tarvex-cli beside the program, unless set.
std::string BatchRunnerProgram();
void SetBatchRunnerProgram(std::string hostPath);

// Creates a new, empty file at a drive-form path for writing: never follows or reuses an
// existing file or link of that name, and only the owner may read or write it. The
// descriptor, or -1 with `error` set.
int CreateExclusiveFile(std::string_view drivePath, std::error_code& error);

// The environment variable the runner sets to a line feed: console-form words write a
// line feed in a name as `"$TVX_NL"`, so no name can split a script line.
inline constexpr std::string_view kNewlineVariable = "TVX_NL";

} // namespace platform
