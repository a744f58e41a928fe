/*
 * Routes the three argument-taking lister commands to their lister actions, each getting its text
 * from the command argument or the button. Only the filter skips an absent or empty text.
 */
#include "commands/ArgumentCommands.h"

#include "commands/Executor.h"
#include "lister/Filter.h"
#include "lister/ListerCommands.h"

namespace tarvex {

void FilterCommand(App& app, int buttonIndex) {
    std::optional<std::string> text =
        CommandArgumentFor(app, buttonIndex, kModeFilter, app.nav.LastFilterText);
    if (text && !text->empty())
        ApplyFilter(app, *text);
}

void GotoDirCommand(App& app, int buttonIndex) {
    GotoDirectory(app, ArgumentOrFirstLine(app, buttonIndex));
}

void BatchselectCommand(App& app, int buttonIndex) {
    SelectListedNames(app, ArgumentOrFirstLine(app, buttonIndex));
}

} // namespace tarvex
