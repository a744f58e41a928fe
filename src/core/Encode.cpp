#include "core/Encode.h"

#include <algorithm>
#include <string_view>

namespace tarvex {

namespace {

// DeNCode: an obscuring transform, not cryptography. A 64-bit state is hashed from the key
// bytes (FNV-1a); a SplitMix64 sequence from that state gives one keystream byte per block
// byte, which is XORed in, so the same key turns plain text into code and back. After the
// block the key steps to a new text of the same length that depends on the old key alone,
// never on the data: encoder and decoder that start from the same key and use the same
// block sizes walk the same keys. The new key holds printable, non-blank ASCII, so it can
// be stored again as a configuration text.
constexpr int kMaxCodeBlock = 32768;
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;
constexpr uint64_t kKeyStepSalt = 0x6b65792d73746570ull; // separates key steps from data
constexpr uint8_t kFirstKeyChar = 0x21;                  // '!'
constexpr int kKeyCharCount = 0x7e - 0x21 + 1;           // '!' .. '~'

uint64_t HashKey(std::string_view key) {
    uint64_t hash = kFnvOffset;
    for (char c : key) {
        hash ^= static_cast<uint8_t>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void StepKey(std::string& key, uint64_t keyHash) {
    uint64_t state = keyHash ^ kKeyStepSalt;
    for (char& c : key)
        c = static_cast<char>(kFirstKeyChar + SplitMix64(state) % kKeyCharCount);
}

} // namespace

void DeNCode(uint8_t* block, int length, std::string& key) {
    if (block == nullptr || length <= 0 || key.empty())
        return;
    uint64_t keyHash = HashKey(key);
    uint64_t state = keyHash;
    uint64_t word = 0;
    int count = std::min(length, kMaxCodeBlock);
    for (int i = 0; i < count; ++i) {
        if (i % 8 == 0)
            word = SplitMix64(state);
        block[i] ^= static_cast<uint8_t>(word >> (8 * (i % 8)));
    }
    StepKey(key, keyHash);
}

} // namespace tarvex
