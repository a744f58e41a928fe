// Host paths longer than PATH_MAX: the kernel refuses them whole, so the parent is opened
// a run of components at a time and the last step is made relative to it.
#include <climits>
#include <fcntl.h>
#include <unistd.h>

#include "platform/HostAccess.h"

namespace platform::detail {
namespace {

// Each openat gets well under the limit.
constexpr size_t kRunLength = PATH_MAX / 2;

// Opens the directory `hostDir` for use as a base of *at calls; -1 on failure.
int OpenBase(std::string_view hostDir) {
    if (hostDir.size() < kRunLength)
        return ::open(std::string(hostDir).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    size_t start = 1;
    while (fd >= 0 && start < hostDir.size()) {
        size_t end = start;
        // A run of whole components; a single name is never longer than NAME_MAX.
        while (end < hostDir.size()) {
            size_t next = hostDir.find('/', end + 1);
            if (next == std::string_view::npos)
                next = hostDir.size();
            if (next - start > kRunLength && end > start)
                break;
            end = next;
        }
        std::string run(hostDir.substr(start, end - start));
        int next = ::openat(fd, run.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
        start = end + 1;
    }
    return fd;
}

} // namespace

int OpenHost(const std::string& hostPath, int flags) {
    if (hostPath.size() < PATH_MAX)
        return ::open(hostPath.c_str(), flags | O_CLOEXEC, 0666);
    int base = OpenBase(HostParent(hostPath));
    if (base < 0)
        return -1;
    std::string name(HostBaseName(hostPath));
    int fd = ::openat(base, name.c_str(), flags | O_CLOEXEC, 0666);
    int saved = errno;
    ::close(base);
    errno = saved;
    return fd;
}

bool StatHost(const std::string& hostPath, struct stat& info, Follow follow) {
    if (hostPath.size() < PATH_MAX)
        return (follow == Follow::Yes ? ::stat(hostPath.c_str(), &info)
                                      : ::lstat(hostPath.c_str(), &info)) == 0;
    int base = OpenBase(HostParent(hostPath));
    if (base < 0)
        return false;
    std::string name(HostBaseName(hostPath));
    bool found =
        ::fstatat(base, name.c_str(), &info, follow == Follow::Yes ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    ::close(base);
    return found;
}

} // namespace platform::detail
