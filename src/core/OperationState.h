#pragma once
// The run state the file operations share: cancel and skip flags and the answers that
// hold for the rest of a command.
#include <array>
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
    bool DeleteNoAsk = false; // "All" in the delete confirmation
    // The attribute dialog's answer: per R, H, S, A 0 ignore, 1 set, 2 clear.
    std::array<int, 4> AttributeRequest{};
    bool AttributeAll = false; // also stops the date question
    double TouchDate = 0;      // the moment "Touch" sets, local days since 1899-12-30
};

} // namespace tarvex
