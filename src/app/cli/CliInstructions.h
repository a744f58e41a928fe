#pragma once
// The table of headless instructions (lines beginning with ':').
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

class CliSession;

struct CliArgs {
    std::vector<std::string> words; // the words after the instruction name
    std::string rest;               // everything after the name and one blank
};

using CliHandler = void (*)(CliSession& session, const CliArgs& args, std::ostream& out);

struct CliInstruction {
    std::string_view name;
    CliHandler handler;
};

const std::vector<CliInstruction>& CliInstructionTable();

// Text with carriage returns written as "\r".
std::string EscapeReturns(std::string_view text);

} // namespace tarvex
