/*
 * Runs what the file type table assigns to a gesture on the active side's clicked entry, in two
 * steps. MatchFileTypeAction looks the entry up, refuses special actions that cannot act inside an
 * archive, and records the type index and gesture in app.fileTypeRun. RunMatchedFileType later
 * reads that record, clears it and acts: a plain command line starts a program on the entry's
 * path, "<Executable>" starts the entry with typed parameters, and the other bracketed actions
 * only record an OpenAs kind and path. WinStandard opens a target chosen from the command
 * argument, the selection or the current folder.
 */
#include "filetypes/FileTypeActions.h"

#include <array>

#include "core/Messages.h"
#include "core/TextUtil.h"
#include "filetypes/FileTypeLookup.h"
#include "lister/Display.h"
#include "operations/MultiRequester.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

// Interface text numbers passed to app.Text for the two messages shown here.
constexpr int kNotInsideArchives = 73;
constexpr int kStartFailed = 6;

enum class Special { None, Executable, DirectArchive, Iso9660, Fcd10, BackupSet };

struct SpecialAction {
    std::string_view upper; // compared in upper case
    Special special;
    bool refusedInArchive;
};

// Only the backup set may act on an entry inside an archive listing; MatchFileTypeAction refuses
// the other four there.
constexpr std::array<SpecialAction, 5> kSpecials = {{
    {"<EXECUTABLE>", Special::Executable, true},
    {"<DIRECT ARCHIVE>", Special::DirectArchive, true},
    {"<ISO9660 IMAGE>", Special::Iso9660, true},
    {"<FCD1.0 IMAGE>", Special::Fcd10, true},
    {"<CPBACKUP DIR>", Special::BackupSet, false},
}};

const SpecialAction* SpecialOf(std::string_view action) {
    // Upper-casing makes the match case-insensitive, so "<Executable>" finds "<EXECUTABLE>"; a
    // plain command line gives nullptr.
    std::string upper = UpperCase(action);
    for (const SpecialAction& entry : kSpecials) {
        if (upper == entry.upper)
            return &entry;
    }
    return nullptr;
}

DirEntry* ClickedEntry(App& app) {
    Side& side = app.Active();
    int e = app.commands.ClickedEntry;
    // Rejects an empty listing and any index outside LastIndex or the entries vector, so callers
    // may dereference any non-null result.
    if (side.IsEmpty || e < 0 || e > side.LastIndex || e >= static_cast<int>(side.Entries.size()))
        return nullptr;
    return &side.Entries[static_cast<size_t>(e)];
}

std::string ClickedPath(App& app, const DirEntry& entry) {
    return platform::JoinPath(app.Active().CurrentPath, EntryName(app, entry));
}

void Deselect(App& app, DirEntry& entry) {
    entry.Selected = false;
    // The status is marked stale before RedisplayActive runs, because the selection has just
    // changed.
    app.Active().StatusStale = true;
    RedisplayActive(app);
}

void Start(App& app, const ProgramStart& start) {
    // A failed start is reported with a message and nothing else is undone.
    if (!app.ui.StartProgram(start))
        ShowMessage(app, app.Text(kStartFailed));
}

// "<Executable>": the entry itself with the parameters the person types.
void StartExecutable(App& app, const std::string& path) {
    app.requester.RequesterText.clear();
    if (ShowRequester(app, kModeExecute) != ChoiceOk)
        return;
    Start(app, {StartKind::Open, path, app.requester.RequesterText, app.Active().CurrentPath,
                platform::WindowStyle::Normal});
}

void StartProgramOn(App& app, const std::string& action, bool useShell, const std::string& path) {
    // With the shell, the action and the path form one Direct line. Otherwise the action is opened
    // with the path as its parameter and the active folder as working directory.
    std::string word = platform::ConsoleForm(path);
    if (useShell)
        Start(app, {StartKind::Direct, action + " " + word, "", "", platform::WindowStyle::Normal});
    else
        Start(app, {StartKind::Open, action, word, app.Active().CurrentPath,
                    platform::WindowStyle::Normal});
}

OpenAsKind OpenAsOf(Special special) {
    switch (special) {
    case Special::DirectArchive:
        return OpenAsKind::Archive;
    case Special::Iso9660:
        return OpenAsKind::Iso9660Image;
    case Special::Fcd10:
        return OpenAsKind::Fcd10Image;
    case Special::BackupSet:
        return OpenAsKind::BackupSet;
    default:
        return OpenAsKind::None;
    }
}

void RunAction(App& app, const std::string& action, bool useShell, const std::string& path) {
    const SpecialAction* special = SpecialOf(action);
    if (special == nullptr) {
        StartProgramOn(app, action, useShell, path);
    } else if (special->special == Special::Executable) {
        StartExecutable(app, path);
    } else {
        // Nothing is opened here; the kind and the path wait in fileTypeRun for the caller to act
        // on.
        app.fileTypeRun.OpenAs = OpenAsOf(special->special);
        app.fileTypeRun.OpenAsPath = path;
    }
}

// The "VB calls" flag of the button whose command runs (bank buttons count from 1; 0 is
// a command that came from no button).
bool VbCallsOn(const App& app, int buttonIndex) {
    const ButtonDef* button = ButtonAt(app.buttons, app.commands.ButtonMouseSet, buttonIndex);
    // Bank buttons count from 1, so index 0 never reads the flag, even when ButtonAt found a
    // button.
    return buttonIndex >= 1 && button && (button->Flags & VbCalls) != 0;
}

std::string WinStandardTarget(App& app) {
    // Order of choice: a non-empty given argument, then the first selected entry, then the current
    // folder itself.
    if (app.commands.CommandArgumentGiven && !app.commands.CommandArgument.empty())
        return app.commands.CommandArgument;
    Side& side = app.Active();
    int first = FirstSelectedIndex(side);
    if (first < 0)
        return side.CurrentPath;
    DirEntry& entry = side.Entries[static_cast<size_t>(first)];
    // The selection is cleared only outside an archive listing.
    if (!side.InArchiveFlag)
        Deselect(app, entry);
    return ClickedPath(app, entry);
}

} // namespace

const std::vector<std::string>& SpecialFileTypeActions() {
    static const std::vector<std::string> actions = {"*!*NoCommand",     "<Executable>",
                                                     "<Direct Archive>", "<CPBackup Dir>",
                                                     "<ISO9660 Image>",  "<FCD1.0 Image>"};
    return actions;
}

std::optional<std::string> MatchFileTypeAction(App& app, int gesture, ArchiveTypeTest test) {
    // An earlier match is dropped first, so any early return below leaves none recorded.
    ForgetMatchedFileType(app);
    DirEntry* entry = ClickedEntry(app);
    if (entry == nullptr)
        return std::nullopt;
    bool inArchive = app.Active().InArchiveFlag;
    std::optional<int> found = FindFileType(app, EntryName(app, *entry), entry->IsDir,
                                            ClickedPath(app, *entry), gesture, test);
    if (!found) {
        // Inside an archive, an entry without a matching type is deselected.
        if (inArchive)
            Deselect(app, *entry);
        return std::nullopt;
    }
    const std::string& action =
        app.fileTypes.Types[static_cast<size_t>(*found)].Actions[static_cast<size_t>(gesture)];
    const SpecialAction* special = SpecialOf(action);
    if (inArchive && special != nullptr && special->refusedInArchive) {
        Deselect(app, *entry);
        ShowMessage(app, app.Text(kNotInsideArchives));
        return std::nullopt;
    }
    // Recorded for RunMatchedFileType, which looks up the clicked entry again when it runs.
    app.fileTypeRun.MatchedIndex = *found;
    app.fileTypeRun.MatchedGesture = gesture;
    return action;
}

void RunMatchedFileType(App& app) {
    FileTypeState& run = app.fileTypeRun;
    const auto& types = app.fileTypes.Types;
    DirEntry* entry = ClickedEntry(app);
    // A missing or out-of-range match, or a clicked entry that is no longer there, only clears the
    // record.
    if (run.MatchedIndex < 0 || run.MatchedIndex >= static_cast<int>(types.size()) ||
        entry == nullptr) {
        ForgetMatchedFileType(app);
        return;
    }
    const FileTypeDef& type = types[static_cast<size_t>(run.MatchedIndex)];
    size_t gesture = static_cast<size_t>(run.MatchedGesture);
    std::string action = type.Actions[gesture];
    bool useShell = type.UseShell[gesture] == 1;
    // The record is cleared before acting, so each match runs at most once, even when the archive
    // check below returns.
    ForgetMatchedFileType(app);
    // A program inside an archive runs on the extracted entry, and extracting belongs to
    // the archive listing: here only the special actions act on the entry as it is.
    if (app.Active().InArchiveFlag && !action.starts_with("<"))
        return;
    // The busy pointer covers only the start, or the recording of the open request.
    app.ui.SetBusy(true);
    RunAction(app, action, useShell, ClickedPath(app, *entry));
    app.ui.SetBusy(false);
}

void ForgetMatchedFileType(App& app) {
    app.fileTypeRun.MatchedIndex = kNoFileTypeMatch;
    app.fileTypeRun.MatchedGesture = 0;
}

void WinStandard(App& app, int buttonIndex) {
    std::string target = WinStandardTarget(app);
    const std::string& folder = app.Active().CurrentPath;
    if (VbCallsOn(app, buttonIndex)) {
        // Started as it is: a path that exists goes in as one word.
        std::string line = platform::PathExists(target) ? platform::ConsoleForm(target) : target;
        Start(app, {StartKind::Direct, line, "", folder, platform::WindowStyle::Normal});
        return;
    }
    Start(app, {StartKind::Open, target, " ", folder, platform::WindowStyle::Normal});
}

} // namespace tarvex
