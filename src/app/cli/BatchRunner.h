#pragma once
// The batch runner: runs a console script the program wrote. It understands the lines the
// program itself writes ("echo off", a drive change "X:", "CD", "PAUSE", "attrib +h/-h",
// "if exist ... ...", "del") and runs every other line with /bin/sh -c in the current
// directory.
#include <iosfwd>
#include <string>

namespace tarvex {

// Runs the script at `hostPath`; PAUSE reads a line from `in`, everything shown goes to
// `out`. The exit code of the last line run by the shell (1 when the script is missing).
int RunBatchScript(const std::string& hostPath, std::istream& in, std::ostream& out);

} // namespace tarvex
