#pragma once
// The one error policy of the operation window: what happens to the entry and the run
// after a host error, with the questions of the multi-purpose requester.
#include <system_error>

#include "operations/OperationWindow.h"

namespace tarvex {

enum class ErrorStep {
    Resume, // go on with the next step; the flags say whether the entry is abandoned
    Retry,  // try the failing step again
};

ErrorStep HandleOperationError(OperationWindow& window, int number, const OperationEntry& entry);
ErrorStep HandleOperationError(OperationWindow& window, std::error_code error,
                               const OperationEntry& entry);

} // namespace tarvex
