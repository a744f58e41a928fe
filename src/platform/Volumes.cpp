/*
 * Converts statvfs figures for the file system that holds a drive path into counts of clusters
 * made of 512-byte sectors.
 */
#include "platform/Volumes.h"

#include <algorithm>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/Drives.h"
#include "platform/Paths.h"

namespace platform {

std::optional<DiskFreeSpace> GetDiskFreeSpace(std::string_view rootPath) {
    const Drive* drive = DriveOf(rootPath);
    if (!drive)
        return std::nullopt;
    // A folder inside the drive may lie on a file system of its own.
    std::optional<std::string> host = ToHostPath(rootPath);
    struct stat info {};
    // When the path does not resolve or does not exist, the drive's host root is queried instead.
    const std::string& queried =
        (host && ::stat(host->c_str(), &info) == 0) ? *host : drive->hostRoot;
    struct statvfs figures {};
    if (::statvfs(queried.c_str(), &figures) != 0)
        return std::nullopt;
    DiskFreeSpace space;
    // When f_frsize is zero, f_bsize is used; a 4096-byte fragment gives 8 sectors per cluster,
    // and a fragment below 512 bytes still gives 1.
    const uint64_t fragment = figures.f_frsize ? figures.f_frsize : figures.f_bsize;
    space.sectorsPerCluster = std::max<uint64_t>(fragment / space.bytesPerSector, 1);
    const uint64_t clusterBytes = space.sectorsPerCluster * space.bytesPerSector;
    // f_bavail counts the blocks available to unprivileged users, so free space can be lower than
    // the file system's true free blocks.
    space.freeClusters = uint64_t(figures.f_bavail) * fragment / clusterBytes;
    space.totalClusters = uint64_t(figures.f_blocks) * fragment / clusterBytes;
    return space;
}

} // namespace platform
