/*
 * Copies text byte by byte, replacing each control byte with the three UTF-8 bytes of its Control
 * Pictures character and keeping every other byte, UTF-8 sequences included, as it is.
 */
#include "core/VisibleText.h"

namespace tarvex {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// U+2400 + c for c below 0x20, U+2421 for DEL, in UTF-8.
void AppendPicture(std::string& out, unsigned char c) {
    // Example: newline 0x0A gives code 0x240A, which is written as E2 90 8A.
    const unsigned code = c == 0x7F ? 0x2421 : 0x2400 + c;
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsControl(static_cast<unsigned char>(c)))
            AppendPicture(out, static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

} // namespace tarvex
