/*
 * Runs commands either by number or by command string, and resolves the argument a command takes.
 * RunCommandString matches the text against the command names by prefix, stores the rest as
 * CommandArgument and hands the command index to ExecuteCommand. ExecuteCommand guards against
 * reentry, resets the per-command answers, saves the selection and calls the route's handler
 * unless its archive rule refuses it. Handlers then call CommandArgumentFor or
 * ArgumentOrFirstLine, which prefer the stored argument over the pressed button's first line.
 */
#include "commands/Executor.h"

#include "commands/CommandHandlers.h"
#include "core/CommandNames.h"
#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "operations/MultiRequester.h"

namespace tarvex {

namespace {

bool Refused(const App& app, ArchiveRefusal refusal) {
    // Sides 0 and 1 are the two listers, so 1 - ActiveSide is the other one.
    bool source = app.Sides[app.ActiveSide].InArchiveFlag;
    bool destination = app.Sides[1 - app.ActiveSide].InArchiveFlag;
    switch (refusal) {
    case ArchiveRefusal::WhenSource:
        return source;
    case ArchiveRefusal::WhenEither:
        return source || destination;
    case ArchiveRefusal::WhenDestination:
        return destination;
    default:
        return false;
    }
}

// Answers that hold only for one command start anew.
void ClearPerCommandFlags(App& app) {
    app.operation.ReplaceAllNames = false;
    app.operation.DeleteAllReadOnly = false;
    app.operation.KeepAllReadOnly = false;
    // One "All" serves every delete line of a button.
    if (!app.scripts.ExternalCommandRunning)
        app.operation.DeleteNoAsk = false;
    app.operation.CancelRequested = false;
    app.ScriptAbort = false;
}

std::optional<std::string> AskArgument(App& app, int mode, const std::string& proposal) {
    app.requester.RequesterText = proposal;
    if (ShowRequester(app, mode) != ChoiceOk)
        return std::nullopt;
    return app.requester.RequesterText;
}

const std::string& FirstLineOf(const App& app, int buttonIndex) {
    // A static empty string lets the function return a reference even when no button sits at that
    // index.
    static const std::string none;
    const ButtonDef* button = ButtonAt(app.buttons, app.commands.ButtonMouseSet, buttonIndex);
    return button ? button->Lines[0] : none;
}

} // namespace

std::vector<std::string> SelectedNames(const App& app) {
    std::vector<std::string> names;
    const Side& side = app.Sides[app.ActiveSide];
    // An empty side is skipped altogether, whatever LastIndex holds.
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        if (side.Entries[static_cast<size_t>(i)].Selected)
            names.push_back(EntryName(app, app.ActiveSide, i));
    }
    return names;
}

void ExecuteCommand(App& app, int number, int buttonIndex) {
    // While the output list is shown, only the command that closes it runs.
    if (app.window.OutputVisible && number != kCmdCloseList)
        return;
    // A command started from inside another one is dropped unless the caller clears CommandRunning
    // first.
    if (app.CommandRunning || app.commands.HiddenGameRunning)
        return;
    const CommandRoute* route = RouteOf(number);
    app.CommandRunning = true;
    ClearPerCommandFlags(app);
    // Reselect is left out so that it still finds the selection saved by the command before it.
    if (number != kCmdReselect)
        app.commands.SavedSelection = SelectedNames(app);
    // A missing route, a null handler or a refusal skips the work, but the flag is still cleared
    // and both sides redrawn.
    if (route != nullptr && route->handler != nullptr && !Refused(app, route->refusal))
        route->handler(app, buttonIndex);
    app.CommandRunning = false;
    RedisplaySide(app, 0);
    RedisplaySide(app, 1);
}

void RunCommandString(App& app, std::string_view text) {
    CommandState& state = app.commands;
    state.CommandArgument.clear();
    state.CommandArgumentGiven = false;
    // An empty string and "*!*NOCOMMAND", in any case, do nothing and show no message, though the
    // old argument is already cleared.
    if (text.empty() || EqualsNoCase(text, "*!*NOCOMMAND"))
        return;
    // Names are tried in index order and the first one that is a prefix of the text wins; empty
    // names are skipped.
    for (int index = 0; index <= kLastCommandIndex && index < kCommandNameCount; ++index) {
        const std::string& name = state.CommandNames[static_cast<size_t>(index)];
        if (name.empty() || !StartsWithNoCase(text, name))
            continue;
        // A command string always carries its argument, empty or not, so the command
        // never falls back to a button's first line.
        std::string argument(text.substr(name.size()));
        // Example: with the name "*!Filter", the text "*!Filter *.TXT" leaves " *.TXT", and
        // dropping one leading space gives "*.TXT".
        if (!argument.empty() && argument[0] == ' ')
            argument.erase(0, 1);
        int first = FirstSelectedIndex(app.Sides[app.ActiveSide]);
        // An argument that CRemoveSpaces turns into "{f}" becomes the first selected entry's name;
        // with nothing selected it stays as written.
        if (CRemoveSpaces(argument) == "{f}" && first >= 0)
            argument = EntryName(app, app.ActiveSide, first);
        state.CommandArgument = argument;
        state.CommandArgumentGiven = true;
        // A match at index 0 takes the argument but runs nothing, and no unknown-command message
        // is shown.
        if (index >= 1)
            ExecuteCommand(app, index, 0);
        return;
    }
    ShowMessage(app, std::string(fixed::kCommandUnknown));
}

std::string ArgumentOrFirstLine(const App& app, int buttonIndex) {
    // A given but empty argument counts as none here, so the first line is used.
    if (app.commands.CommandArgumentGiven && !app.commands.CommandArgument.empty())
        return app.commands.CommandArgument;
    return FirstLineOf(app, buttonIndex);
}

std::optional<std::string> CommandArgumentFor(App& app, int buttonIndex, int mode,
                                              const std::string& proposal) {
    const CommandState& state = app.commands;
    // A given but empty argument asks rather than use the button's line.
    if (state.CommandArgumentGiven) {
        if (!state.CommandArgument.empty())
            return state.CommandArgument;
        return AskArgument(app, mode, proposal);
    }
    const std::string& line = FirstLineOf(app, buttonIndex);
    // Without a command string an empty first line also means asking; nullopt comes back only from
    // a requester not answered with OK.
    if (line.empty())
        return AskArgument(app, mode, proposal);
    return line;
}

} // namespace tarvex
