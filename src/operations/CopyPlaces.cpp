/*
 * Resolves each copy path to a name inside a held-open source or destination folder, reopening
 * that folder only when the path's folder changes. Folders the run creates are tracked with the
 * upper-cased names put into them. While such a folder is being filled, existence checks and
 * creations therefore need no look at the disk. Where no folder part exists or the folder cannot
 * be held open, each method falls back to whole-path calls.
 */
#include "operations/CopyPlaces.h"

#include "core/TextUtil.h"
#include "platform/Links.h"

namespace tarvex {

namespace {

// Only backslashes separate path parts here; a path without one is all name and has no folder
// part.
size_t LastSeparator(std::string_view path) {
    return path.find_last_of('\\');
}

std::string_view NameOf(std::string_view path) {
    const size_t cut = LastSeparator(path);
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view FolderPartOf(std::string_view path) {
    const size_t cut = LastSeparator(path);
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

} // namespace

platform::Folder* CopyPlaces::FolderOf(platform::Folder& held, std::string_view path) {
    const std::string_view folder = FolderPartOf(path);
    if (folder.empty())
        return nullptr;
    // The held folder is reused while consecutive paths share its folder; the comparison is exact
    // text, so a different spelling reopens it.
    if (!held.IsOpen() || held.DrivePath() != folder)
        held = platform::Folder::Open(folder);
    return held.IsOpen() ? &held : nullptr;
}

CopyPlaces::Names* CopyPlaces::MadeNamesOf(std::string_view path) {
    const std::string_view folder = FolderPartOf(path);
    // A copy's entries come folder by folder, so the names of the folder it leaves are not
    // kept: memory stays small however many files are copied. Should an entry come back
    // there, the folder itself answers.
    if (folder != filling_) {
        made_.erase(filling_);
        filling_ = folder;
    }
    // Only the folder being filled can have a set, and only if Made registered it; any other
    // folder gives null.
    auto found = made_.find(filling_);
    return found == made_.end() ? nullptr : &found->second;
}

void CopyPlaces::Made(const std::string& path) {
    // The new folder's name goes into its parent's set when this run made the parent, and the
    // folder itself starts with an empty set.
    if (Names* names = MadeNamesOf(path))
        names->insert(UpperCase(NameOf(path)));
    made_.try_emplace(path);
}

bool CopyPlaces::DestinationExists(const std::string& path) {
    // Names are compared upper-cased, matching how Made and CreateCopyOf store them.
    if (const Names* names = MadeNamesOf(path))
        return names->contains(UpperCase(NameOf(path)));
    platform::Folder* folder = FolderOf(destination_, path);
    return folder ? folder->Contains(NameOf(path)) : platform::PathExists(path);
}

platform::File CopyPlaces::OpenSource(const std::string& path, std::error_code& error) {
    if (platform::Folder* folder = FolderOf(source_, path))
        return folder->OpenToRead(NameOf(path), error);
    if (platform::IsSymbolicLink(path)) {
        error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        return platform::File();
    }
    return platform::File::Open(path, platform::OpenMode::Read, error);
}

platform::File CopyPlaces::CreateCopyOf(const std::string& path, const platform::File& source,
                                        std::error_code& error) {
    platform::Folder* folder = FolderOf(destination_, path);
    Names* made = MadeNamesOf(path);
    // In a made folder the folder's own name check is skipped because the run's set has already
    // answered, and the name of a created file is added to the set.
    if (folder && made) {
        platform::File file =
            folder->CreateCopyOf(NameOf(path), source, error, platform::Folder::NameCheck::Skip);
        if (file.IsOpen())
            made->insert(UpperCase(NameOf(path)));
        return file;
    }
    if (folder)
        return folder->CreateCopyOf(NameOf(path), source, error);
    // Without a held folder the file is created by its path alone, and `source` is not used.
    return platform::File::Open(path, platform::OpenMode::CreateNew, error);
}

} // namespace tarvex
