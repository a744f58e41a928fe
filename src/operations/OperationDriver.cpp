/*
 * Runs a file operation and reports its outcome. ShowCopyForm moves the pending list from
 * app.operation into an OperationWindow. Activate picks the engine by operation name and runs it.
 * The list, now carrying per-entry statuses, is then moved back. ShowResults reads those statuses:
 * it marks chosen directories whose contents failed, writes wrapped result lines into the output
 * list, offers to show them, and re-reads or updates the listers as AfterRun asks. CheckFreeSpace
 * is meant to come before a run, and SaveOutputList writes the result lines to a file afterwards.
 */
#include "operations/OperationDriver.h"

#include <algorithm>
#include <cmath>

#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "lister/Display.h"
#include "lister/ReRead.h"
#include "operations/AttributeEngine.h"
#include "operations/CopyEngine.h"
#include "operations/DeleteEngine.h"
#include "operations/OperationList.h"
#include "operations/OperationWindow.h"
#include "platform/Files.h"
#include "platform/Volumes.h"

namespace tarvex {

namespace {

enum DriverText : int {
    NotFit = 1,
    BytesFree = 2,
    InsufficientTitle = 3,
    ViewResults = 4,
    RequestTitle = 5,
    SelectedFiles = 431,
    SaveListTitle = 432,
};

// Upper bound on failed names listed in the message after a modeless run.
constexpr size_t kMaxErrorNames = 50;
constexpr const char* kErrorsHeading = "Errors:";

using Engine = void (*)(OperationWindow&);

// Move is the copy engine followed by the delete engine, both on the same window and list.
void RunMove(OperationWindow& window) {
    RunCopyEngine(window);
    RunDeleteEngine(window);
}

// Counts the bytes of the list in the window and reports them.
void RunByteCount(OperationWindow& window) {
    double bytes = 0;
    // The loop stops as soon as CancelAll is set, which FinishEntry does once Cancel was
    // confirmed.
    for (size_t index = 0; index < window.List.size() && !window.Run.CancelAll; ++index) {
        window.StartEntry(int(index));
        window.ShowPaths(window.List[index].Source, "");
        // Directory entries carry a negative size marker; max turns it into 0 so only file bytes
        // add up.
        bytes += std::max(0.0, window.List[index].Size);
        window.FinishEntry(window.List[index]);
    }
    App& app = window.AppOf();
    ShowMessage(app, CGMK(bytes) + " Bytes", MessageIcon::Information);
}

struct EngineRoute {
    const char* name;
    Engine engine;
};

// Names must match exactly. Both secure-delete variants share the plain delete engine, and a name
// not listed yields nullptr in EngineOf.
constexpr EngineRoute kEngines[] = {
    {"Copy", RunCopyEngine},
    {"Move", RunMove},
    {"Delete", RunDeleteEngine},
    {"SecureDeleteI", RunDeleteEngine},
    {"SecureDeleteII", RunDeleteEngine},
    {"Attrib", RunAttributeEngine},
    {"Touch", RunDateEngine},
    {"ByteCount", RunByteCount},
};

// Operations that never run modeless.
bool AlwaysModal(const std::string& name) {
    return name == "Split" || name == "CopyToISO";
}

Engine EngineOf(const std::string& name) {
    for (const EngineRoute& route : kEngines) {
        if (name == route.name)
            return route.engine;
    }
    return nullptr;
}

// Lists the sources of failed entries under the heading, separated by "\r". When the 51st failed
// entry is reached, shown++ equals 50 and the loop breaks, so at most 50 names appear. With no
// failures, no message is shown.
void ShowErrorNames(App& app, const OperationList& list) {
    std::string text = kErrorsHeading;
    size_t shown = 0;
    for (const OperationEntry& entry : list) {
        if (entry.Status == 0)
            continue;
        if (shown++ == kMaxErrorNames)
            break;
        text += "\r" + entry.Source;
    }
    if (shown > 0)
        ShowMessage(app, text);
}

void Activate(App& app, OperationWindow& window) {
    // ShowCopyForm refuses to start another run while this flag is set, so it brackets the whole
    // engine call.
    app.operation.OperationRunning = true;
    Engine engine = EngineOf(window.Name());
    if (engine) {
        engine(window);
    } else {
        // An operation this build has no engine for touches nothing and says so.
        for (OperationEntry& entry : window.List)
            entry.Status = 1;
    }
    app.operation.OperationRunning = false;
}

// The status text of a result line.
std::string StatusText(const App& app, const OperationEntry& entry) {
    // Maps a status code to its interface text. Codes 3, 4 and 99 append the destination path. Any
    // other nonzero code gives an empty text, so its line shows only the source.
    switch (entry.Status) {
    case 1:
        return app.Text(52);
    case 2:
        return app.Text(53);
    case 3:
        return app.Text(54) + entry.Destination;
    case 4:
        return app.Text(55) + entry.Destination;
    case 5:
        return app.Text(56);
    case 6:
        return app.Text(57);
    case 7:
        return app.Text(71);
    case 8:
        return " : File was Read-Only, skipped";
    case 99:
        return app.Text(59) + entry.Destination;
    default:
        return "";
    }
}

// Cuts a line at the last comma within the width, else at the width.
void AppendCut(std::vector<std::string>& lines, std::string line, size_t width) {
    // Example with width 10 and "aaa,bbbbbbbbb": the last comma before position 10 is at 3, so
    // "aaa," is cut off. Then "- bbbbbbbbb" has no comma and is cut at 10 into "- bbbbbbbb" and "-
    // b". Each continuation starts with "- ". With a width of 2 or less the line is kept whole.
    while (line.size() > width && width > 2) {
        size_t cut = width;
        size_t comma = line.rfind(',', width - 1);
        if (comma != std::string::npos && comma > 0)
            cut = comma + 1;
        lines.push_back(line.substr(0, cut));
        line = "- " + line.substr(cut);
    }
    lines.push_back(line);
}

// For each failed inner entry, every untouched top-level entry whose directory contains it gets
// status 1. The chosen directory then shows up in the results and can be selected again. Every
// pair of entries is compared.
void MarkChosenParents(OperationList& list) {
    for (const OperationEntry& found : list) {
        if (found.Status == 0 || found.TopLevel)
            continue;
        for (OperationEntry& chosen : list) {
            if (chosen.TopLevel && chosen.Status == 0 && LiesBelow(found.Source, chosen.Source))
                chosen.Status = 1;
        }
    }
}

void ReselectFailed(App& app, const OperationList& list) {
    // Clears the whole selection first, then selects only the rows of failed top-level entries.
    // The row bounds are checked because the side's entries may have changed since the list was
    // built.
    Side& side = app.Active();
    for (DirEntry& entry : side.Entries)
        entry.Selected = false;
    for (const OperationEntry& entry : list) {
        if (entry.TopLevel && entry.Status != 0 && entry.ListerRow >= 0 &&
            entry.ListerRow < int(side.Entries.size()))
            side.Entries[size_t(entry.ListerRow)].Selected = true;
    }
    CountSelection(side);
    side.StatusStale = true;
    RedisplayActive(app);
}

} // namespace

// The drive is the first two characters plus a backslash, for example "D:\\". When the free space
// can't be read, the check passes.
bool CheckFreeSpace(App& app, const std::string& destinationDir, double bytes, int lastIndex) {
    std::optional<platform::DiskFreeSpace> space =
        platform::GetDiskFreeSpace(destinationDir.substr(0, 2) + "\\");
    if (!space)
        return true;
    // A zero cluster size is replaced by 1 so the arithmetic still works.
    double cluster = double(space->sectorsPerCluster * space->bytesPerSector);
    if (cluster == 0)
        cluster = 1;
    const double free = double(space->freeClusters) * cluster;
    // The bytes are measured in clusters, plus one cluster per entry, truncated and turned back
    // into bytes. Example: cluster 4096, 10000 bytes, lastIndex 2: 2.44 + 3 = 5.44, truncated to
    // 5, which gives 20480 bytes needed.
    const double needed = std::trunc(bytes / cluster + lastIndex + 1) * cluster;
    if (free >= needed)
        return true;
    static const char* kUnits[] = {"", "Kilo-", "Mega-"};
    // SizeUnit, clamped to 0..2, sets how many times the free figure is divided by 1024 and which
    // unit prefix the message shows.
    const int unit = std::clamp(app.settings.SizeUnit, 0, 2);
    double shownFree = free;
    for (int k = 0; k < unit; ++k)
        shownFree /= 1024.0;
    std::string text = app.Text(SelectedFiles) + CGMK(bytes) + ")\r" + app.Text(NotFit) +
                       CGMK(std::trunc(shownFree)) + " " + kUnits[unit] + app.Text(BytesFree);
    // Copying goes ahead only when the person answers OK.
    return app.ui.MessageBox(text, app.Text(InsufficientTitle), MessageButtons::OkCancel,
                             MessageIcon::Critical) == MessageAnswer::Ok;
}

// While the run lasts, app.operation.OperationList is empty because the window owns the list; it
// gets the list back with statuses once the engine returns.
bool ShowCopyForm(App& app) {
    if (app.operation.OperationRunning) {
        ShowMessage(app, std::string(fixed::kProcessRunning));
        return false;
    }
    OperationWindow window(app, app.operation.OperationName,
                           std::move(app.operation.OperationList));
    const bool timerWas = app.window.TimerEnabled;
    // The main window timer is off during the run and afterwards restored to whatever it was
    // before.
    app.window.TimerEnabled = false;
    // The rest of a button's lines waits for this run: the window keeps the person out.
    app.operation.ModelessOperation =
        app.window.CheckModal && !AlwaysModal(window.Name()) && !app.scripts.ExternalCommandRunning;
    window.Modal = !app.operation.ModelessOperation;
    // Flags from an earlier run are cleared before the window opens, so an old Cancel or Skip
    // can't end this run.
    app.operation.CancelRequested = false;
    app.operation.SkipCurrentFile = false;
    app.ui.OpenOperationWindow(window);
    Activate(app, window);
    app.ui.CloseOperationWindow();
    // The statuses come back in both modes: after a modeless run the listers are
    // brought up to date from them too, so a failed move never vanishes from view.
    if (app.operation.ModelessOperation)
        ShowErrorNames(app, window.List);
    app.operation.OperationList = std::move(window.List);
    app.window.TimerEnabled = timerWas;
    return true;
}

bool ShowResults(App& app, AfterRun after) {
    OperationList& list = app.operation.OperationList;
    MarkChosenParents(list);
    std::vector<std::string>& lines = app.window.OutputList;
    lines.clear();
    // The wrap width is the visible characters of both sides plus 10.
    const size_t width = size_t(app.Sides[0].VisibleChars + app.Sides[1].VisibleChars + 10);
    bool failed = false;
    for (const OperationEntry& entry : list) {
        if (entry.Status == 0)
            continue;
        failed = true;
        AppendCut(lines, entry.Source + StatusText(app, entry), width);
    }
    app.window.OutputShowsBuffers = false;
    if (failed &&
        app.ui.MessageBox(app.Text(ViewResults), app.Text(RequestTitle), MessageButtons::OkCancel,
                          MessageIcon::Question) == MessageAnswer::Ok)
        app.window.OutputVisible = true;
    // The output list is announced as changed even when nothing failed, so the cleared list is
    // shown.
    app.ui.Changed(ViewPart::OutputList, -1);
    // ReReadSource and RemoveDeleted return at once and leave the other side alone. The other
    // three values first re-read the other side.
    switch (after) {
    case AfterRun::ReReadSource:
        ReReadActive(app);
        return failed;
    case AfterRun::RemoveDeleted:
        UpdateAfterRemoval(app, list);
        return failed;
    default:
        break;
    }
    ReReadOther(app);
    if (after == AfterRun::ReselectFailed)
        ReselectFailed(app, list);
    if (after == AfterRun::RemoveMoved) {
        // After a move with any failure, the source side is re-read rather than having entries
        // removed, so failed moves stay in view.
        if (failed)
            ReReadActive(app);
        else
            UpdateAfterRemoval(app, list);
    }
    return failed;
}

void SaveOutputList(App& app, const std::string& path) {
    std::string target = path;
    if (target.empty()) {
        FileRequest request;
        request.Title = app.Text(SaveListTitle);
        request.Filter = "All Files (*.*)|*.*";
        request.ProposedFile = "ListOut.txt";
        std::optional<std::string> chosen = app.ui.FileRequester(request);
        if (!chosen)
            return;
        target = *chosen;
    }
    std::string contents;
    // Each line is written with a CRLF ending. A cancelled file requester writes nothing.
    for (const std::string& line : app.window.OutputList)
        contents += line + "\r\n";
    if (platform::WriteFileAtomic(target, contents))
        ShowMessage(app, app.Text(24) + target, MessageIcon::Critical);
}

} // namespace tarvex
