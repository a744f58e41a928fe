#pragma once
#include <cstdint>

namespace tarvex {

// A colour as a 32-bit number with red in the low byte. -1 stands for "none" where a
// table allows it (a file type without its own background).
using Rgb = int32_t;

constexpr Rgb RGB(int red, int green, int blue) {
    return static_cast<Rgb>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Rgb c) {
    return c & 0xFF;
}
constexpr int GreenOf(Rgb c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Rgb c) {
    return (c >> 16) & 0xFF;
}

} // namespace tarvex
