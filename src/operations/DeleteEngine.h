#pragma once
// The delete engine ("Delete", "SecureDeleteI", "SecureDeleteII", and the second half of
// "Move"): from the last entry to the first, so contents go before their directory.
#include "operations/OperationWindow.h"

namespace tarvex {

void RunDeleteEngine(OperationWindow& window);

} // namespace tarvex
