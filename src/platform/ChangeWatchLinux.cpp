// Change notification with inotify: a non-blocking descriptor that is drained on every poll.
#include "platform/ChangeWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace platform {
namespace {

constexpr uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                   IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;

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
    if (::inotify_add_watch(fd, host->c_str(), watchedEvents) < 0) {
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
    for (;;) {
        ssize_t length = ::read(impl_->fd, buffer, sizeof buffer);
        if (length > 0) {
            changed = true;
            continue;
        }
        if (length < 0 && errno == EINTR)
            continue;
        return changed; // EAGAIN: nothing more is pending
    }
}

} // namespace platform
