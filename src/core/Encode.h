#pragma once
// The key-evolving transform of encoded files and stored keys.
#include <cstdint>
#include <string>

namespace tarvex {

// Key-evolving transform: the same key turns plain text into code and back. `key` is
// updated so that the next block continues the stream; pass what it holds afterwards to
// the next call. Blocks of at most 32768 bytes. An empty key leaves the block as it is.
void DeNCode(uint8_t* block, int length, std::string& key);

} // namespace tarvex
