#pragma once
// Directory change notification, polled without waiting.
#include <memory>
#include <string_view>

namespace platform {

class ChangeWatch {
public:
    ChangeWatch();
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Watches one directory (not its subtree) for names, attributes and sizes.
    // False when it cannot be watched; Signalled() then stays false.
    bool Open(std::string_view drivePath);
    void Close();
    bool IsOpen() const;
    // True when a change arrived since the last call; never blocks. When the directory
    // itself was removed or renamed away the watch closes (IsOpen() turns false).
    bool Signalled();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
