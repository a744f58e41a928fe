#pragma once
// One entry of a listing: a file or directory of a directory, an archive or an image.
#include <string>

namespace tarvex {

// Cached file-type lookup of an entry's colours.
constexpr int kTypeNotLookedUp = -1;
constexpr int kNoFileType = 9999;

struct DirEntry {
    std::string Name;      // long name, without path
    std::string ShortName; // 8.3 alternate name; the long name when there is none
    double Size = 0;       // bytes
    bool IsDir = false;
    std::string Attributes = "----"; // "RHSA" with '-' for a clear bit
    double Date = 0;                 // last write, local, days since 1899-12-30
    bool Selected = false;
    std::string SizeText; // "<DIR>" or the plain decimal size
    std::string Line;     // display line, built once
    int TypeIndex = kTypeNotLookedUp;
    std::string UpperName; // case-free name key
    int NameLength = 0;    // characters of Name
};

} // namespace tarvex
