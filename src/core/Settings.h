#pragma once
// Settings other parts read: display, paths, copy and archive-requester settings.
#include <array>
#include <string>

#include "core/Rgb.h"

namespace tarvex {

constexpr int kEntryColorCount = 11;
constexpr int kProgramPathCount = 11;
constexpr int kArchiveOptionTextCount = 5;

// Program slots of ProgramPaths.
enum ProgramSlot : int {
    AsciiEditor = 0,
    AsciiViewer = 1,
    HexEditor = 2,
    HexViewer = 3,
    ArjProgram = 4,
    PkzipProgram = 5,
    PkunzipProgram = 6,
    LhaProgram = 7,
    RarProgram = 8,
    AntiVirusProgram = 9,
    JarProgram = 10,
};

struct Settings {
    int BufferCount = 10;
    int NameWidth = 25;
    int RowHeight = 14;
    std::string ListerFontName = "Courier New";
    int ListerFontSize = 10;
    int SizeUnit = 2;
    std::array<Rgb, kEntryColorCount> EntryColors{};
    Rgb WindowBackColor = RGB(200, 200, 200);
    std::string TempDir;
    std::string ConfigFile;
    std::string LanguageFile;
    std::string LoadedLanguageFile;
    std::string EncodeKey = "Quiet Harbour Lantern Seven Ninety";
    int CopyChunkSize = 65536;
    std::array<std::string, kProgramPathCount> ProgramPaths;
    std::array<std::string, 2> StartupDirs;
    std::array<std::string, 8> DriveTypeNames;
    std::string SwapFileDir;
    std::string ArchiverLibraryStatus = "AAAAAA";
    std::string ProgramTitle;
    int ReservedNumber = 10;

    Settings();
};

// Default colours of the entries, by index (file text, selected file text, ...).
std::array<Rgb, kEntryColorCount> DefaultEntryColors();

} // namespace tarvex
