#pragma once
// The check every direct operation makes before it writes to a path that may exist.
#include <string>

#include "core/App.h"

namespace tarvex {

// What to do when the destination turns out to be the source itself.
enum class OnSameAsSource { Proceed, Skip };

struct DestinationVerdict {
    bool proceed = false;
    std::string destination; // the person may have typed a new name
};

// Asks about an existing destination; it never deletes it. A caller that proceeds
// replaces an existing file by writing beside it and renaming over it.
DestinationVerdict CheckDestination(App& app, std::string destination, const std::string& source,
                                    OnSameAsSource sameAsSource);

} // namespace tarvex
