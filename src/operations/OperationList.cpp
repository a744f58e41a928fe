/*
 * Builds the work list for a file operation. BuildOperationList adds each selected row of one side
 * as a top-level entry with its row and destination, and notes the list index of each real
 * directory. It then calls AppendDirectoryContents for each noted directory. That function appends
 * one directory's listing, then recurses into its subdirectories; every appended entry carries the
 * chosen row. TreeBytes sums file sizes only. The message loop is pumped every 100 entries, and
 * ScriptAbort ends the walk early.
 */
#include "operations/OperationList.h"

#include "core/TextUtil.h"
#include "lister/Display.h"
#include "platform/Attributes.h"
#include "platform/DirectorySearch.h"
#include "platform/Links.h"
#include "platform/Paths.h"

namespace tarvex {

namespace {

constexpr size_t kFirstSlots = 100; // room for a usual selection before the list grows
constexpr int kPumpEvery = 100;     // entries between two turns of the message loop
constexpr int kCountingText = 62;   // "Counting Directorylength"

// Every trailing backslash goes, so "C:\\a\\\\" becomes "C:\\a".
std::string_view WithoutTrailingSeparators(std::string_view path) {
    while (!path.empty() && path.back() == '\\')
        path.remove_suffix(1);
    return path;
}

// A directory the walk may enter: a real directory, not a link to one.
bool IsWalkable(const std::string& path) {
    return !platform::IsSymbolicLink(path);
}

} // namespace

// A backslash must follow the prefix, so "C:\\ab" does not lie below "C:\\a". A path equal to the
// directory is not below it either.
bool LiesBelow(std::string_view path, std::string_view directory) {
    return path.size() > directory.size() && StartsWithNoCase(path, directory) &&
           path[directory.size()] == '\\';
}

std::string DestinationFor(std::string_view source, std::string_view sourceRoot,
                           std::string_view destinationRoot) {
    std::string_view root = WithoutTrailingSeparators(sourceRoot);
    // Only the root's length is cut off; the prefix is not compared. Example: source
    // "C:\\src\\a\\b.txt", root "C:\\src\\", destination "D:\\dst" gives the rest "\\a\\b.txt",
    // then "a\\b.txt", then "D:\\dst\\a\\b.txt". A source shorter than the root is kept whole.
    std::string_view rest = source.size() >= root.size() ? source.substr(root.size()) : source;
    while (!rest.empty() && rest.front() == '\\')
        rest.remove_prefix(1);
    return std::string(WithoutTrailingSeparators(destinationRoot)) + "\\" + std::string(rest);
}

double AppendDirectoryContents(App& app, std::string_view directory, std::string_view sourceRoot,
                               std::string_view destinationRoot, int listerRow,
                               OperationList& list) {
    const bool shortNames = app.options.On(Opt::USEDOS83NAMES);
    std::vector<std::string> subdirectories;
    double bytes = 0;
    auto visit = [&](platform::FindData& found, size_t) {
        // The 8.3 name is used only when the option is on and the system gave one; otherwise the
        // long name is used.
        const std::string& name =
            shortNames && !found.shortName.empty() ? found.shortName : found.name;
        OperationEntry entry;
        entry.Source = platform::JoinPath(directory, name);
        entry.Destination = DestinationFor(entry.Source, sourceRoot, destinationRoot);
        entry.TopLevel = false;
        entry.ListerRow = listerRow;
        const bool isDirectory = (found.attributes & platform::Attr::Directory) != 0;
        // A real directory gets the directory size marker and is walked later. A link to a
        // directory becomes a size-0 entry that is never entered.
        if (isDirectory && IsWalkable(entry.Source)) {
            entry.Size = kDirectorySize;
            subdirectories.push_back(entry.Source);
        } else {
            entry.Size = isDirectory ? 0 : double(found.size);
            bytes += entry.Size;
        }
        list.push_back(std::move(entry));
        // The count is of the whole list, so the pump interval runs on across directory levels.
        if (list.size() % kPumpEvery == 0)
            app.ui.Pump();
    };
    // Only the 8.3 names need the whole search; the walk itself needs names and sizes.
    platform::VisitFiles(platform::JoinPath(directory, "*.*"), visit,
                         shortNames ? platform::SearchDetail::Full
                                    : platform::SearchDetail::NameAndSize);
    // Subdirectories are walked only after the listing callback has finished, depth first.
    // ScriptAbort is checked before each one.
    for (const std::string& subdirectory : subdirectories) {
        if (app.ScriptAbort)
            break;
        bytes += AppendDirectoryContents(app, subdirectory, sourceRoot, destinationRoot, listerRow,
                                         list);
    }
    return bytes;
}

BuiltOperationList BuildOperationList(App& app, int sourceSide, std::string_view destinationDir) {
    BuiltOperationList built;
    app.operation.CancelRequested = false;
    // SetBusy(true) is undone on both the abort return and the normal return.
    built.Entries.reserve(kFirstSlots);
    app.ui.SetBusy(true);
    const Side& side = app.Sides[sourceSide];
    const std::string sourceDir = side.CurrentPath;
    std::vector<size_t> chosenDirectories;
    // An empty side, or rows past LastIndex or past the vector, add nothing.
    for (int row = 0; !side.IsEmpty && row <= side.LastIndex && row < int(side.Entries.size());
         ++row) {
        const DirEntry& dirEntry = side.Entries[row];
        if (!dirEntry.Selected)
            continue;
        OperationEntry entry;
        entry.Source = platform::JoinPath(sourceDir, EntryName(app, dirEntry));
        entry.Destination = DestinationFor(entry.Source, sourceDir, destinationDir);
        entry.ListerRow = row;
        entry.TopLevel = true;
        const bool walkable = dirEntry.IsDir && IsWalkable(entry.Source);
        // Real directories add no bytes here; their files are counted during the walk. Directory
        // links count as 0, and files use the size the lister holds.
        entry.Size = walkable ? kDirectorySize : (dirEntry.IsDir ? 0 : dirEntry.Size);
        if (walkable)
            chosenDirectories.push_back(built.Entries.size());
        else
            built.TreeBytes += entry.Size;
        built.Entries.push_back(std::move(entry));
        if (built.Entries.size() % kPumpEvery == 0)
            app.ui.Pump();
        // On abort, the entries added so far are returned with Aborted set, and no walk is done.
        if (app.ScriptAbort) {
            built.Aborted = true;
            app.ui.SetBusy(false);
            return built;
        }
    }
    if (!chosenDirectories.empty()) {
        // The status line shows the counting text during the walk and is then restored to its
        // earlier text.
        std::string savedStatus = app.window.StatusLine;
        app.window.StatusLine = app.Text(kCountingText);
        app.ui.Changed(ViewPart::StatusLine, -1);
        for (size_t index : chosenDirectories) {
            // The source is copied out before the walk appends to Entries, since that could move
            // the element it was read from.
            std::string source = built.Entries[index].Source;
            int row = built.Entries[index].ListerRow;
            built.TreeBytes +=
                AppendDirectoryContents(app, source, sourceDir, destinationDir, row, built.Entries);
        }
        app.window.StatusLine = savedStatus;
        app.ui.Changed(ViewPart::StatusLine, -1);
    }
    app.ui.SetBusy(false);
    return built;
}

} // namespace tarvex
