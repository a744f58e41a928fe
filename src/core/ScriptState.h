#pragma once
// The state of one external command run and of the console scripts it writes.
#include <array>
#include <string>

namespace tarvex {

constexpr int kInputAnswerCount = 11;

// A "{a ...}" placeholder already answered in this run.
struct InputAnswer {
    std::string Placeholder; // upper case
    std::string Answer;
};

struct ScriptState {
    // A button's command lines are being processed: the commands its "*!" lines run keep
    // the delete confirmation's "All", and their operation windows are modal.
    bool ExternalCommandRunning = false;
    bool NoExtensionNext = false; // "{ne}": the next file placeholder drops the extension
    bool UserAbort = false;       // an input requester was cancelled in this run
    bool VbCalls = false;         // the running button's "VB calls" flag
    std::array<InputAnswer, kInputAnswerCount> InputAnswers;
    std::string LastIndicator;       // drive-form path of the last indicator file created
    bool NoTerminalReported = false; // "no terminal" was said once in the status line
    std::string CommandText;         // the last requester script's command text
};

} // namespace tarvex
