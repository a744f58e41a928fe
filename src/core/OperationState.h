#pragma once
// The run state the file operations share: cancel and skip flags and the answers that
// hold for the rest of a command.
#include <string>

namespace tarvex {

struct OperationState {
    std::string OperationName;
    bool OperationRunning = false;
    bool CancelRequested = false;
    bool SkipCurrentFile = false;
    bool RetryFile = false;
    // Answers that hold until the next command starts.
    bool ReplaceAllNames = false;
    bool DeleteAllReadOnly = false;
    bool KeepAllReadOnly = false;
};

} // namespace tarvex
