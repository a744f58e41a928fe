/*
 * Maps command numbers to the functions that carry them out, together with the archive rule each
 * one obeys. The kRoutes table pairs each listed number with a plain function pointer, and small
 * wrappers and captureless lambdas adapt callees whose signatures differ from CommandHandler.
 * RouteOf scans the table, and its caller checks the route's refusal before calling the handler
 * with the app and the pressed button's index. Several handlers read the argument a command string
 * left in app.commands, so they act differently from a button than from a script line.
 */
#include "commands/CommandHandlers.h"

#include <array>

#include "commands/ArgumentCommands.h"
#include "commands/Executor.h"
#include "commands/ExternalCommand.h"
#include "commands/NetworkCommands.h"
#include "commands/PatternSelect.h"
#include "commands/RequesterRun.h"
#include "commands/Viewers.h"
#include "config/AppLanguage.h"
#include "core/FixedTexts.h"
#include "core/Messages.h"
#include "core/SetOption.h"
#include "core/TextUtil.h"
#include "filetypes/FileTypeActions.h"
#include "lister/BufferRing.h"
#include "lister/DriveList.h"
#include "lister/DriveListWindow.h"
#include "lister/Filter.h"
#include "lister/ListerCommands.h"
#include "lister/Navigation.h"
#include "lister/ReRead.h"
#include "lister/SideCopy.h"
#include "lister/SortOrderDialog.h"
#include "lister/Tree.h"
#include "operations/CopyCommands.h"
#include "operations/DeleteCommands.h"
#include "operations/MultiRequester.h"
#include "operations/NameCommands.h"
#include "operations/OperationDriver.h"
#include "platform/Drives.h"
#include "platform/Programs.h"
#include "platform/ShortNames.h"

namespace tarvex {

namespace {

using R = ArchiveRefusal;

// The anti-virus program gets the source folder as its host would name it.
void VirusScan(App& app, int) {
    // An empty program path and a failed start both end in message 6; the folder, in its console
    // form, is the program's only argument.
    const std::string& program = app.settings.ProgramPaths[AntiVirusProgram];
    std::string folder = app.Active().CurrentPath;
    std::string line = program + " " + platform::ConsoleForm(folder);
    if (program.empty() || !platform::StartProgram(line, folder, platform::WindowStyle::Normal))
        ShowMessage(app, app.Text(6));
}

void Relabel(App& app, int) {
    // The drive root comes from the path's first character: D:\Data gives D:\.
    std::string root = app.Active().CurrentPath.substr(0, 1) + ":\\";
    // The current label is the requester's proposal; any choice but OK leaves the label untouched.
    app.requester.RequesterText = platform::GetVolumeLabel(root);
    if (ShowRequester(app, kModeRelabel) != ChoiceOk)
        return;
    if (platform::SetVolumeLabel(root, app.requester.RequesterText)) {
        ShowMessage(app, app.Text(15));
        return;
    }
    // The drive list is rebuilt and the active side's status marked stale so both are drawn again.
    RefreshDriveList(app);
    app.Active().StatusStale = true;
}

void Message(App& app, int) {
    // With no argument given at all, as from a plain button, nothing is asked.
    if (!app.commands.CommandArgumentGiven)
        return;
    // An argument that was given but is empty falls back to the fixed proceed-or-cancel text.
    std::string text = app.commands.CommandArgument.empty() ? std::string(fixed::kProceedOrCancel)
                                                            : app.commands.CommandArgument;
    // Any answer but OK sets ScriptAbort, which stops an external command's expansion and the
    // writing of its pieces.
    if (AskQuestion(app, text, MessageButtons::OkCancel, MessageIcon::Question) !=
        MessageAnswer::Ok)
        app.ScriptAbort = true;
}

void Review(App& app, int) {
    // Shows the output list with its script lines rather than the buffers; while it is visible
    // ExecuteCommand drops every command except the close-list one.
    app.window.OutputVisible = true;
    app.window.OutputShowsBuffers = false;
    app.ui.Changed(ViewPart::OutputList, -1);
}

void CloseList(App& app, int) {
    // Hides the output list and puts it back into script mode, so a later Review shows script
    // lines.
    app.window.OutputVisible = false;
    app.window.OutputShowsBuffers = false;
    app.ui.Changed(ViewPart::OutputList, -1);
}

void Set(App& app, int buttonIndex) {
    // A non-empty argument wins; otherwise the pressed button's first line is the option text, and
    // nothing is asked.
    SetOption(app, ArgumentOrFirstLine(app, buttonIndex));
}

void RefreshDriveDir(App& app, int) {
    RefreshDriveList(app);
    ReReadActive(app);
    ReReadOther(app);
}

void Delete(App& app, int) {
    // "*!DeleteSecure" is found as "*!Delete" with the argument Secure.
    bool secure =
        app.commands.CommandArgumentGiven && EqualsNoCase(app.commands.CommandArgument, "Secure");
    // The match ignores case; any other argument, or none, gives the ordinary delete.
    DeleteCommand(app, secure ? "SecureDeleteI" : "Delete");
}

void MakeDir(App& app, int) {
    // An empty string stands for no argument here, so a given but empty argument looks the same as
    // none.
    MakeDirectoryCommand(app, app.commands.CommandArgumentGiven ? app.commands.CommandArgument
                                                                : std::string());
}

void SaveList(App& app, int) {
    // As in MakeDir, a missing argument and an empty one both arrive as an empty string.
    SaveOutputList(app, app.commands.CommandArgumentGiven ? app.commands.CommandArgument
                                                          : std::string());
}

// A template gives each preset its own plain function for the function-pointer table; command 1
// opens preset 0 and commands 68 to 72 open presets 1 to 5.
template <int Preset> void SelectPreset(App& app, int) {
    OpenPatternSelect(app, Preset);
}

// RouteOf takes the first entry with a matching number, so order matters only if a number repeats.
// Numbers left out, such as 4 or 16, have no route and do no work. The refusal column is checked
// against the active lister for WhenSource and both listers for WhenEither. The lambdas capture
// nothing, so they convert to CommandHandler.
constexpr std::array<CommandRoute, 63> kRoutes = {{
    {1, SelectPreset<0>, R::None},
    {2, [](App& app, int) { ByteCountCommand(app); }, R::WhenSource},
    {3, MakeDir, R::WhenSource},
    {5, [](App& app, int) { RenameCommand(app); }, R::WhenSource},
    {6, [](App& app, int) { CopyCommand(app, CopyKind::Copy); }, R::WhenEither},
    {7, [](App& app, int) { CopyCommand(app, CopyKind::Move); }, R::WhenEither},
    {8, Delete, R::None},
    {9, [](App& app, int) { CloneCommand(app); }, R::WhenSource},
    {10, [](App& app, int) { AttributesCommand(app); }, R::WhenSource},
    {11, [](App& app, int) { RunViewer(app, AsciiViewer); }, R::None},
    {12, [](App& app, int) { RunViewer(app, AsciiEditor); }, R::WhenSource},
    {13, [](App& app, int) { NewFile(app); }, R::WhenSource},
    {14, [](App& app, int) { RunViewer(app, HexViewer); }, R::None},
    {15, [](App& app, int) { RunViewer(app, HexEditor); }, R::WhenSource},
    {17, VirusScan, R::WhenSource},
    {18, [](App& app, int) { OpenDriveListWindow(app, app.ActiveSide); }, R::None},
    {19, [](App& app, int) { ClearBuffers(app); }, R::None},
    {20, [](App& app, int) { CopySide(app); }, R::WhenSource},
    {21, [](App& app, int) { ReReadActive(app); }, R::None},
    {22, [](App& app, int) { LabelParentClicked(app, app.ActiveSide); }, R::None},
    {23, [](App& app, int) { RootButton(app, app.ActiveSide); }, R::None},
    {24, [](App& app, int) { PreviousBuffer(app, app.ActiveSide); }, R::None},
    {25, [](App& app, int) { NextBuffer(app, app.ActiveSide); }, R::None},
    {26, [](App& app, int) { ChangeSide(app); }, R::None},
    {27, RefreshDriveDir, R::None},
    {28, [](App& app, int) { app.ui.ResizeWindow(WindowResize::FullHeight); }, R::None},
    {29, [](App& app, int) { app.ui.ResizeWindow(WindowResize::SmallHeight); }, R::None},
    {30, [](App& app, int) { DirTop(app); }, R::None},
    {31, [](App& app, int) { DirBottom(app); }, R::None},
    {32, [](App& app, int) { CopyCommand(app, CopyKind::CopyAs); }, R::WhenEither},
    {33, [](App& app, int) { CopyCommand(app, CopyKind::MoveAs); }, R::WhenEither},
    {37, Review, R::None},
    {38, [](App& app, int) { FirstSelected(app); }, R::None},
    {42, Relabel, R::WhenSource},
    {44, [](App& app, int) { Reselect(app); }, R::None},
    {45, WinStandard, R::None},
    {46, FilterCommand, R::None},
    {47, [](App& app, int) { RunSortOrder(app); }, R::None},
    {48, NetworkConnect, R::None},
    {49, NetworkDisconnect, R::None},
    {50, [](App& app, int) { TouchCommand(app); }, R::WhenSource},
    {51, SaveList, R::None},
    {55, GotoDirCommand, R::None},
    {57, [](App& app, int) { ShowBuffers(app); }, R::None},
    {60, [](App& app, int) { DisplayDirInOtherWindow(app); }, R::None},
    {61, [](App& app, int) { LoadLanguageFromSelection(app); }, R::WhenSource},
    {67, BatchselectCommand, R::WhenSource},
    {68, SelectPreset<1>, R::None},
    {69, SelectPreset<2>, R::None},
    {70, SelectPreset<3>, R::None},
    {71, SelectPreset<4>, R::None},
    {72, SelectPreset<5>, R::None},
    {73, [](App& app, int) { EnterCommandLine(app); }, R::WhenSource},
    {74, [](App& app, int) { BuildTree(app); }, R::WhenSource},
    {76, [](App& app, int) { AddPathToDriveList(app); }, R::WhenSource},
    {77, Message, R::None},
    {78, RunRequester, R::None},
    {81, [](App& app, int) { DeleteCommand(app, "SecureDeleteI"); }, R::WhenSource},
    {82, [](App& app, int) { DeleteCommand(app, "SecureDeleteII"); }, R::WhenSource},
    {84, CloseList, R::None},
    {86, Set, R::None},
    {kExternalCommand, RunExternalCommand, R::None},
    {kFileTypeCommand, [](App& app, int) { RunMatchedFileType(app); }, R::None},
}};

} // namespace

// A linear scan over the static table; the pointer it returns refers to a table that lives for the
// whole program run.
const CommandRoute* RouteOf(int number) {
    for (const CommandRoute& route : kRoutes) {
        if (route.number == number)
            return &route;
    }
    // For an unlisted number ExecuteCommand still clears the per-command flags, saves the
    // selection and redraws both sides.
    return nullptr;
}

} // namespace tarvex
