#pragma once
// The copy engine of the operation window ("Copy", and the first half of "Move").
#include <cstdint>

#include "operations/OperationWindow.h"
#include "platform/Files.h"

namespace tarvex {

// Runs over every entry of the window's list in order.
void RunCopyEngine(OperationWindow& window);

enum class BlockCopyEnd {
    Complete,
    Skipped,     // Skip or Cancel stopped it
    Interrupted, // an error stopped it (the error policy has run)
};

// Copies `size` bytes from the open source to the open destination in blocks of
// CopyChunkSize, with the progress of the current file after every block.
BlockCopyEnd BlockCopy(OperationWindow& window, OperationEntry& entry, platform::File& source,
                       platform::File& destination, int64_t size, int64_t& position);

// The block size: CopyChunkSize within 2,048 .. 262,144 (0 gives 32,768).
int64_t CopyBlockSize(int chunkSize);

} // namespace tarvex
