#pragma once
// The drive map: every drive letter the program sees stands for a host directory,
// with a drive type and a volume label of its own.
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// Codes as the drive-type query reports them.
enum class DriveType : int {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    Cdrom = 5,
    RamDisk = 6,
};

struct Drive {
    char letter = 'C';    // upper case
    std::string hostRoot; // absolute host directory, no trailing '/' except for "/" itself
    DriveType type = DriveType::Fixed;
    std::string label;
};

class DriveMap {
public:
    // "C=/;D=/home/ann/data;E=/media/disc|cdrom|MYDISC": entries split by ';', fields by '|'.
    // Malformed entries are passed over.
    static DriveMap Parse(std::string_view text);
    // C: is "/", then mounted removable and optical media get the next letters.
    static DriveMap FromHost();

    void Add(Drive drive); // replaces a drive with the same letter, keeps letter order
    bool Remove(char letter);
    const Drive* Find(char letter) const; // case-free; nullptr when not mapped
    Drive* Find(char letter);
    const std::vector<Drive>& All() const { return drives_; } // in letter order
    // The last free letter (from 'Z' down), or 0 when all are taken.
    char LastFreeLetter() const;

private:
    std::vector<Drive> drives_;
};

// The map of this process. Tests install one made of temporary folders.
void InstallDriveMap(DriveMap map);
DriveMap& CurrentDriveMap();

// Drive of a drive-form path ("c:\x" -> the drive of C). nullptr when not mapped.
const Drive* DriveOf(std::string_view drivePath);

DriveType GetDriveType(std::string_view rootPath);
// Volume label of the drive of `rootPath`; empty for an unmapped drive.
std::string GetVolumeLabel(std::string_view rootPath);
// Changes the label for this session; fails on cdrom and unmapped drives.
std::error_code SetVolumeLabel(std::string_view rootPath, std::string_view label);

} // namespace platform
