#pragma once
// The file-type action under way: the open step's request and the type it matched.
#include <string>

namespace tarvex {

constexpr int kNoFileTypeMatch = -1;
constexpr int kNoFileTypeRequest = -1;

// What a file-type action leaves for a subsystem that shows an entry as a directory.
enum class OpenAsKind { None, Archive, Iso9660Image, Fcd10Image, BackupSet };

struct FileTypeState {
    // The gesture (0..4) whose action the lister's open step asked for on
    // CommandState::ClickedEntry; the command layer runs it.
    int RequestedGesture = kNoFileTypeRequest;
    int MatchedIndex = kNoFileTypeMatch; // the type whose action runs
    int MatchedGesture = 0;
    // A special action that shows the clicked entry in the lister as an archive, image
    // or backup set, for the subsystem that reads it.
    OpenAsKind OpenAs = OpenAsKind::None;
    std::string OpenAsPath; // drive form
};

} // namespace tarvex
