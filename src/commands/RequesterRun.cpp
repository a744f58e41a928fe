/*
 * Finds a requester script by name, reads it, and shows its window with answers restored from a
 * state file in the temporary folder. It returns the command text that a command button produced.
 * The state file is loaded only when its first line equals the script file's last-write time. It
 * is saved only after a non-empty result, so Cancel leaves earlier answers as they were.
 * RunRequester takes the name from the argument, the button's first line or the first selected
 * entry. For a script named by a button, it runs that button with the result in place of its first
 * line.
 */
#include "commands/RequesterRun.h"

#include "commands/ExternalCommand.h"
#include "commands/RequesterScriptWindow.h"
#include "core/Messages.h"
#include "lister/Display.h"
#include "platform/FileTimes.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

// Only an ASCII letter followed by a colon counts, so "C:x" is a drive path and "1:x" is not.
bool HasDrive(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

bool IsFile(const std::string& path) {
    return platform::PathExists(path) && !platform::IsDirectory(path);
}

// The requester file's last-write time, the first line of its state file.
std::string DateLine(const std::string& path) {
    std::optional<platform::FileTimes> times = platform::GetFileTimes(path);
    return times ? std::to_string(times->lastWrite) : "";
}

std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    platform::LineReader reader(path);
    std::string line;
    while (reader.Next(line))
        lines.push_back(line);
    return lines;
}

void SaveState(const RequesterScriptWindow& window, const std::string& statePath,
               const std::string& date) {
    std::string contents;
    for (const std::string& line : window.StateLines(date))
        contents += line + "\r\n";
    platform::WriteFileAtomic(statePath, contents);
}

} // namespace

std::optional<std::string> FindRequesterScript(const App& app, const std::string& name) {
    if (name.empty())
        return std::nullopt;
    if (HasDrive(name))
        return IsFile(name) ? std::optional(name) : std::nullopt;
    // The active lister's folder is searched before the program folder, so a script of the same
    // name beside the listed files wins.
    for (const std::string& folder :
         {app.Sides[app.ActiveSide].CurrentPath, platform::ProgramFolder()}) {
        std::string path = platform::JoinPath(folder, name);
        if (IsFile(path))
            return path;
    }
    return std::nullopt;
}

std::string ShowRequesterScript(App& app, const std::string& path) {
    std::optional<std::string> text = platform::ReadWholeFile(path);
    RequesterScript script = ReadRequesterScript(text.value_or(""));
    if (!script.HeaderOk) {
        ShowMessage(app, "Error reading requester : " + script.FirstLine);
        return {};
    }
    std::string statePath =
        script.StateFile.empty() ? "" : platform::JoinPath(app.settings.TempDir, script.StateFile);
    std::string date = DateLine(path);
    RequesterScriptWindow window(app, std::move(script), path);
    if (!statePath.empty())
        window.LoadState(FileLines(statePath), date);
    app.ui.ShowDialog(window);
    // A window left without a button press counts as Cancel, which clears any result.
    if (!window.Closed())
        window.PressCancel();
    if (!statePath.empty() && !window.Result().empty())
        SaveState(window, statePath, date);
    return window.Result();
}

std::string RequesterForLine(App& app, const std::string& argument) {
    std::optional<std::string> path = FindRequesterScript(app, argument);
    return path ? ShowRequesterScript(app, *path) : "";
}

void RunRequester(App& app, int buttonIndex) {
    const CommandState& commands = app.commands;
    // May be null; then only the argument or the selection can name the script.
    ButtonDef* button = ButtonAt(app.buttons, app.commands.ButtonMouseSet, buttonIndex);
    std::string name;
    bool fromButton = false;
    if (commands.CommandArgumentGiven && !commands.CommandArgument.empty()) {
        name = commands.CommandArgument;
    } else if (button && !button->Lines[0].empty()) {
        name = button->Lines[0];
        fromButton = true;
    } else if (int first = FirstSelectedIndex(app.Active()); first >= 0) {
        name = EntryName(app, app.ActiveSide, first);
    }
    std::optional<std::string> path = FindRequesterScript(app, name);
    if (!path)
        return;
    std::string result = ShowRequesterScript(app, *path);
    app.scripts.CommandText = result;
    if (!fromButton || result.empty())
        return;
    // The button's lines run with the command text as their first line; the line that
    // names the script comes back afterwards, so the button keeps working.
    std::string saved = button->Lines[0];
    button->Lines[0] = result;
    RunExternalCommand(app, buttonIndex);
    // The button is looked up again after the external command has run; if none is found, the
    // saved line is not put back.
    if (ButtonDef* again = ButtonAt(app.buttons, app.commands.ButtonMouseSet, buttonIndex))
        again->Lines[0] = saved;
}

} // namespace tarvex
