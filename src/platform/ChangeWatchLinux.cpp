// Change notification with inotify: a non-blocking descriptor that is drained on every poll.
#include "platform/ChangeWatch.h"

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/HostAccess.h"
#include "platform/Paths.h"

namespace platform {
namespace {

constexpr uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                   IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;

// Whether the events in `buffer` tell that the watched directory itself went away.
bool WatchEnded(const char* buffer, size_t length) {
    for (size_t at = 0; at + sizeof(inotify_event) <= length;) {
        inotify_event event{};
        std::memcpy(&event, buffer + at, sizeof event);
        if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
            return true;
        at += sizeof(inotify_event) + event.len;
    }
    return false;
}

// A path past the system's limit is watched through a descriptor opened relative to
// its parent.
int AddWatch(int inotifyFd, const std::string& host) {
    if (host.size() < PATH_MAX)
        return ::inotify_add_watch(inotifyFd, host.c_str(), watchedEvents);
    int dir = detail::OpenHost(host, O_PATH | O_DIRECTORY);
    if (dir < 0)
        return -1;
    std::string alias = "/proc/self/fd/" + std::to_string(dir);
    int watch = ::inotify_add_watch(inotifyFd, alias.c_str(), watchedEvents);
    ::close(dir);
    return watch;
}

} // namespace

struct ChangeWatch::Impl {
    int fd = -1;
};

ChangeWatch::ChangeWatch() : impl_(std::make_unique<Impl>()) {}

ChangeWatch::~ChangeWatch() {
    Close();
}

bool ChangeWatch::Open(std::string_view drivePath) {
    Close();
    std::optional<std::string> host = ToHostPath(drivePath);
    if (!host)
        return false;
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return false;
    if (AddWatch(fd, *host) < 0) {
        ::close(fd);
        return false;
    }
    impl_->fd = fd;
    return true;
}

void ChangeWatch::Close() {
    if (impl_->fd >= 0)
        ::close(impl_->fd);
    impl_->fd = -1;
}

bool ChangeWatch::IsOpen() const {
    return impl_->fd >= 0;
}

bool ChangeWatch::Signalled() {
    if (impl_->fd < 0)
        return false;
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    bool gone = false;
    for (;;) {
        ssize_t length = ::read(impl_->fd, buffer, sizeof buffer);
        if (length > 0) {
            changed = true;
            gone = gone || WatchEnded(buffer, size_t(length));
            continue;
        }
        if (length < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: nothing more is pending
    }
    // The directory was removed or renamed away: the watch no longer stands for its
    // path, so it closes and a later Open on the path starts again.
    if (gone)
        Close();
    return changed;
}

} // namespace platform
