/*
 * Turns one line of headless input into an action. Lines starting with "*!" go whole to the
 * command executor. Lines starting with ':' are split into a name and arguments and dispatched
 * through the instruction table. Any other non-empty line is reported on the error stream, and
 * empty lines are ignored. Ended reports whether start-up finished the session.
 */
#include "CliSession.h"

#include <ostream>
#include <sstream>

#include "CliInstructions.h"
#include "commands/Executor.h"
#include "session/Startup.h"

namespace tarvex {

namespace {

// Words are split on whitespace, while rest keeps the original spacing for handlers that need
// inner blanks.
CliArgs ParseArgs(const std::string& rest) {
    CliArgs args;
    args.rest = rest;
    std::istringstream words(rest);
    std::string word;
    while (words >> word)
        args.words.push_back(word);
    return args;
}

} // namespace

// ui_ and clock_ are declared before app_, so both exist when app_ receives references to them.
CliSession::CliSession() : app_(ui_, clock_) {}

bool CliSession::Start(const std::string& configFile) {
    ended_ = StartUp(app_, configFile) == StartResult::Ended;
    return !ended_;
}

void CliSession::Execute(const std::string& line, std::ostream& out, std::ostream& err) {
    if (line.rfind("*!", 0) == 0) {
        RunCommandString(app_, line);
        return;
    }
    if (line.empty() || line[0] != ':') {
        if (!line.empty())
            err << "not an instruction: " << line << "\n";
        return;
    }
    // ":read /tmp x" gives name "read" and rest "/tmp x"; ":status" gives name "status" and an
    // empty rest.
    size_t blank = line.find(' ');
    std::string name = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    for (const CliInstruction& instruction : CliInstructionTable()) {
        if (instruction.name == name) {
            instruction.handler(*this, ParseArgs(rest), out);
            return;
        }
    }
    err << "unknown instruction: " << line << "\n";
}

} // namespace tarvex
