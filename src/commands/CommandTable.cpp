#include "commands/CommandTable.h"

#include <algorithm>
#include <array>

namespace tarvex {

namespace {

constexpr std::array<CommandInfo, 86> kCommands = {{
    {1, "*!Select"},
    {2, "*!ByteCount"},
    {3, "*!MakeDir"},
    {4, "*!Compare"},
    {5, "*!Rename"},
    {6, "*!Copy"},
    {7, "*!Move"},
    {8, "*!Delete"},
    {9, "*!Clone"},
    {10, "*!Attributes"},
    {11, "*!ASCIIView"},
    {12, "*!ASCIIEdit"},
    {13, "*!NewFile"},
    {14, "*!HexView"},
    {15, "*!HexEdit"},
    {16, "*!Archive"},
    {17, "*!VirusScan"},
    {18, "*!DriveChange"},
    {19, "*!ClearBuffers"},
    {20, "*!!CopySide"},
    {21, "*!ReRead"},
    {22, "*!Parent"},
    {23, "*!Root"},
    {24, "*!PreviousBuffer"},
    {25, "*!NextBuffer"},
    {26, "*!ChangeSide"},
    {27, "*!RefreshDriveDir"},
    {28, "*!WindowMax"},
    {29, "*!WindowMin"},
    {30, "*!DirTop"},
    {31, "*!DirBottom"},
    {32, "*!!CopyAs"},
    {33, "*!!MoveAs"},
    {34, "*!HuntPattern"},
    {35, "*!Search"},
    {36, "*!FindMissing"},
    {37, "*!Review"},
    {38, "*!FirstSelected"},
    {39, "*!MultiCopy"},
    {40, "*!FileInfo"},
    {41, "*!Join"},
    {42, "*!Relabel"},
    {43, "*!Split"},
    {44, "*!Reselect"},
    {45, "*!WinStandard"},
    {46, "*!Filter"},
    {47, "*!SortOrder"},
    {48, "*!NetworkConnect"},
    {49, "*!NetworkDisconnect"},
    {50, "*!Touch"},
    {51, "*!SaveOutputList"},
    {52, "*!FCD2ISO"},
    {53, "*!ISO2FCD"},
    {54, "*!ExtractReplace"},
    {55, "*!GotoDir"},
    {56, "*!ASCIISort"},
    {57, "*!ShowBuffers"},
    {58, "*!QuickView"},
    {59, "*!DezHexConversion"},
    {60, "*!DisplayDirInOtherWindow"},
    {61, "*!LoadLanguageFile"},
    {62, "*!!Archive-Extract"},
    {63, "*!!Archive-Add"},
    {64, "*!!Archive-Test"},
    {65, "*!!Archive-View"},
    {66, "*!!Archive-ViewDIZ"},
    {67, "*!Batchselect"},
    {68, "*!!Select-AllFiles"},
    {69, "*!!Select-NoFiles"},
    {70, "*!!Select-ToggleFiles"},
    {71, "*!!Select-SelectFiles"},
    {72, "*!!Select-MissingFiles"},
    {73, "*!EnterCommandline"},
    {74, "*!Tree"},
    {75, "*!BytesOccupied"},
    {76, "*!PathToDrivelist"},
    {77, "*!Message"},
    {78, "*!Requester"},
    {79, "*!DeEnCode"},
    {80, "*!FindLongNames"},
    {81, "*!DeleteSecure"},
    {82, "*!!DeleteSecureFast"},
    {83, "*!ASCIIFileFilter"},
    {84, "*!CloseList"},
    {85, "*!!CopyToISO"},
    {86, "*!Set"},
}};

constexpr std::array<int, 23> kWithoutEntries = {1,  3,  13, 17, 18, 19, 20, 22, 23, 24, 25, 26,
                                                 27, 28, 29, 30, 31, 38, 39, 40, 41, 42, 47};

} // namespace

const CommandInfo* CommandTableBegin() {
    return kCommands.data();
}
const CommandInfo* CommandTableEnd() {
    return kCommands.data() + kCommands.size();
}

void BuildCommandTable(App& app) {
    app.commands.CommandNames.fill("");
    for (const CommandInfo& command : kCommands)
        app.commands.CommandNames[static_cast<size_t>(command.number)] = std::string(command.name);
}

bool CommandNeedsEntries(int number) {
    return std::find(kWithoutEntries.begin(), kWithoutEntries.end(), number) ==
           kWithoutEntries.end();
}

} // namespace tarvex
