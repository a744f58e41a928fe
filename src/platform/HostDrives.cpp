// The drive map of the host when TARVEX_DRIVES is not set: C: is the root, and media
// mounted where desktops mount them get the next letters.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/Drives.h"
#include "platform/HostAccess.h"

namespace platform {
namespace {

// Pairs a mount-table file-system type with the drive type it becomes.
struct FileSystemType {
    std::string_view name;
    DriveType type;
};

// File systems whose type tells more than "removable".
constexpr FileSystemType fileSystemTypes[] = {
    {"iso9660", DriveType::Cdrom}, {"udf", DriveType::Cdrom},         {"nfs", DriveType::Remote},
    {"nfs4", DriveType::Remote},   {"cifs", DriveType::Remote},       {"smb3", DriveType::Remote},
    {"smbfs", DriveType::Remote},  {"fuse.sshfs", DriveType::Remote}, {"9p", DriveType::Remote},
    {"tmpfs", DriveType::RamDisk}, {"ramfs", DriveType::RamDisk},
};

DriveType TypeOfFileSystem(std::string_view name) {
    for (const FileSystemType& entry : fileSystemTypes) {
        if (entry.name == name)
            return entry.type;
    }
    // Any type not in the table, such as "ext4" or "vfat" on a media mount, counts as removable.
    return DriveType::Removable;
}

// /proc/self/mounts writes blanks and tabs as octal escapes ("\040").
std::string DecodeMountField(std::string_view field) {
    std::string result;
    for (size_t i = 0; i < field.size(); ++i) {
        std::string_view digits = field.substr(i + 1, 3);
        // Only a backslash followed by exactly three octal digits is decoded: "\040" gives 4*8 =
        // 32, a blank, and i skips the three digits. Any other backslash is kept as it stands.
        if (field[i] == '\\' && digits.size() == 3 &&
            digits.find_first_not_of("01234567") == std::string_view::npos) {
            result += char((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
            i += 3;
            continue;
        }
        result += field[i];
    }
    return result;
}

// Folders whose direct children are media mount points.
std::vector<std::string> MediaParents() {
    std::vector<std::string> parents = {"/media", "/mnt"};
    // When USER is set and not empty, the per-user mount folders are added too.
    if (const char* user = std::getenv("USER"); user && *user) {
        parents.push_back(std::string("/media/") + user);
        parents.push_back(std::string("/run/media/") + user);
    }
    return parents;
}

bool IsMediaMount(const std::string& mountPoint, const std::vector<std::string>& parents) {
    // /mnt itself counts as a media mount, besides the direct children of each parent.
    if (mountPoint == "/mnt")
        return true;
    std::string_view parent = detail::HostParent(mountPoint);
    for (const std::string& candidate : parents) {
        if (parent == candidate)
            return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = detail::FoldAscii(c);
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

// /dev/disk/by-label writes special characters as "\xNN".
std::string DecodeLabel(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "\x" is decoded only when two hex digits follow inside the text, so "My\x20Disk" gives
        // "My Disk", while a "\x" near the end stays as written.
        if (text.substr(i, 2) == "\\x" && i + 3 < text.size() && HexDigit(text[i + 2]) >= 0 &&
            HexDigit(text[i + 3]) >= 0) {
            result += char(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
            continue;
        }
        result += text[i];
    }
    return result;
}

// The file system label of a device, else the name of its mount point.
std::string LabelOf(const std::string& device, const std::string& mountPoint) {
    struct stat deviceInfo {};
    // Only a block device can match a by-label link; stat follows each link and the device numbers
    // in st_rdev are compared.
    if (::stat(device.c_str(), &deviceInfo) == 0 && S_ISBLK(deviceInfo.st_mode)) {
        const std::string folder = "/dev/disk/by-label";
        for (const std::string& name : detail::ListNames(folder)) {
            struct stat linkInfo {};
            if (::stat((folder + "/" + name).c_str(), &linkInfo) == 0 &&
                linkInfo.st_rdev == deviceInfo.st_rdev)
                return DecodeLabel(name);
        }
    }
    // Without a label, the mount point's last name is used: "/media/user/USB" gives "USB".
    return std::string(detail::HostBaseName(mountPoint));
}

} // namespace

DriveMap DriveMap::FromHost() {
    DriveMap map;
    // C: always maps to the host root, as a fixed drive with an empty label.
    map.Add({'C', "/", DriveType::Fixed, ""});
    std::ifstream mounts("/proc/self/mounts");
    const std::vector<std::string> parents = MediaParents();
    char next = 'D';
    std::string line;
    // Letters are handed out from D in mount-table order, and the loop ends after Z, so at most 23
    // media mounts get a drive.
    while (next <= 'Z' && std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, fileSystem;
        // Lines with fewer than three fields are skipped.
        if (!(fields >> device >> mountPoint >> fileSystem))
            continue;
        // Fields are decoded before matching, so a mount point with a blank in it still matches
        // its parent folder.
        device = DecodeMountField(device);
        mountPoint = DecodeMountField(mountPoint);
        if (!IsMediaMount(mountPoint, parents))
            continue;
        map.Add({next++, mountPoint, TypeOfFileSystem(fileSystem), LabelOf(device, mountPoint)});
    }
    return map;
}

} // namespace platform
