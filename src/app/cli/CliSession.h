#pragma once
// The headless front end: one instruction per line drives the same core as the window.
#include <iosfwd>
#include <string>

#include "CliClock.h"
#include "core/App.h"
#include "headless/ScriptedUi.h"

namespace tarvex {

class CliSession {
public:
    CliSession();
    // Runs the start-up sequence with the given configuration file (empty: the default).
    bool Start(const std::string& configFile);
    // Runs one instruction; what it prints goes to `out`, complaints to `err`.
    void Execute(const std::string& line, std::ostream& out, std::ostream& err);
    bool Ended() const { return ended_; }

    App& app() { return app_; }
    ScriptedUi& ui() { return ui_; }
    CliClock& clock() { return clock_; }

private:
    ScriptedUi ui_;
    CliClock clock_;
    App app_;
    bool ended_ = false;
};

} // namespace tarvex
