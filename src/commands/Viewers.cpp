/*
 * Opens entries in the external programs of the settings' slots, or runs typed commands, mostly
 * through one-off console scripts. An empty slot means $VISUAL or $EDITOR in a terminal, falling
 * back to the desktop's association. An entry inside an archive always goes through a script that
 * pauses and is waited for. NewFile and EnterCommandLine first take text from the requester, and
 * all paths are built in the active side's folder.
 */
#include "commands/Viewers.h"

#include "commands/Scripts.h"
#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "operations/MultiRequester.h"
#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/Programs.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

constexpr int kCannotStartText = 6;
// The person's own editor in a terminal, when the options name no program.
constexpr const char* kOwnEditor = "${VISUAL:-$EDITOR}";

std::vector<std::string> ScriptHead(const std::string& folder) {
    // The script gets the folder's first character plus a colon, then a cd into the folder in
    // console form.
    return {"echo off", folder.substr(0, 1) + ":", "cd " + platform::ConsoleForm(folder)};
}

bool HasOwnEditor() {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        // A variable set to an empty string counts as unset.
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// An empty slot: $VISUAL or $EDITOR in a terminal, else the desktop's association (an
// editor of the terminal kind cannot run without a terminal window).
void RunOwnProgram(App& app, const std::string& folder, const std::string& path) {
    // The association is used when neither variable is set or no terminal can be opened.
    if (!HasOwnEditor() || !platform::TerminalAvailable()) {
        if (!platform::OpenWithAssociation(path, folder))
            ShowMessage(app, app.Text(kCannotStartText));
        return;
    }
    std::vector<std::string> lines = ScriptHead(folder);
    // The variable text goes into the script literally, so the shell chooses at run time: VISUAL
    // when set and not empty, else EDITOR.
    lines.push_back(std::string(kOwnEditor) + " " + platform::ConsoleForm(path));
    // The window does not wait, so the editor runs beside the program.
    RunSingleScript(app, lines, platform::WindowStyle::Normal, ScriptWaiting::No);
}

void RunProgramOn(App& app, int slot, const std::string& folder, const std::string& path) {
    const std::string& program = app.settings.ProgramPaths[static_cast<size_t>(slot)];
    if (program.empty()) {
        RunOwnProgram(app, folder, path);
        return;
    }
    platform::SetCurrentDirectory(folder);
    // The command line is the slot's program, a space, and the path in console form.
    std::string line = program + " " + platform::ConsoleForm(path);
    if (!platform::StartProgram(line, folder, platform::WindowStyle::Normal))
        ShowMessage(app, app.Text(kCannotStartText));
}

} // namespace

void RunViewer(App& app, int slot) {
    Side& side = app.Active();
    // Only the first selected entry is opened, and with none selected nothing happens.
    int index = FirstSelectedIndex(side);
    if (index < 0)
        return;
    std::string name = EntryName(app, app.ActiveSide, index);
    // The entry is deselected and the counts redone before the program starts.
    side.Entries[static_cast<size_t>(index)].Selected = false;
    CountSelection(side);
    std::string folder = side.CurrentPath;
    if (!side.InArchiveFlag) {
        RunProgramOn(app, slot, folder, platform::JoinPath(folder, name));
        return;
    }
    const std::string& program = app.settings.ProgramPaths[static_cast<size_t>(slot)];
    std::vector<std::string> lines = ScriptHead(folder);
    // An empty slot writes the editor variables here too, without the association fallback.
    lines.push_back((program.empty() ? std::string(kOwnEditor) : program) + " " +
                    platform::ConsoleForm(platform::JoinPath(folder, name)));
    // The pause keeps the console open after the program ends, and the window waits until the
    // script is over.
    lines.push_back("pause");
    RunSingleScript(app, lines, platform::WindowStyle::Normal, ScriptWaiting::Yes);
}

void NewFile(App& app) {
    app.requester.RequesterText.clear();
    if (ShowRequester(app, kModeNewFile) != ChoiceOk)
        return;
    std::string name = platform::FromTypedPath(app.requester.RequesterText);
    std::string folder = app.Active().CurrentPath;
    // A name whose second character is ':' is taken as it is, for example "D:notes.txt", while
    // "notes.txt" is joined to the active folder.
    bool hasDrive = name.size() >= 2 && name[1] == ':';
    RunProgramOn(app, AsciiEditor, folder, hasDrive ? name : platform::JoinPath(folder, name));
}

void EnterCommandLine(App& app) {
    app.requester.RequesterText.clear();
    if (ShowRequester(app, kModeCommandLine) != ChoiceOk)
        return;
    std::string folder = app.Active().CurrentPath;
    std::string command;
    for (const std::string& word : SplitText(app.requester.RequesterText, ' ')) {
        // "!a.txt" becomes the console form of a.txt in the active folder, other words are copied
        // as they are, and each word is followed by a space.
        if (word.starts_with("!"))
            command += platform::ConsoleForm(platform::JoinPath(folder, word.substr(1))) + " ";
        else
            command += word + " ";
    }
    std::vector<std::string> lines = ScriptHead(folder);
    lines.push_back(command);
    // The requester's pause option adds a pause line, and its wait option makes the window wait
    // for the script.
    if (app.requester.RequesterPause)
        lines.push_back("pause");
    RunSingleScript(app, lines, platform::WindowStyle::Normal,
                    app.requester.RequesterWait ? ScriptWaiting::Yes : ScriptWaiting::No);
}

} // namespace tarvex
