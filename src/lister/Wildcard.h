#pragma once
#include <string_view>

namespace tarvex {

// Pattern matching of names: '*' any run of characters, '?' any one character, '#' any
// digit, "[abc]" any one of the listed characters, "[!abc]" any other one; "[a-z]"
// ranges inside a list. Case matters: callers compare upper-cased texts.
bool LikeMatch(std::string_view text, std::string_view pattern);

} // namespace tarvex
