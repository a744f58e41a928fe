/*
 * Checks GetDiskFreeSpace for D: against statvfs on D's host folder, and checks that
 * GlobalMemoryStatus gives nonzero, consistently ordered figures.
 */
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include "platform/Memory.h"
#include "platform/Volumes.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

TEST(DiskFreeSpace, AgreesWithTheFileSystem) {
    TestMachine machine;
    std::optional<DiskFreeSpace> space = GetDiskFreeSpace("D:\\");
    ASSERT_TRUE(space);
    struct statvfs figures {};
    ASSERT_EQ(::statvfs(machine.Host("D:").c_str(), &figures), 0);
    EXPECT_EQ(space->bytesPerSector, 512u);
    // Sectors are fixed at 512 bytes, and a cluster is one fragment measured in sectors, at least
    // one. For example, f_frsize 4096 gives 8 sectors per cluster, and the total cluster count is
    // f_blocks times 4096 divided by 4096.
    EXPECT_EQ(space->sectorsPerCluster, std::max<uint64_t>(figures.f_frsize / 512, 1));
    const uint64_t clusterBytes = space->sectorsPerCluster * space->bytesPerSector;
    EXPECT_EQ(space->totalClusters, uint64_t(figures.f_blocks) * figures.f_frsize / clusterBytes);
    EXPECT_LE(space->freeClusters, space->totalClusters);
    EXPECT_GT(space->freeClusters, 0u);
    EXPECT_EQ(GetDiskFreeSpace("Q:\\"), std::nullopt);
}

TEST(Memory, FiguresArePlausible) {
    MemoryStatus memory = GlobalMemoryStatus();
    EXPECT_GT(memory.totalPhysical, 0u);
    EXPECT_GT(memory.availablePhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_GE(memory.totalPageFile, memory.totalPhysical);
}

} // namespace
} // namespace platform
