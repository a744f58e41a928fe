#pragma once
// The file type table: name patterns with colours and gesture actions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Rgb.h"

namespace tarvex {

constexpr int kGestureCount = 5;

struct FileTypeDef {
    std::string Key;  // the pattern: Text before the first ':'
    std::string Text; // ".TXT: Textfiles"
    std::array<std::string, kGestureCount> Actions;
    std::array<int16_t, kGestureCount> UseShell{};
    Rgb BackColor = -1; // -1: the standard background
    Rgb ForeColor = 0;
};

struct FileTypeTable {
    std::vector<FileTypeDef> Types; // FileTypeCount = Types.size()
};

// The two types every program starts with.
FileTypeTable DefaultFileTypes();

} // namespace tarvex
