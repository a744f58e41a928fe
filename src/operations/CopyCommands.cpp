/*
 * Copy, move and clone commands between the two sides. CopyCommand refuses an archive or CD-ROM
 * destination, and sends a same-drive move with RENAMETOMOVE to MoveByRenaming. Otherwise it
 * builds an operation list, checks it against copying into itself and against free space,
 * optionally asks new names, and runs it through the copy form. MoveByRenaming renames each
 * selected entry in place. When a rename crosses devices, it falls back to a one-entry move list.
 * CloneCommand copies selected entries within their own directory under names asked one by one.
 */
#include "operations/CopyCommands.h"

#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/ReRead.h"
#include "operations/DestinationCheck.h"
#include "operations/MultiRequester.h"
#include "operations/OperationDriver.h"
#include "operations/OperationList.h"
#include "platform/Drives.h"
#include "platform/ErrorNumbers.h"
#include "platform/FileCopy.h"
#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

enum CopyCommandText : int {
    CopyToCdrom = 7,
    ErrorTitle = 8,
    MoveOnCdrom = 25,
};

constexpr const char* kIntoItself = "A directory cannot be copied or moved into itself:\r";

bool IsCdrom(const std::string& path) {
    // Only the path's first letter is used: "E:\x" asks the type of "E:\".
    return !path.empty() &&
           platform::GetDriveType(path.substr(0, 1) + ":\\") == platform::DriveType::Cdrom;
}

void Refuse(App& app, int text) {
    app.ui.MessageBox(app.Text(text), app.Text(ErrorTitle), MessageButtons::Ok,
                      MessageIcon::Critical);
}

bool SameDrive(const std::string& a, const std::string& b) {
    // Two paths count as one drive when their first characters match ignoring case.
    return !a.empty() && !b.empty() && EqualsNoCase(a.substr(0, 1), b.substr(0, 1));
}

// Replaces the destination prefix of a renamed chosen entry in every entry below it.
void RenameDestination(OperationList& list, const std::string& oldPrefix,
                       const std::string& newPrefix) {
    for (OperationEntry& entry : list) {
        const std::string& d = entry.Destination;
        // Only whole components match: old prefix D:\A renames D:\A and D:\A\x but not D:\AB.
        if (StartsWithNoCase(d, oldPrefix) &&
            (d.size() == oldPrefix.size() || d[oldPrefix.size()] == '\\'))
            entry.Destination = newPrefix + d.substr(oldPrefix.size());
    }
}

// Copy as / Move as: a new name per chosen entry; false when cancelled.
bool AskNewNames(App& app, OperationList& list, const std::string& destinationDir) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Only chosen entries are asked about; entries below them follow through
        // RenameDestination.
        if (!list[i].TopLevel)
            continue;
        std::string name = list[i].Source.substr(list[i].Source.find_last_of('\\') + 1);
        app.requester.RequesterText = name;
        int choice = ShowRequester(app, 12);
        if (choice == ChoiceCancel || choice == ChoiceClosed)
            return false;
        RenameDestination(list, platform::JoinPath(destinationDir, name),
                          platform::JoinPath(destinationDir, app.requester.RequesterText));
        // All applies this name and stops asking, so the remaining chosen entries keep their
        // names.
        if (choice == ChoiceAll)
            break;
    }
    return true;
}

// Runs the list as `name`, then the result list.
void RunList(App& app, const std::string& name, OperationList list, double bytes, AfterRun after) {
    app.operation.OperationName = name;
    app.operation.OperationList = std::move(list);
    app.operation.TotalSelectedBytes = bytes;
    if (ShowCopyForm(app))
        ShowResults(app, after);
}

// A move across file systems: this one entry is copied, then deleted where the copy held.
void MoveByCopying(App& app, const std::string& from, const std::string& to, int row) {
    OperationList list;
    OperationEntry entry{from, to, 0, 0, true, row};
    const bool directory = platform::IsDirectory(from) && !platform::IsSymbolicLink(from);
    // A real directory gets kDirectorySize and adds its contents to the list; a link to one is
    // treated like a file.
    entry.Size = directory ? kDirectorySize : double(platform::FileSize(from).value_or(0));
    // Only a positive Size adds to the total bytes.
    double bytes = entry.Size > 0 ? entry.Size : 0;
    list.push_back(entry);
    if (directory)
        bytes += AppendDirectoryContents(app, from, from, to, row, list);
    app.operation.OperationName = "Move";
    app.operation.OperationList = std::move(list);
    app.operation.TotalSelectedBytes = bytes;
    ShowCopyForm(app);
}

bool RenameError(App& app, bool& quiet, const std::string& oldPath, std::error_code error) {
    // After All was chosen, later rename errors pass without a requester.
    if (quiet)
        return true;
    app.requester.ErrorNumber = platform::ErrorNumberOf(error);
    app.requester.ErrorDescription = platform::ErrorDescription(app.requester.ErrorNumber);
    app.requester.RequesterText = oldPath;
    int choice = ShowRequester(app, 19);
    if (choice == ChoiceAll)
        quiet = true;
    if (choice == ChoiceCancel)
        app.operation.CancelRequested = true;
    return true;
}

void MoveByRenaming(App& app, CopyKind kind) {
    const Side& side = app.Active();
    const std::string sourceDir = side.CurrentPath;
    const std::string destinationDir = app.Other().CurrentPath;
    if (IsCdrom(sourceDir))
        return Refuse(app, MoveOnCdrom);
    bool askNames = kind == CopyKind::MoveAs;
    bool quiet = false;
    app.ui.SetBusy(true);
    std::vector<std::pair<int, std::string>> chosen;
    // The selected rows and their names are collected before any rename starts.
    for (int row = 0; !side.IsEmpty && row <= side.LastIndex; ++row) {
        if (side.Entries[size_t(row)].Selected)
            chosen.emplace_back(row, EntryName(app, side.Entries[size_t(row)]));
    }
    for (const auto& [row, name] : chosen) {
        if (app.operation.CancelRequested)
            break;
        std::string oldPath = platform::JoinPath(sourceDir, name);
        std::string newName = name;
        if (askNames) {
            app.requester.RequesterText = name;
            int choice = ShowRequester(app, 12);
            if (choice == ChoiceCancel || choice == ChoiceClosed) {
                app.operation.CancelRequested = true;
                break;
            }
            newName = app.requester.RequesterText;
            // All keeps this answer and stops asking for the rest, which keep their names.
            askNames = choice != ChoiceAll;
        }
        std::string newPath = platform::JoinPath(destinationDir, newName);
        // A directory moved under itself, such as D:\A to D:\A\B, is reported and skipped.
        if (platform::IsDirectory(oldPath) && platform::IsInsideDirectory(newPath, oldPath)) {
            ShowMessage(app, kIntoItself + oldPath, MessageIcon::Critical);
            continue;
        }
        // CheckDestination may skip the entry or return another destination; a destination equal
        // to the source is skipped.
        DestinationVerdict verdict = CheckDestination(app, newPath, oldPath, OnSameAsSource::Skip);
        if (!verdict.proceed)
            continue;
        std::error_code error = platform::MoveFile(oldPath, verdict.destination);
        // A rename across devices becomes a copy-then-delete run for this one entry; other errors
        // go to the rename error requester.
        if (error == std::errc::cross_device_link)
            MoveByCopying(app, oldPath, verdict.destination, row);
        else if (error)
            RenameError(app, quiet, oldPath, error);
    }
    app.ui.SetBusy(false);
    // Both sides are re-read because entries left one directory and arrived in the other.
    ReReadActive(app);
    ReReadOther(app);
}

} // namespace

bool RefuseIntoItself(App& app, const OperationList& list) {
    for (const OperationEntry& entry : list) {
        // Only chosen directories are checked; their contents follow them.
        if (!entry.TopLevel || entry.Size != kDirectorySize)
            continue;
        // Example: source D:\A with destination D:\A\B\A has parent D:\A\B, which lies inside D:\A
        // and is refused.
        std::string parent = entry.Destination.substr(0, entry.Destination.find_last_of('\\'));
        if (EqualsNoCase(entry.Source, entry.Destination) ||
            platform::IsInsideDirectory(parent, entry.Source)) {
            ShowMessage(app, kIntoItself + entry.Source, MessageIcon::Critical);
            return true;
        }
    }
    return false;
}

void CopyCommand(App& app, CopyKind kind) {
    const Side& source = app.Active();
    const Side& destination = app.Other();
    // Nothing happens when the other side has no path or shows an archive.
    if (destination.CurrentPath.empty() || destination.InArchiveFlag)
        return;
    const std::string destinationDir = destination.CurrentPath;
    if (IsCdrom(destinationDir))
        return Refuse(app, CopyToCdrom);
    const bool move = kind == CopyKind::Move || kind == CopyKind::MoveAs;
    if (move && app.options.On(Opt::RENAMETOMOVE) && SameDrive(source.CurrentPath, destinationDir))
        return MoveByRenaming(app, kind);
    BuiltOperationList built = BuildOperationList(app, app.ActiveSide, destinationDir);
    if (built.Aborted || built.Entries.empty() || RefuseIntoItself(app, built.Entries))
        return;
    if (!CheckFreeSpace(app, destinationDir, built.TreeBytes, int(built.Entries.size()) - 1))
        return;
    if ((kind == CopyKind::CopyAs || kind == CopyKind::MoveAs) &&
        !AskNewNames(app, built.Entries, destinationDir))
        return;
    const bool fromCdrom = IsCdrom(source.CurrentPath);
    // A move from a CD-ROM runs as a copy, so its failures are reselected instead of moved entries
    // being removed.
    const std::string name = move && !fromCdrom ? "Move" : "Copy";
    AfterRun after = name == "Move" ? AfterRun::RemoveMoved : AfterRun::ReselectFailed;
    RunList(app, name, std::move(built.Entries), built.TreeBytes, after);
}

void CloneCommand(App& app) {
    const Side& side = app.Active();
    const std::string dir = side.CurrentPath;
    if (dir.empty() || side.IsEmpty)
        return;
    OperationList list;
    double bytes = 0;
    for (int row = 0; row <= side.LastIndex; ++row) {
        const DirEntry& dirEntry = side.Entries[size_t(row)];
        if (!dirEntry.Selected)
            continue;
        app.requester.RequesterText = EntryName(app, dirEntry);
        // Entries whose name request is not answered Ok are passed over; the rest go into one
        // list.
        if (ShowRequester(app, 6) != ChoiceOk)
            continue;
        OperationEntry entry;
        entry.Source = platform::JoinPath(dir, EntryName(app, dirEntry));
        entry.Destination = platform::JoinPath(dir, app.requester.RequesterText);
        entry.ListerRow = row;
        const bool walk = dirEntry.IsDir && !platform::IsSymbolicLink(entry.Source);
        // A directory adds no bytes itself; its contents add theirs through
        // AppendDirectoryContents.
        entry.Size = walk ? kDirectorySize : dirEntry.Size;
        bytes += walk ? 0 : entry.Size;
        list.push_back(entry);
        if (walk)
            bytes += AppendDirectoryContents(app, entry.Source, entry.Source, entry.Destination,
                                             row, list);
    }
    if (list.empty() || RefuseIntoItself(app, list))
        return;
    if (!CheckFreeSpace(app, dir, bytes, int(list.size()) - 1))
        return;
    RunList(app, "Copy", std::move(list), bytes, AfterRun::ReReadSource);
}

} // namespace tarvex
