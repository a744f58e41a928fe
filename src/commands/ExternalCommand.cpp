/*
 * Turns a button's command lines into console script and runs it, with "*!" lines run as internal
 * commands in between. Header puts three lines into the output list that switch to the working
 * folder, and Expand repeats Pass, which expands every line through ExpandLine, once per file
 * while DoAllFiles asks for it. WritePieces cuts the expanded list at each "*!" line: the lines
 * before one become a script piece that is run and waited for before the internal command, and
 * each piece repeats the three header lines. RunMark and the saved option value put shared state
 * back when the run ends.
 */
#include "commands/ExternalCommand.h"

#include <utility>

#include "commands/Executor.h"
#include "commands/Placeholders.h"
#include "commands/RecursiveFiles.h"
#include "commands/RequesterRun.h"
#include "commands/Scripts.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/ReRead.h"
#include "platform/Attributes.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

constexpr std::string_view kRequesterLine = "*!REQUESTER";
// "*!REQUESTER" is 11 characters, so the argument starts after it and one separating character.
constexpr size_t kRequesterArgumentStart = 12;

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A "*!REQUESTER" line takes the requester's command text; nothing back stops the run.
std::string RequesterLine(App& app, const std::string& line) {
    std::string argument =
        line.size() > kRequesterArgumentStart ? line.substr(kRequesterArgumentStart) : "";
    std::string text = RequesterForLine(app, argument);
    // An empty text sets ScriptAbort, which ends the expansion after this pass and makes
    // WritePieces stop before any piece runs.
    if (text.empty())
        app.ScriptAbort = true;
    // Each "*!*" in the requester's text becomes a line break.
    return Replaced(text, "*!*", "\r\n");
}

// One expansion of all lines; false when the run has to stop.
bool Pass(App& app, ExpansionRun& run, const ButtonDef& button) {
    // The list is not cleared between passes, so each pass appends its lines to the same script
    // after the header.
    std::vector<std::string>& script = app.window.OutputList;
    for (const std::string& raw : button.Lines) {
        std::string line = raw;
        // Matched case-insensitively; the line is replaced by the requester's text before
        // expansion, and an empty result adds nothing.
        if (UpperCase(line.substr(0, kRequesterLine.size())) == kRequesterLine)
            line = RequesterLine(app, line);
        if (line.empty())
            continue;
        for (std::string& expanded : ExpandLine(app, run, line))
            script.push_back(std::move(expanded));
    }
    // The line loop still finishes after an abort; only the next pass is prevented.
    return !app.scripts.UserAbort && !app.ScriptAbort;
}

// The passes of the per-file repetition.
void Expand(App& app, ExpansionRun& run, const ButtonDef& button) {
    for (;;) {
        run.UsedFile = false;
        run.Advanced = false;
        // Taken before the pass so it can tell whether the pass moved past the first selected
        // entry by itself.
        int firstBefore = FirstSelectedIndex(app.Active());
        if (!Pass(app, run, button))
            return;
        // With recursion, a pass that used a file without advancing moves on to the next recursive
        // file here.
        if (run.Recursive && run.UsedFile && !run.Advanced) {
            ++run.Position;
        } else if (!run.Recursive && run.UsedFile && firstBefore >= 0 &&
                   FirstSelectedIndex(app.Active()) == firstBefore) {
            // Without recursion the first selected entry is deselected if still selected, so with
            // entries 2 and 5 selected the second pass finds entry 5 first.
            app.Active().Entries[static_cast<size_t>(firstBefore)].Selected = false;
            CountSelection(app.Active());
        }
        // A pass that took no file would take none the next time either: stop there
        // rather than repeat the same lines for ever.
        if (!(run.Flags & DoAllFiles) || !run.UsedFile || !HasNextFile(app, run))
            return;
    }
}

platform::WindowStyle StyleFor(const App& app, uint32_t flags) {
    // Minimised only when the flag asks for it and the active lister is not in an archive.
    bool invisible = (flags & InvisibleWindow) && !app.Sides[app.ActiveSide].InArchiveFlag;
    return invisible ? platform::WindowStyle::Minimised : platform::WindowStyle::Normal;
}

void CloseAndRun(App& app, ScriptFile& piece, uint32_t flags, ScriptWaiting waiting) {
    // Inside an archive a pause is written even without PauseAtEnd.
    if ((flags & PauseAtEnd) || app.Active().InArchiveFlag)
        piece.WriteLine("PAUSE");
    // The indicator line comes last, after any pause.
    piece.WriteLine(piece.IndicatorLine());
    piece.Close();
    RunScript(app, piece.ScriptPath(), piece.IndicatorPath(), StyleFor(app, flags), waiting);
}

// A piece left unrun by an abort: un-hidden, the next cleanup removes it.
void Abandon(ScriptFile& piece) {
    piece.Close();
    platform::SetFileAttributes(piece.IndicatorPath(), platform::Attr::Normal);
}

void RunInternalLine(App& app, const std::string& line) {
    bool running = app.CommandRunning;
    // ExecuteCommand drops any command while CommandRunning is set, so it is cleared for the
    // nested command and the outer value restored afterwards.
    app.CommandRunning = false;
    RunCommandString(app, line);
    app.CommandRunning = running;
}

// Writes the expanded lines into pieces and runs them; returns whether it waited.
bool WritePieces(App& app, uint32_t flags) {
    // A copy, because a "*!" line may start another external command, whose Header clears this
    // same list.
    const std::vector<std::string> script = app.window.OutputList;
    // Three lines or fewer means only the header, so there is nothing to run.
    if (script.size() <= 3)
        return false;
    std::optional<ScriptFile> piece;
    bool waited = false;
    for (size_t i = 3; i < script.size(); ++i) {
        const std::string& line = script[i];
        // Checked before each line, so an internal command that sets ScriptAbort stops the
        // remaining lines, and an open piece is closed unrun.
        if (app.ScriptAbort) {
            app.scripts.UserAbort = true;
            if (piece)
                Abandon(*piece);
            return waited;
        }
        if (line.starts_with("*!")) {
            if (piece)
                CloseAndRun(app, *piece, flags, ScriptWaiting::Yes);
            piece.reset();
            waited = true;
            RunInternalLine(app, line);
            continue;
        }
        if (!piece) {
            piece = NewScriptName(app);
            // Without a new script name the run stops and the remaining lines are not written.
            if (!piece)
                return waited;
            // Every piece starts with the header, so each one runs in the working folder.
            for (size_t h = 0; h < 3; ++h)
                piece->WriteLine(script[h]);
            if (flags & ClearHiddenAtOnce)
                piece->WriteLine(piece->IndicatorLine());
        }
        piece->WriteLine(line);
    }
    if (!piece) {
        // When nothing follows the last "*!" line, no piece runs and the last indicator is given
        // Normal attributes instead.
        platform::SetFileAttributes(app.scripts.LastIndicator, platform::Attr::Normal);
        return waited;
    }
    // Inside an archive the last piece is always waited for.
    bool wait = (flags & WaitForEnd) || app.Active().InArchiveFlag;
    CloseAndRun(app, *piece, flags, wait ? ScriptWaiting::Yes : ScriptWaiting::No);
    return waited || wait;
}

void Header(App& app, const std::string& folder) {
    std::vector<std::string>& script = app.window.OutputList;
    script.clear();
    script.push_back("echo off");
    // Example: the folder C:\Work gives "C:" and then "CD" with the folder's console form.
    script.push_back(folder.substr(0, 1) + ":");
    script.push_back("CD " + platform::ConsoleForm(folder));
}

// Marks the button's run for its whole length, whichever way it ends. A "*!" line may
// start another button's lines; the outer run is still marked after them.
class RunMark {
public:
    // Keeps the old value while setting the flag, so a nested run puts back true rather than
    // false.
    explicit RunMark(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ~RunMark() { flag_ = was_; }
    RunMark(const RunMark&) = delete;
    RunMark& operator=(const RunMark&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace

void RunExternalCommand(App& app, int buttonIndex) {
    const ButtonDef* found = ButtonAt(app.buttons, app.commands.ButtonMouseSet, buttonIndex);
    if (!found)
        return;
    const ButtonDef button = *found; // a "*!" line may change the bank
    ScriptState& state = app.scripts;
    const RunMark mark(state.ExternalCommandRunning);
    state.InputAnswers = {};
    state.NoExtensionNext = false;
    state.UserAbort = false;
    state.VbCalls = (button.Flags & VbCalls) != 0;
    // The 8.3-name option follows the button's flag for this run and is restored before the
    // rereads.
    int savedDos = app.options[Opt::USEDOS83NAMES];
    app.options[Opt::USEDOS83NAMES] = (button.Flags & UseDos83) ? 1 : 0;

    ExpansionRun run;
    run.Flags = button.Flags;
    run.Recursive = (button.Flags & RecursiveDirs) != 0;
    if (run.Recursive)
        run.Files = RecursiveFiles(app);
    std::string folder =
        (button.Flags & CdDestination) ? app.Other().CurrentPath : app.Active().CurrentPath;
    Header(app, folder);
    Expand(app, run, button);
    if (state.UserAbort) // a cancelled question drops what was expanded
        app.window.OutputList.resize(3);
    if (run.Recursive) {
        // After a recursive run every entry of the active side is deselected.
        for (DirEntry& entry : app.Active().Entries)
            entry.Selected = false;
        CountSelection(app.Active());
    }
    RedisplaySide(app, app.ActiveSide);
    // The pieces run with the working folder current; the program folder is made current again at
    // the end.
    platform::SetCurrentDirectory(folder);
    if (!state.UserAbort && WritePieces(app, button.Flags))
        RedisplaySide(app, app.ActiveSide);

    app.options[Opt::USEDOS83NAMES] = savedDos;
    if (button.Flags & ReReadSource)
        ReReadActive(app);
    if (button.Flags & ReReadDest)
        ReReadOther(app);
    platform::SetCurrentDirectory(platform::ProgramFolder());
    state.NoExtensionNext = false;
}

} // namespace tarvex
