/*
 * Handles items dropped onto a side. It activates the side and shows the folder of the first item,
 * or the dropped folder itself. Unless Shift was held, a single folder was dropped or
 * DIRECTDRAGDROP is off, it then selects every entry named like the first item. It brings the
 * first of those into view and opens it with a left double-click on the cursor row.
 */
#include "lister/Drops.h"

#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/ListerCommands.h"
#include "lister/Mouse.h"
#include "platform/Files.h"

namespace tarvex {

void FilesDropped(App& app, int sideIndex, const std::vector<std::string>& items, bool shift) {
    // Drops are ignored while a command is running.
    if (items.empty() || app.CommandRunning)
        return;
    ActivateSide(app, sideIndex);
    const std::string& first = items.front();
    bool droppedDirectory = items.size() == 1 && platform::IsDirectory(first);
    // Only the first item decides the folder and the name; the other items do not change either.
    size_t slash = first.rfind('\\');
    // The folder of the first item; a folder other than a root stands without its '\'.
    std::string target = droppedDirectory || slash == std::string::npos
                             ? first
                             : first.substr(0, slash < 3 ? slash + 1 : slash);
    // The listing is stored before the target is read; when the target is missing, the side keeps
    // showing its old folder.
    StoreListing(app);
    if (DirectoryExists(app, target)) {
        app.Active().CurrentPath = target;
        ReadDirectory(app, target);
    }
    if (shift || droppedDirectory || !app.options.On(Opt::DIRECTDRAGDROP))
        return;
    // The match is exact and case-sensitive against Name, and all equal names are selected.
    std::string name = slash == std::string::npos ? first : first.substr(slash + 1);
    Side& side = app.Active();
    int firstMatch = -1;
    for (int i = 0; !side.IsEmpty && i <= side.LastIndex; ++i) {
        DirEntry& entry = side.Entries[static_cast<size_t>(i)];
        if (entry.Name == name) {
            entry.Selected = true;
            if (firstMatch < 0)
                firstMatch = i;
        }
    }
    if (firstMatch < 0)
        return;
    ShowEntry(app, firstMatch);
    // The double-click acts on CursorRow, which ShowEntry has just set for the entry it brought
    // into view.
    RowDoubleClicked(app, sideIndex, side.CursorRow, MouseButton::Left);
}

} // namespace tarvex
