#include "core/Settings.h"

namespace tarvex {

std::array<Rgb, kEntryColorCount> DefaultEntryColors() {
    return {
        RGB(0, 0, 0),       // file text
        RGB(0, 0, 0),       // selected file text
        RGB(64, 128, 112),  // directory text
        RGB(0, 0, 0),       // selected directory text
        RGB(220, 220, 220), // file background, rows without an entry
        RGB(232, 70, 232),  // selected file background
        RGB(220, 220, 220), // directory background
        RGB(232, 70, 232),  // selected directory background
        RGB(144, 144, 160), // path field of the inactive side
        RGB(232, 70, 232),  // path field of the active side
        RGB(0, 0, 0),       // status line text
    };
}

Settings::Settings() : EntryColors(DefaultEntryColors()) {
    DriveTypeNames = {"Undetermined", "Root not exist", "Removable media", "Fixed Disk",
                      "Remote",       "CD-Rom",         "RamDisk",         "unknown (7)"};
}

} // namespace tarvex
