#include "core/ProgramStart.h"

namespace tarvex {

std::string ProgramStart::CommandLine() const {
    if (Parameters.empty())
        return Program;
    return Program + " " + Parameters;
}

bool StartOnHost(const ProgramStart& start) {
    if (start.Kind == StartKind::Open)
        return platform::ShellOpen(start.Program, start.Parameters, start.WorkingDirectory);
    // The default text editor of the file types is the user's own on this host.
    std::vector<std::string> words = platform::SplitCommandLine(start.Program);
    if (!words.empty() && platform::NamesMissingTextEditor(words[0])) {
        std::vector<std::string> all = platform::SplitCommandLine(start.CommandLine());
        return all.size() > 1 && platform::OpenInTextEditor(all[1]);
    }
    return platform::StartProgram(start.CommandLine(), start.WorkingDirectory, start.Style);
}

} // namespace tarvex
