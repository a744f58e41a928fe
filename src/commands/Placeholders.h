#pragma once
// The placeholders of an external command's lines: "{f}" and its kin take the selected
// files (or the files of the operation list with "Recursive Dirs"), "{d}", "{s}" and
// "{tmp}" the folders, "{a ...}" asks the person. Every inserted path is in console
// form, so no file name can inject a command into the script.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"

namespace tarvex {

// One run of an external command, as the placeholders see it.
struct ExpansionRun {
    uint32_t Flags = 0; // the button's flags
    bool Recursive = false;
    std::vector<std::string> Files; // with "Recursive Dirs": the files, in list order
    size_t Position = 0;            // the next of Files
    bool UsedFile = false;          // the pass used a file placeholder
    bool Advanced = false;          // the pass advanced the list
};

// Lines at and beyond this length are split before the next "{F}"/"{O}" name.
constexpr size_t kScriptLineLimit = 126;

// Expands one line into the script lines it gives ("{F}" and "{O}" may split it).
std::vector<std::string> ExpandLine(App& app, ExpansionRun& run, std::string_view line);

// Whether a next file exists for the file placeholders.
bool HasNextFile(const App& app, const ExpansionRun& run);

} // namespace tarvex
