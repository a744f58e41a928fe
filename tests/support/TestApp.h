#pragma once
// An application on its own test machine: scripted answers, a clock that stands still,
// drives, buttons and buffer rings set up as after start-up (without reading any
// directory or configuration).
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "core/Clock.h"
#include "headless/ScriptedUi.h"
#include "support/TestMachine.h"

namespace tarvex::test {

class TestApp {
public:
    TestApp();

    TestMachine machine;
    ScriptedUi ui;
    ManualClock clock;
    App app;

    // Reads `path` into side `side` (which becomes the active side).
    void Read(int side, std::string_view path);
    // Names of the entries of side `side`, in listing order.
    std::vector<std::string> Names(int side) const;
    // Selects the entries with these names on side `side`.
    void Select(int side, const std::vector<std::string>& names);
    // Queues an answer for the next question.
    void Answer(Choice choice, std::string text = "", bool hasText = false);
};

} // namespace tarvex::test
