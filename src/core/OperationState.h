#pragma once
// The run state the file operations share: cancel and skip flags and the answers that
// hold for the rest of a command.
#include <string>

#include "core/OperationEntry.h"

namespace tarvex {

struct OperationState {
    std::string OperationName;
    bool OperationRunning = false;
    bool CancelRequested = false;
    bool SkipCurrentFile = false;
    bool RetryFile = false;
    bool ModelessOperation = false;
    // The entries prepared for the run; after a modal run they carry the statuses.
    ::tarvex::OperationList OperationList;
    double TotalSelectedBytes = 0;
    // Answers that hold until the next command starts.
    bool ReplaceAllNames = false;
    bool DeleteAllReadOnly = false;
    bool KeepAllReadOnly = false;
};

} // namespace tarvex
