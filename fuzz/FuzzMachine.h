#pragma once
// A drive for the fuzz targets: one temporary folder as C:.
#include <cstdlib>
#include <string>

#include "platform/Drives.h"
#include "platform/Paths.h"

inline std::string FuzzFolder() {
    static std::string folder = [] {
        char pattern[] = "/tmp/tarvex-fuzz-XXXXXX";
        std::string made = mkdtemp(pattern) ? pattern : "/tmp";
        platform::DriveMap map;
        map.Add({'C', made, platform::DriveType::Fixed, "FUZZ"});
        platform::InstallDriveMap(map);
        platform::SetMachineFolders(made, made);
        return made;
    }();
    return folder;
}
