#pragma once
// A program start the core asks for. The UI port carries it out (the headless port records
// it too), so that what the program tried to start can be shown and tested.
#include <string>

#include "platform/Programs.h"

namespace tarvex {

enum class StartKind {
    Direct, // Program is a whole command line, started as it is
    Open,   // the "Open" call: Program is the file (drive form), Parameters its parameters
};

struct ProgramStart {
    StartKind Kind = StartKind::Direct;
    std::string Program;
    std::string Parameters;
    std::string WorkingDirectory; // drive form; empty: the current directory
    platform::WindowStyle Style = platform::WindowStyle::Normal;

    // The start as one line: the program, then a blank and the parameters if any.
    std::string CommandLine() const;
};

// Starts it on this host. False when nothing could be started.
bool StartOnHost(const ProgramStart& start);

} // namespace tarvex
