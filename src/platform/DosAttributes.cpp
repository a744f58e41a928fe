#include "platform/DosAttributes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/Attributes.h"
#include "platform/HostAccess.h"

namespace platform::detail {
namespace {

constexpr const char* xattrName = "user.DOSATTRIB";
constexpr uint32_t storedBits = Attr::Hidden | Attr::System | Attr::Archive;

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = FoldAscii(c);
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

// "0x22", possibly followed by a NUL and Samba's binary part.
uint32_t ParseDosBits(std::string_view text) {
    if (text.size() < 3 || text[0] != '0' || FoldAscii(text[1]) != 'X')
        return 0;
    uint32_t value = 0;
    for (size_t i = 2; i < text.size() && i < 10 && HexValue(text[i]) >= 0; ++i)
        value = value * 16 + uint32_t(HexValue(text[i]));
    return value & storedBits;
}

// getxattrat(2) (Linux 6.13): the C library does not wrap it yet. The number is shared
// by every architecture that uses the generic system call table.
constexpr long getxattratNumber = 464;

struct XattrArgs {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};

// Whether getxattrat is known to be missing (set once it answers ENOSYS).
bool relativeReadMissing = false;

} // namespace

uint32_t StoredDosBitsAt(int dirFd, const char* name, std::string_view folder) {
    if (!relativeReadMissing) {
        char buffer[256];
        XattrArgs args{reinterpret_cast<uintptr_t>(buffer), sizeof buffer, 0};
        long length = ::syscall(getxattratNumber, dirFd, name, 0, xattrName, &args, sizeof args);
        if (length >= 0)
            return ParseDosBits(std::string_view(buffer, size_t(length)));
        // A large value, a missing call, or a sandbox that refuses calls it does not know:
        // read by path instead.
        if (errno != ENOSYS && errno != ERANGE && errno != EPERM)
            return 0;
        relativeReadMissing = errno != ERANGE;
    }
    return StoredDosBits(JoinHost(folder, name).c_str());
}

uint32_t StoredDosBits(const char* hostPath) {
    char buffer[256]; // room for Samba's binary form too
    ssize_t length = ::getxattr(hostPath, xattrName, buffer, sizeof buffer);
    if (length < 0 && errno == ERANGE) {
        std::string large(size_t(std::max<ssize_t>(::getxattr(hostPath, xattrName, nullptr, 0), 0)),
                          '\0');
        length = ::getxattr(hostPath, xattrName, large.data(), large.size());
        return length > 0 ? ParseDosBits(std::string_view(large.data(), size_t(length))) : 0;
    }
    return length > 0 ? ParseDosBits(std::string_view(buffer, size_t(length))) : 0;
}

uint32_t StoredDosBitsOf(int fd) {
    char buffer[256];
    ssize_t length = ::fgetxattr(fd, xattrName, buffer, sizeof buffer);
    if (length < 0 && errno == ERANGE) {
        std::string large(size_t(std::max<ssize_t>(::fgetxattr(fd, xattrName, nullptr, 0), 0)),
                          '\0');
        length = ::fgetxattr(fd, xattrName, large.data(), large.size());
        return length > 0 ? ParseDosBits(std::string_view(large.data(), size_t(length))) : 0;
    }
    return length > 0 ? ParseDosBits(std::string_view(buffer, size_t(length))) : 0;
}

std::error_code StoreDosBitsOn(int fd, uint32_t bits) {
    char text[16];
    int length = std::snprintf(text, sizeof text, "0x%x", unsigned(bits & storedBits));
    if (::fsetxattr(fd, xattrName, text, size_t(length) + 1, 0) != 0)
        return LastError();
    return {};
}

std::error_code StoreDosBits(const char* hostPath, uint32_t bits) {
    bits &= storedBits;
    if (bits == 0) {
        if (::removexattr(hostPath, xattrName) != 0 && errno != ENODATA)
            return LastError();
        return {};
    }
    char text[16];
    int length = std::snprintf(text, sizeof text, "0x%x", unsigned(bits));
    // The terminating NUL is part of the value, as Samba writes it.
    if (::setxattr(hostPath, xattrName, text, size_t(length) + 1, 0) != 0)
        return LastError();
    return {};
}

uint32_t AttributesOf(mode_t mode, std::string_view name, uint32_t stored) {
    uint32_t attributes = stored & storedBits;
    if ((mode & S_IWUSR) == 0)
        attributes |= Attr::ReadOnly;
    if (S_ISDIR(mode))
        attributes |= Attr::Directory;
    if (!name.empty() && name.front() == '.')
        attributes |= Attr::Hidden;
    return attributes == 0 ? Attr::Normal : attributes;
}

} // namespace platform::detail
