#pragma once
#include "core/App.h"

namespace tarvex {

// The other side shows a copy of the active side's listing (selection included). Does
// nothing while the active side shows an archive or image.
void CopySide(App& app);

} // namespace tarvex
