#pragma once
#include "core/App.h"

namespace tarvex {

using CommandHandler = void (*)(App& app, int buttonIndex);

// Where a command refuses to run while a lister shows an archive or image.
enum class ArchiveRefusal { None, WhenSource, WhenEither, WhenDestination };

struct CommandRoute {
    int number;
    CommandHandler handler; // nullptr: the command has no work in this build yet
    ArchiveRefusal refusal;
};

// The route of a command number; nullptr for numbers that do nothing.
const CommandRoute* RouteOf(int number);

} // namespace tarvex
