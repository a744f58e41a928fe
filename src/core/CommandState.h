#pragma once
// The command layer's part of the application state.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace tarvex {

constexpr int kCommandNameCount = 91; // CommandNames 0..90
constexpr int kLastCommandIndex = 88; // the highest index lookup and editor consider
constexpr int kExternalCommand = 255; // the pressed button's command lines
constexpr int kFileTypeCommand = 666; // the file-type action on the clicked entry
constexpr int kHiddenGameCommand = 87;

struct CommandState {
    std::array<std::string, kCommandNameCount> CommandNames;
    std::string CommandArgument;
    bool CommandArgumentGiven = false;
    int ButtonMouseSet = 0; // 0 left, 1 right mouse button
    std::vector<std::string> SavedSelection;
    int ClickedEntry = 0;
    bool HiddenGameRunning = false;
    // Drives connected by "*!NetworkConnect": letter -> the address that was mounted.
    std::map<char, std::string> NetworkDrives;
};

} // namespace tarvex
