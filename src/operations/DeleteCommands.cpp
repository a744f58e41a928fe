/*
 * Implements the delete, attribute, touch and byte-count commands on the active side's selection.
 * Delete and byte count build an operation list, store it with a name and a byte total in
 * app.operation, and run it through ShowCopyForm. Before that, delete asks for confirmation,
 * refuses on a CD-ROM, and lets the user keep non-empty directories. Attributes and touch walk the
 * selected paths themselves, asking for the new value once or per entry. They can run the same
 * operation form over a directory's contents, and they re-read the side unless cancelled.
 */
#include "operations/DeleteCommands.h"

#include <algorithm>
#include <cstdio>

#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/LineLayout.h"
#include "lister/ReRead.h"
#include "operations/AttributeEngine.h"
#include "operations/MultiRequester.h"
#include "operations/OperationDriver.h"
#include "operations/OperationList.h"
#include "platform/Attributes.h"
#include "platform/Drives.h"
#include "platform/FileTimes.h"
#include "platform/Links.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

// Indexes into app.Text for the messages and requester texts used here.
enum DeleteText : int {
    ErrorTitle = 8,
    AttributesOnCdrom = 16,
    AttributeFailed = 17,
    DateOnCdrom = 18,
    AreYouSure = 20,
    SelectedPrefix = 21,
    EntriesMaking = 22,
    DeleteFromCdrom = 23,
};

bool OnCdrom(const App& app) {
    const std::string& path = app.Sides[app.ActiveSide].CurrentPath;
    // Only the drive letter of the current path is looked at; an empty path or an archive side
    // never counts as CD-ROM.
    return !path.empty() && !app.Sides[app.ActiveSide].InArchiveFlag &&
           platform::GetDriveType(path.substr(0, 1) + ":\\") == platform::DriveType::Cdrom;
}

void Refuse(App& app, int text) {
    app.ui.MessageBox(app.Text(text), app.Text(ErrorTitle), MessageButtons::Ok,
                      MessageIcon::Critical);
}

bool ConfirmDelete(App& app) {
    const Side& side = app.Active();
    // No question is asked inside an archive or when DeleteNoAsk is set, as All here sets it; the
    // flag stays set after this command returns.
    if (side.InArchiveFlag || app.operation.DeleteNoAsk)
        return true;
    app.requester.RequesterText = app.Text(AreYouSure) + "\r" + app.Text(SelectedPrefix) +
                                  Str(side.SelectedCount) + app.Text(EntriesMaking) +
                                  CGMK(side.SelectedBytes) + " Bytes)";
    // Ok deletes this time, and All also stops further questions; any other answer cancels the
    // delete.
    int choice = ShowRequester(app, 27);
    if (choice == ChoiceAll)
        app.operation.DeleteNoAsk = true;
    return choice == ChoiceOk || choice == ChoiceAll;
}

// Mode 22 for every chosen directory with contents; No and None keep them whole.
void AskAboutNonEmpty(App& app, OperationList& list) {
    enum class Rest { Ask, DeleteAll, KeepAll } rest = Rest::Ask;
    for (const OperationEntry& chosen : list) {
        // Only top-level chosen directories are asked about, and none once a cancel was requested.
        if (!chosen.TopLevel || chosen.Size != kDirectorySize || app.operation.CancelRequested)
            continue;
        // Example: for chosen C:\A, an entry C:\A\f counts as contents, so the user is asked with
        // the name A.
        const bool hasContents =
            std::any_of(list.begin(), list.end(), [&](const OperationEntry& e) {
                return LiesBelow(e.Source, chosen.Source);
            });
        // After All, every later non-empty directory is deleted without a question.
        if (!hasContents || rest == Rest::DeleteAll)
            continue;
        bool keep = rest == Rest::KeepAll;
        if (rest == Rest::Ask) {
            app.requester.RequesterText =
                chosen.Source.substr(chosen.Source.find_last_of('\\') + 1);
            int choice = ShowRequester(app, 22);
            if (choice == ChoiceAll)
                rest = Rest::DeleteAll;
            if (choice == ChoiceNone)
                rest = Rest::KeepAll;
            // Cancel or a closed requester keep this directory as well, since `keep` is false only
            // for Yes and All.
            if (choice == ChoiceCancel || choice == ChoiceClosed)
                app.operation.CancelRequested = true;
            keep = choice != ChoiceYes && choice != ChoiceAll;
        }
        if (!keep)
            continue;
        // Keeping marks the directory and everything below it with status 1, so the run passes
        // over them.
        for (OperationEntry& e : list) {
            if (LiesBelow(e.Source, chosen.Source) || e.Source == chosen.Source)
                e.Status = 1;
        }
    }
}

// Mode 7 once per command: whether directories are walked.
enum class Recursion { Unasked, Yes, No };

bool ApplyToDirectory(App& app, Recursion& recursion, const std::string& directory,
                      const char* name) {
    // The question is asked at the first directory only, and its answer holds for the rest of the
    // command; Cancel or closing returns false, which stops the caller's loop.
    if (recursion == Recursion::Unasked) {
        int choice = ShowRequester(app, 7);
        if (choice == ChoiceCancel || choice == ChoiceClosed) {
            app.operation.CancelRequested = true;
            return false;
        }
        recursion = choice == ChoiceYes ? Recursion::Yes : Recursion::No;
    }
    // With No, the caller still changes the directory itself, just not its contents.
    if (recursion != Recursion::Yes)
        return true;
    OperationList list;
    // The contents are run through the operation form as a separate operation under `name` with
    // their own total, before the caller sets the directory's own value.
    double bytes = AppendDirectoryContents(app, directory, directory, directory, 0, list);
    if (list.empty())
        return true;
    app.operation.OperationName = name;
    app.operation.OperationList = std::move(list);
    app.operation.TotalSelectedBytes = bytes;
    if (ShowCopyForm(app))
        ShowResults(app, AfterRun::ReReadDestination);
    return true;
}

std::vector<std::pair<std::string, bool>> ChosenPaths(const App& app) {
    const Side& side = app.Sides[app.ActiveSide];
    std::vector<std::pair<std::string, bool>> chosen;
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        const DirEntry& entry = side.Entries[size_t(i)];
        if (!entry.Selected)
            continue;
        std::string path = platform::JoinPath(side.CurrentPath, EntryName(app, entry));
        // A symbolic link to a directory counts as a file, so its target is never walked.
        chosen.emplace_back(path, entry.IsDir && !platform::IsSymbolicLink(path));
    }
    return chosen;
}

} // namespace

void DeleteCommand(App& app, const std::string& operationName) {
    const Side& side = app.Active();
    if (side.IsEmpty || !AnySelected(side))
        return;
    if (!ConfirmDelete(app))
        return;
    // The CD-ROM refusal comes after the confirmation, so the user is asked first.
    if (OnCdrom(app))
        return Refuse(app, DeleteFromCdrom);
    BuiltOperationList built = BuildOperationList(app, app.ActiveSide, side.CurrentPath);
    if (built.Aborted || built.Entries.empty())
        return;
    // With DELETENOTEMPTYDIRS on, or inside an archive, non-empty directories are deleted without
    // the extra question.
    if (!app.options.On(Opt::DELETENOTEMPTYDIRS) && !side.InArchiveFlag)
        AskAboutNonEmpty(app, built.Entries);
    if (app.operation.CancelRequested)
        return;
    app.operation.OperationName = operationName;
    app.operation.OperationList = std::move(built.Entries);
    app.operation.TotalSelectedBytes = built.TreeBytes;
    // Results are shown only outside archives, and only when ShowCopyForm returns true.
    if (ShowCopyForm(app) && !side.InArchiveFlag)
        ShowResults(app, AfterRun::RemoveDeleted);
}

void AttributesCommand(App& app) {
    if (OnCdrom(app))
        return Refuse(app, AttributesOnCdrom);
    // Cleared for each command so the dialog is shown at least for the first path.
    app.operation.AttributeAll = false;
    Recursion recursion = Recursion::Unasked;
    for (const auto& [path, isDirectory] : ChosenPaths(app)) {
        if (app.operation.CancelRequested)
            break;
        std::optional<uint32_t> attributes = platform::GetFileAttributes(path);
        if (!app.operation.AttributeAll) {
            AttributeDialog dialog(app, path + "  " +
                                            std::string(AttributeText(attributes.value_or(0))));
            app.ui.ShowDialog(dialog);
            if (app.operation.CancelRequested)
                break;
        }
        if (isDirectory && !ApplyToDirectory(app, recursion, path, "Attrib"))
            break;
        // A resulting value of 0 is sent as Attr::Normal. A true result from SetFileAttributes is
        // reported as a failure for that path, and the loop goes on.
        uint32_t value = NewAttributeValue(attributes.value_or(0), app.operation.AttributeRequest);
        if (platform::SetFileAttributes(path, value == 0 ? platform::Attr::Normal : value))
            ShowMessage(app, app.Text(AttributeFailed));
    }
    if (!app.operation.CancelRequested)
        ReReadActive(app);
}

void TouchCommand(App& app) {
    if (OnCdrom(app))
        return Refuse(app, DateOnCdrom);
    app.operation.AttributeAll = false;
    Recursion recursion = Recursion::Unasked;
    for (const auto& [path, isDirectory] : ChosenPaths(app)) {
        if (app.operation.CancelRequested)
            break;
        if (!app.operation.AttributeAll) {
            // The requester starts with the current time, and whatever text it returns is parsed.
            app.requester.RequesterText = FormatDate(app.clock.Now());
            int choice = ShowRequester(app, 20);
            if (choice != ChoiceOk && choice != ChoiceAll) {
                app.operation.CancelRequested = true;
                break;
            }
            // With All, the parsed date is reused for every later path without asking.
            app.operation.AttributeAll = choice == ChoiceAll;
            std::optional<double> date = ParseDateTime(app.requester.RequesterText);
            // An unreadable date skips only this path; the next path asks again unless All was
            // chosen.
            if (!date) {
                ShowMessage(app, app.Text(AttributeFailed));
                continue;
            }
            app.operation.TouchDate = *date;
        }
        if (isDirectory && !ApplyToDirectory(app, recursion, path, "Touch"))
            break;
        platform::FileTime moment = platform::LocalDateToFileTime(app.operation.TouchDate);
        // Every time field is set to the same moment, and a true result is reported as a failure.
        if (platform::SetFileTimes(path, {moment, moment, moment}))
            ShowMessage(app, app.Text(AttributeFailed));
    }
    if (!app.operation.CancelRequested)
        ReReadActive(app);
}

void ByteCountCommand(App& app) {
    BuiltOperationList built = BuildOperationList(app, app.ActiveSide, app.Active().CurrentPath);
    if (built.Aborted || built.Entries.empty())
        return;
    app.operation.OperationName = "ByteCount";
    app.operation.OperationList = std::move(built.Entries);
    app.operation.TotalSelectedBytes = built.TreeBytes;
    // Unlike delete, no results step follows the form.
    ShowCopyForm(app);
}

std::optional<double> ParseDateTime(const std::string& text) {
    int a = 0, b = 0, c = 0, hour = 0, minute = 0, second = 0;
    char s1 = 0, s2 = 0;
    // `fields` counts what was read: the three date numbers and both separators (5) are required,
    // and the time fields stay 0 when left out.
    int fields = std::sscanf(text.c_str(), " %d%c%d%c%d %d:%d:%d", &a, &s1, &b, &s2, &c, &hour,
                             &minute, &second);
    // Both separators must be the same character.
    if (fields < 5 || s1 != s2)
        return std::nullopt;
    // A '.' reads day.month.year, a '/' reads month/day/year and a '-' reads year-month-day; any
    // other separator is rejected.
    int year = a, month = b, day = c;
    if (s1 == '.') {
        day = a, month = b, year = c;
    } else if (s1 == '/') {
        month = a, day = b, year = c;
    } else if (s1 != '-') {
        return std::nullopt;
    }
    // Two-digit years fail the year check, and the day is checked only against 31, not against its
    // month.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 100 || year > 9999 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return MakeDate(year, month, day, hour, minute, second);
}

} // namespace tarvex
