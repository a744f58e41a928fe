/*
 * Renames files in the active lister and creates directories in its current path. RenameCommand
 * asks once per selected name with requester mode 5. A star in the old text switches to a one-star
 * pattern rename over the listing from the cursor row on. Each single rename goes through
 * CheckDestination and then MoveFile, with failures shown as messages. MakeDirectoryCommand
 * creates a backslash-separated path level by level. Both commands re-read the active lister when
 * they finish.
 */
#include "operations/NameCommands.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/ReRead.h"
#include "operations/DestinationCheck.h"
#include "operations/MultiRequester.h"
#include "platform/ErrorNumbers.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

// Numbers of texts fetched through app.Text.
enum NameText : int {
    InvalidCharacters = 9,
    FailedCreating = 24,
    TooManyStars = 26,
    CannotRename = 27,
    RenameTo = 28,
    AlreadyExists = 29,
    AccessError = 30,
    UnhandledError = 31,
    NameExists = 459,
};

void ReportRenameError(App& app, const std::string& from, const std::string& to,
                       std::error_code error) {
    int number = platform::ErrorNumberOf(error);
    std::string text;
    if (number == platform::ErrorNumber::FileAlreadyExists)
        text = app.Text(CannotRename) + from + app.Text(RenameTo) + to + "\r" +
               app.Text(AlreadyExists);
    else if (number == platform::ErrorNumber::PathFileAccessError)
        text = app.Text(AccessError);
    else
        text = app.Text(UnhandledError) + Str(number) + " - " + platform::ErrorDescription(number);
    ShowMessage(app, text, MessageIcon::Critical);
}

void RenameOne(App& app, const std::string& dir, const std::string& oldName,
               const std::string& newName) {
    std::string from = platform::JoinPath(dir, oldName);
    std::string to = platform::JoinPath(dir, newName);
    // A name that differs only in case still goes on; CheckDestination treats a case-insensitive
    // match with the source as allowed under Proceed.
    if (from == to)
        return;
    DestinationVerdict verdict = CheckDestination(app, to, from, OnSameAsSource::Proceed);
    if (!verdict.proceed)
        return;
    if (std::error_code error = platform::MoveFile(from, verdict.destination))
        ReportRenameError(app, from, verdict.destination, error);
}

bool MatchesFrontAndBack(const std::string& name, const std::string& front,
                         const std::string& back) {
    // The length test stops front and back from overlapping: "abc" with front "ab" and back "bc"
    // fails, since 3 < 4.
    return name.size() >= front.size() + back.size() && StartsWithNoCase(name, front) &&
           EndsWithNoCase(name, back);
}

// Renames every entry from the cursor row on whose name fits the old pattern.
void RenameByPattern(App& app, const std::string& oldText, const std::string& newText) {
    // The old pattern may have at most one star and the new exactly one; the caller only comes
    // here when the old text has one.
    if (std::count(oldText.begin(), oldText.end(), '*') > 1 ||
        std::count(newText.begin(), newText.end(), '*') != 1) {
        ShowMessage(app, app.Text(TooManyStars));
        return;
    }
    const size_t oldStar = oldText.find('*');
    const size_t newStar = newText.find('*');
    // Example: old "img*.jpg" and new "pic*.png" turn "img042.jpg" into middle "042" and then
    // "pic042.png".
    const std::string oldFront = oldText.substr(0, oldStar), oldBack = oldText.substr(oldStar + 1);
    const std::string newFront = newText.substr(0, newStar), newBack = newText.substr(newStar + 1);
    const Side& side = app.Active();
    std::vector<std::string> names;
    // Names are collected before any rename, starting at the cursor's absolute index, TopIndex
    // plus CursorRow.
    for (int i = std::max(0, side.CursorRow + side.TopIndex); i <= side.LastIndex; ++i)
        names.push_back(EntryName(app, side.Entries[size_t(i)]));
    const std::string dir = side.CurrentPath;
    for (const std::string& name : names) {
        if (!MatchesFrontAndBack(name, oldFront, oldBack))
            continue;
        std::string middle =
            name.substr(oldFront.size(), name.size() - oldFront.size() - oldBack.size());
        RenameOne(app, dir, name, newFront + middle + newBack);
    }
}

} // namespace

void RenameCommand(App& app) {
    const Side& side = app.Active();
    if (side.IsEmpty || side.CurrentPath.empty())
        return;
    std::vector<std::string> chosen;
    for (int i = 0; i <= side.LastIndex; ++i) {
        if (side.Entries[size_t(i)].Selected)
            chosen.push_back(EntryName(app, side.Entries[size_t(i)]));
    }
    const std::string dir = side.CurrentPath;
    for (const std::string& name : chosen) {
        app.requester.RequesterText = name;
        app.requester.RequesterText2 = name;
        // Any answer but OK stops the remaining names and sets CancelRequested.
        if (ShowRequester(app, 5) != ChoiceOk) {
            app.operation.CancelRequested = true;
            break;
        }
        // RequesterText2 carries the old name or pattern and RequesterText the new one.
        const std::string oldText = app.requester.RequesterText2;
        const std::string newText = app.requester.RequesterText;
        // A pattern rename covers the listing, so the remaining selected names are not asked
        // about.
        if (oldText.find('*') != std::string::npos) {
            RenameByPattern(app, oldText, newText);
            break;
        }
        RenameOne(app, dir, name, newText);
    }
    ReReadActive(app);
}

void MakeDirectoryCommand(App& app, const std::string& given) {
    const std::string dir = app.Active().CurrentPath;
    if (dir.empty())
        return;
    std::string name = given;
    if (name.empty()) {
        app.requester.RequesterText.clear();
        if (ShowRequester(app, 1) != ChoiceOk)
            return;
        name = app.requester.RequesterText;
    }
    if (name.empty())
        return;
    if (name.find_first_of("*?:") != std::string::npos) {
        ShowMessage(app, app.Text(InvalidCharacters));
        return;
    }
    std::string path = dir;
    size_t start = 0;
    // Splits at backslashes: "a\b\c" gives levels a, b and c, and empty levels from doubled or
    // trailing backslashes are skipped.
    while (start <= name.size()) {
        size_t end = name.find('\\', start);
        std::string level =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? name.size() + 1 : end + 1;
        if (level.empty())
            continue;
        path = platform::JoinPath(path, level);
        // A level is last only when no backslash follows it; for "a\" the level "a" is not last,
        // so an existing "a" gets no message.
        const bool last = start > name.size();
        if (platform::PathExists(path)) {
            if (last)
                ShowMessage(app, app.Text(NameExists));
            continue;
        }
        // A non-zero result from CreateDirectory is taken as failure and stops at that level,
        // leaving earlier levels in place.
        if (platform::CreateDirectory(path)) {
            ShowMessage(app, app.Text(FailedCreating) + path);
            break;
        }
    }
    ReReadActive(app);
}

} // namespace tarvex
