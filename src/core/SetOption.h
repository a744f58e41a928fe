#pragma once
#include <string_view>

#include "core/App.h"

namespace tarvex {

// "*!Set KEY=VALUE": sets an option, an archive requester box, an archiver path or the
// active side's sort order. Unknown keys, a missing '=' and unknown words are ignored;
// nothing is redisplayed or re-read.
void SetOption(App& app, std::string_view text);

} // namespace tarvex
