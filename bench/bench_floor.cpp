// The floor for reading a directory: what any program must do to show its entries with
// sizes, times and DOS attributes. One getdents64 pass, one statx per entry relative to
// the directory, one read of the user.DOSATTRIB extended attribute per entry, the same
// way the directory search reads it. Nothing is kept, sorted or formatted.
//
//   bench_floor DIRECTORY      prints the number of entries and a checksum
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/DosAttributes.h"

namespace {

struct LinuxDirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_floor DIRECTORY\n");
        return 2;
    }
    int dirFd = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 1;
    alignas(8) static char buffer[64 * 1024];
    long entries = 0;
    uint64_t checksum = 0;
    for (;;) {
        long length = ::syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (long at = 0; at < length;) {
            auto* entry = reinterpret_cast<LinuxDirent64*>(buffer + at);
            at += entry->reclen;
            const char* name = entry->name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            struct statx info {};
            if (::statx(dirFd, name, AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
                continue;
            checksum += info.stx_size + uint64_t(info.stx_mtime.tv_sec);
            checksum += platform::detail::StoredDosBitsAt(dirFd, name, argv[1]);
            ++entries;
        }
    }
    ::close(dirFd);
    std::printf("%ld entries, checksum %llu\n", entries, static_cast<unsigned long long>(checksum));
    return 0;
}
