#pragma once
// The folders a copy reads from and writes into, held open while their entries are
// copied: each file is then reached by its name in an open folder instead of by walking
// its whole path several times. A folder that cannot be held open is reached by path.
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/Files.h"
#include "platform/Folder.h"

namespace tarvex {

class CopyPlaces {
public:
    // Whether anything (a link too) is at the destination path.
    bool DestinationExists(const std::string& path);
    // Opens a source file; a symbolic link is refused with too_many_symbolic_link_levels.
    platform::File OpenSource(const std::string& path, std::error_code& error);
    // Makes a new destination file for a copy of `source`; never replaces anything.
    platform::File CreateCopyOf(const std::string& path, const platform::File& source,
                                std::error_code& error);
    // The run made this destination folder: it holds only what the run puts into it, so
    // its names are known without looking at it (8.3 aliases aside).
    void Made(const std::string& path);

private:
    // The held folder for `path`'s folder (reopened when it changes); null when that
    // folder cannot be held open.
    platform::Folder* FolderOf(platform::Folder& held, std::string_view path);

    // The names (folded) put into each folder the run made, kept while it is filled.
    using Names = std::unordered_set<std::string>;
    Names* MadeNamesOf(std::string_view path);

    platform::Folder source_;
    platform::Folder destination_;
    std::unordered_map<std::string, Names> made_;
    std::string filling_; // the folder the last entry lay in
};

} // namespace tarvex
