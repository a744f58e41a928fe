/*
 * Runs internal commands on the active side's listing: moving the cursor to the top, bottom or a
 * given entry, restoring a saved selection, reading a named directory into this or the other side,
 * and selecting entries listed in a text file. Cursor moves set CursorRow, which counts from the
 * first shown entry, and hand the new first entry to ShowFrom. Selection changes mark the status
 * stale and redisplay the active side. Directory changes set CurrentPath before calling
 * ReadDirectory.
 */
#include "lister/ListerCommands.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace tarvex {

void ChangeSide(App& app) {
    // With sides numbered 0 and 1, subtracting from 1 swaps them.
    app.ActiveSide = 1 - app.ActiveSide;
    FocusActivePathField(app);
}

void DirTop(App& app) {
    Side& side = app.Active();
    side.CursorRow = 0;
    ShowFrom(app, 0);
}

void DirBottom(App& app) {
    Side& side = app.Active();
    // The cursor row counts from the first shown entry, so a short listing keeps it on the last
    // entry; for example, with 20 visible rows and LastIndex 5 the cursor lands on row 5.
    side.CursorRow = std::min(side.VisibleRows - 1, side.LastIndex);
    ShowFrom(app, VerticalScrollEnd(side));
}

void ShowEntry(App& app, int entry) {
    Side& side = app.Active();
    int end = VerticalScrollEnd(side);
    int top = entry;
    side.CursorRow = 0;
    // An entry past the last scroll position cannot be the first shown entry, so the listing
    // scrolls to the end and the cursor row covers the gap; for example, with end 80 and entry 90
    // the top is 80 and CursorRow is 10.
    if (entry > end) {
        top = end;
        side.CursorRow = entry - end;
    }
    // The cursor frame is drawn only when the side has entries.
    side.CursorFrame = !side.IsEmpty;
    ShowFrom(app, top);
}

void FirstSelected(App& app) {
    int first = FirstSelectedIndex(app.Active());
    if (first >= 0)
        ShowEntry(app, first);
}

void Reselect(App& app) {
    Side& side = app.Active();
    int from = 0;
    for (const std::string& name : app.commands.SavedSelection) {
        // The search for each saved name resumes at the previous match, so names saved in listing
        // order are found in one pass, while a name that comes earlier in the listing than its
        // predecessor is missed.
        for (int i = from; !side.IsEmpty && i <= side.LastIndex; ++i) {
            if (EntryName(app, side.Entries[static_cast<size_t>(i)]) == name) {
                side.Entries[static_cast<size_t>(i)].Selected = true;
                from = i;
                break;
            }
        }
    }
    side.StatusStale = true;
    RedisplayActive(app);
}

void GotoDirectory(App& app, const std::string& named) {
    std::string path = ResolveNamedPath(app, named);
    if (DirectoryExists(app, path)) {
        app.Active().CurrentPath = path;
        ReadDirectory(app, path);
    }
}

void DisplayDirInOtherWindow(App& app) {
    Side& side = app.Active();
    int first = FirstSelectedIndex(side);
    if (first < 0)
        return;
    DirEntry& entry = side.Entries[static_cast<size_t>(first)];
    std::string path = platform::JoinPath(side.CurrentPath, EntryName(app, entry));
    if (!entry.IsDir || !DirectoryExists(app, path))
        return;
    {
        SideSwitch other(app, 1 - app.ActiveSide);
        StoreListing(app);
        app.Active().CurrentPath = path;
        ReadDirectory(app, path);
    }
    entry.Selected = false;
    side.StatusStale = true;
    RedisplayActive(app);
}

void SelectListedNames(App& app, const std::string& named) {
    std::string file = ResolveNamedPath(app, named);
    // A name without a drive letter, such as "list.txt", is taken relative to the program folder,
    // while "D:\list.txt" is kept as it is.
    if (file.size() < 2 || file[1] != ':')
        file = platform::JoinPath(platform::ProgramFolder(), file);
    Side& side = app.Active();
    platform::LineReader reader(file);
    std::string line;
    while (reader.Next(line)) {
        // Each line selects only the first entry whose name equals it, ignoring case; a line that
        // matches no entry is skipped.
        for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
            DirEntry& entry = side.Entries[static_cast<size_t>(i)];
            if (EqualsNoCase(entry.Name, line)) {
                entry.Selected = true;
                break;
            }
        }
    }
    side.StatusStale = true;
    RedisplayActive(app);
}

} // namespace tarvex
