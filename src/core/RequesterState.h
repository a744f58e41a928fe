#pragma once
// The multi-purpose requester's part of the application state: the mode asked for, the
// texts handed over and the answer.
#include <string>

namespace tarvex {

// RequesterChoice: index of the pressed button + 1; 0 when closed otherwise.
enum RequesterChoiceCode : int {
    ChoiceClosed = 0,
    ChoiceOk = 1,
    ChoiceAll = 2,
    ChoiceNone = 3,
    ChoiceCancel = 4,
    ChoiceYes = 5,
    ChoiceNo = 6,
};

// The requester's modes, by what they ask.
enum RequesterModeCode : int {
    kModeMakeDirectory = 1,
    kModeErrorSkip = 2,
    kModeFileExists = 3,
    kModeErrorRetry = 4,
    kModeRename = 5,
    kModeClone = 6,
    kModeRecursive = 7,
    kModeNewFile = 8,
    kModeNewArchive = 9,
    kModeExecute = 10,
    kModeBatchRequest = 11,
    kModeNewName = 12,
    kModeHuntPattern = 13,
    kModeBytesFound = 14,
    kModeJoin = 15,
    kModeRelabel = 16,
    kModeSplit = 17,
    kModeFilter = 18,
    kModeErrorSkipToo = 19,
    kModeSetDate = 20,
    kModeDestinationExists = 21,
    kModeDirectoryNotEmpty = 22,
    kModeReadOnly = 23,
    kModeErrorSkipOrRetry = 24,
    kModePattern = 25,
    kModeCommandLine = 26,
    kModeRequest = 27,
};

constexpr int kRequesterButtonCount = 6; // CommandMulti 0..5: OK, All, None, Cancel, Yes, No
constexpr int kRequesterModeCount = 27;

// The requester's part of the application state.
struct RequesterState {
    int RequesterMode = 0;
    std::string RequesterText;
    std::string RequesterText2; // also the second field's contents at opening
    // The answer; mode 14 takes the position to show from here.
    int RequesterChoice = 0;
    int RequesterPause = 0; // check box values after OK: 1 checked, 0 not
    int RequesterWait = 0;
    // Run-time error shown by the error modes (2, 4, 19, 24): number and description.
    int ErrorNumber = 0;
    std::string ErrorDescription;
};

} // namespace tarvex
