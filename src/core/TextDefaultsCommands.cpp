/*
 * Holds the English defaults for two numbered text tables as {index, text} pairs: the placeholder
 * help lines of the button editor and the command names. The two accessors return spans over these
 * static arrays, so nothing is copied here and the data lives for the whole run. SetDefaultTexts
 * places each pair by its Index field rather than by its position in the array, and drops any
 * index outside the target table. Each table lists every index of its target once, from 0 upward,
 * so every slot gets a default.
 */
#include "core/TextDefaults.h"

namespace tarvex {

namespace {

// Help lines of the placeholders in the button editor; 0 is the exit line.
constexpr TextDefault kPlaceholderHelp[] = {
    {0, ": Exit without change"},
    {1, "{a }: Request User Input"},
    {2, "{d}: Destination Directory name"},
    {3, "{dl}: Letter of destination drive"},
    {4, "{f}: Add path and filename, unselect"},
    {5, "{F}: Add all files and pathnames"},
    {6, "{fu}: Add path and filename, no unselect"},
    {7, "{o}: Add name only, unselect"},
    {8, "{O}: Add all filenames"},
    {9, "{ou}: Add name only, no unselect"},
    {10, "{s}: Source Directory name"},
    {11, "{sl}: Letter of source drive"},
    {12, "{tmp}: Adds path of temp directory, no \\ !"},
    {13, "{ne}: Removes extension from NEXT name"},
};

// Names of the command numbers in the button editor: 0 is no command, 87 the hidden game,
// 88 an external command.
constexpr TextDefault kCommandDescriptions[] = {
    {0, " "},
    {1, "Select files"},
    {2, "ByteCount"},
    {3, "MakeDir"},
    {4, "Compare selected files"},
    {5, "Rename selected files"},
    {6, "Copy selected files"},
    {7, "Move selected files"},
    {8, "Delete selected files"},
    {9, "Clone selected files"},
    {10, "Set Attributes"},
    {11, "ASCII View file"},
    {12, "ASCII Edit file"},
    {13, "New ASCII File"},
    {14, "Hex View file"},
    {15, "Hex Edit file"},
    {16, "Invoke Archive-Requester"},
    {17, "Virus Scan"},
    {18, "Select Drive"},
    {19, "Clear Buffers"},
    {20, "Copy side"},
    {21, "Re-Read Directory"},
    {22, "Parent"},
    {23, "Root"},
    {24, "Previous Buffer"},
    {25, "Next Buffer"},
    {26, "Change Side"},
    {27, "Refresh Drive and Dir list"},
    {28, "Maximize Window"},
    {29, "Minimize Window"},
    {30, "Move to top"},
    {31, "Move to bottom"},
    {32, "Copy as"},
    {33, "Move as"},
    {34, "Hunt filepattern"},
    {35, "Search"},
    {36, "Find missing files"},
    {37, "Review results"},
    {38, "Find first selected entry"},
    {39, "Multi Copy - Copy all selected files from all Buffers"},
    {40, "File Info"},
    {41, "Join files"},
    {42, "Relabel Volume"},
    {43, "Split"},
    {44, "Reselect"},
    {45, "Handle with Windows 95 standard call"},
    {46, "Filter"},
    {47, "Change Sort-Order"},
    {48, "Network connect"},
    {49, "Network disconnect"},
    {50, "Set Filedate and Filetime"},
    {51, "Save output list"},
    {52, "Convert FCD V1.0 Image to ISO"},
    {53, "Convert ISO Image to FCD V1.0"},
    {54, "Replace/Extract Bytes"},
    {55, "Goto directory"},
    {56, "ASCII Sort"},
    {57, "Show Buffers"},
    {58, "Quick View"},
    {59, "Quick Dez/Hex Conversion"},
    {60, "Display Directory in inactive Window"},
    {61, "Load Language File"},
    {62, "Archive Requester - Extract"},
    {63, "Archive Requester - Add"},
    {64, "Archive Requester - Test"},
    {65, "Archive Requester - View"},
    {66, "Archive Requester - View .Diz"},
    {67, "Batchselect"},
    {68, "Select - All files"},
    {69, "Select - No files"},
    {70, "Select - Toggle files"},
    {71, "Select - Select files"},
    {72, "Select - Missing files"},
    {73, "Enter Commandline"},
    {74, "Tree"},
    {75, "Bytes occupied on drive"},
    {76, "Add Path to Drivelist"},
    {77, "Message"},
    {78, "Requester"},
    {79, "De-Encode-Copy"},
    {80, "Find Long Names"},
    {81, "Delete Secure"},
    {82, "Delete Secure Fast"},
    {83, "ASCII File Filter"},
    {84, "Close List"},
    {85, "Copy to ISO"},
    {86, "Set Option"},
    {87, "Falling Blocks"},
    {88, "External Command"},
};

} // namespace

// Fourteen entries, indexes 0 to 13, exactly fill PlaceholderHelp's kPlaceholderHelpCount slots.
// Entry 0 is the exit line, not a placeholder.
std::span<const TextDefault> PlaceholderHelpDefaults() {
    return kPlaceholderHelp;
}

// Eighty-nine entries, indexes 0 to 88, fill all kCommandDescriptionCount slots. Index 0 is a
// single blank rather than an empty text, so command 0 still has a non-empty description.
std::span<const TextDefault> CommandDescriptionDefaults() {
    return kCommandDescriptions;
}

} // namespace tarvex
