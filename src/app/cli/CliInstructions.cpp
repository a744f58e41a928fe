/*
 * Implements each ':' instruction of the headless front end as a handler that takes the session,
 * the parsed arguments and an output stream, and lists the handlers by name in one table that
 * CliSession::Execute searches. Query handlers print App state (listing, rows, status, messages,
 * requesters, options, texts) as tab-separated lines. Action handlers call the same entry points
 * the window uses: activation, mouse, keys, path field, button bank, drops and the main menu.
 * Answers, fills, cancels and aborts are queued on the ScriptedUi before the action that will ask
 * for them, so the order of instructions in a script matters.
 */
#include "CliInstructions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "CliSession.h"
#include "cli/KeyNames.h"
#include "commands/ButtonBankLogic.h"
#include "commands/FileTypeRun.h"
#include "commands/KeyDispatch.h"
#include "core/TextUtil.h"
#include "core/VisibleText.h"
#include "lister/Activation.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "lister/Display.h"
#include "lister/Drops.h"
#include "lister/Keyboard.h"
#include "lister/Mouse.h"
#include "lister/PathField.h"
#include "lister/ReRead.h"
#include "lister/Scrolling.h"
#include "platform/StartLog.h"
#include "session/MainMenu.h"
#include "session/StatusTimer.h"

namespace tarvex {

namespace {

// A missing word gives `fallback`; otherwise the word's LeadingNumber is rounded to the nearest
// whole number with lround.
int ArgNumber(const CliArgs& args, size_t index, int fallback) {
    if (index >= args.words.size())
        return fallback;
    return static_cast<int>(std::lround(LeadingNumber(args.words[index])));
}

// Defaults to the active side; any nonzero number picks side 1, so "5" and "-1" both mean 1.
int SideArg(CliSession& s, const CliArgs& args) {
    int side = ArgNumber(args, 0, s.app().ActiveSide);
    return side == 0 ? 0 : 1;
}

const char* Flag(bool value) {
    return value ? "-1" : "0";
}

// Six uppercase hex digits in red, green, blue order; RGB(200, 222, 246) prints as "C8DEF6".
std::string Hex(Rgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

// Prints with no decimals and no exponent, so byte totals stay whole numbers.
std::string Whole(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Prints a header line, then one line per entry from 0 to LastIndex: index, selected, directory,
// size, attributes, visible name and short name. The Entries size also bounds the loop, so a
// LastIndex past the end of the vector stops early.
void List(CliSession& s, const CliArgs& args, std::ostream& out) {
    const Side& side = s.app().Sides[SideArg(s, args)];
    out << "path=" << side.CurrentPath << " last=" << side.LastIndex
        << " empty=" << Flag(side.IsEmpty) << " top=" << side.TopIndex
        << " cursor=" << side.CursorRow << " buffer=" << side.BufferPointer
        << " total=" << Whole(side.TotalBytes) << "\n";
    for (int i = 0; i <= side.LastIndex && i < static_cast<int>(side.Entries.size()); ++i) {
        const DirEntry& e = side.Entries[static_cast<size_t>(i)];
        out << i << "\t" << Flag(e.Selected) << "\t" << Flag(e.IsDir) << "\t" << Whole(e.Size)
            << "\t" << e.Attributes << "\t" << VisibleText(e.Name) << "\t" << e.ShortName << "\n";
    }
}

// Prints one line per shown row: caption, foreground and background as hex.
void Rows(CliSession& s, const CliArgs& args, std::ostream& out) {
    for (const RowView& row : s.app().Sides[SideArg(s, args)].Rows)
        out << row.Caption << "\t" << Hex(row.Fore) << "\t" << Hex(row.Back) << "\n";
}

void Status(CliSession& s, const CliArgs&, std::ostream& out) {
    out << s.app().window.StatusLine << "\n";
}

void Output(CliSession& s, const CliArgs&, std::ostream& out) {
    for (const std::string& line : s.app().window.OutputList)
        out << VisibleText(line) << "\n";
}

// Returns are escaped so that each message stays on one output line.
void Messages(CliSession& s, const CliArgs&, std::ostream& out) {
    for (const ShownMessage& message : s.ui().Messages())
        out << message.title << "\t" << EscapeReturns(message.text) << "\n";
}

// One line per requester shown: mode, the text it was given, its main text at the end
// and the choice.
void Requesters(CliSession& s, const CliArgs&, std::ostream& out) {
    for (const ShownRequester& shown : s.ui().Requesters())
        out << shown.mode << "\t" << EscapeReturns(shown.givenText) << "\t"
            << EscapeReturns(shown.mainText) << "\t" << shown.choice << "\n";
}

void SideInstruction(CliSession& s, const CliArgs& args, std::ostream&) {
    ActivateSide(s.app(), SideArg(s, args));
}

void Read(CliSession& s, const CliArgs& args, std::ostream&) {
    ReadDirectory(s.app(), args.rest);
}
void Show(CliSession& s, const CliArgs&, std::ostream&) {
    ShowDirectory(s.app());
}
void Store(CliSession& s, const CliArgs&, std::ostream&) {
    StoreListing(s.app());
}
void Next(CliSession& s, const CliArgs&, std::ostream&) {
    NextBuffer(s.app(), s.app().ActiveSide);
}
void Prev(CliSession& s, const CliArgs&, std::ostream&) {
    PreviousBuffer(s.app(), s.app().ActiveSide);
}
void Clear(CliSession& s, const CliArgs&, std::ostream&) {
    ClearBuffers(s.app());
}
void Buffers(CliSession& s, const CliArgs&, std::ostream&) {
    ShowBuffers(s.app());
}
void ReRead(CliSession& s, const CliArgs&, std::ostream&) {
    ReReadActive(s.app());
}

// The key is uppercased and compared with every table entry. The loop does not stop at the first
// match. Any nonzero value stores 1, and a missing value stores 0.
void OptionInstruction(CliSession& s, const CliArgs& args, std::ostream&) {
    if (args.words.empty())
        return;
    std::string key = UpperCase(args.words[0]);
    for (const OptionInfo& info : kOptionTable) {
        if (info.key == key)
            s.app().options[info.option] = ArgNumber(args, 1, 0) != 0 ? 1 : 0;
    }
}

// Unknown names are ignored. NameWidth has a floor of 11, so "5" becomes 11. BufferCount is
// clamped to 1..100 and the buffer rings are rebuilt. VisibleRows keeps the active side's
// VisibleChars. Both sort values change only the active side.
void Setting(CliSession& s, const CliArgs& args, std::ostream&) {
    if (args.words.empty())
        return;
    App& app = s.app();
    const std::string& name = args.words[0];
    int value = ArgNumber(args, 1, 0);
    Side& side = app.Active();
    if (name == "NameWidth") {
        app.settings.NameWidth = std::max(value, 11);
    } else if (name == "SizeUnit") {
        app.settings.SizeUnit = std::clamp(value, 0, 2);
    } else if (name == "BufferCount") {
        app.settings.BufferCount = std::clamp(value, 1, 100);
        CreateBufferRings(app);
    } else if (name == "VisibleRows") {
        SetVisibleArea(app, app.ActiveSide, value, side.VisibleChars);
    } else if (name == "SortMethod") {
        side.SortMethod = std::clamp(value, 0, 4);
    } else if (name == "SortGrouping") {
        side.SortGrouping = std::clamp(value, 0, 2);
    }
}

// An unknown choice word drops the whole instruction. The text is everything after the first blank
// of rest: ":answer ok new name" queues Ok with "new name", and ":answer ok" queues Ok with no
// text.
void Answer(CliSession& s, const CliArgs& args, std::ostream&) {
    if (args.words.empty())
        return;
    auto choice = ChoiceFromWord(args.words[0]);
    if (!choice)
        return;
    QueuedAnswer answer;
    answer.choice = *choice;
    size_t blank = args.rest.find(' ');
    if (blank != std::string::npos) {
        answer.text = args.rest.substr(blank + 1);
        answer.hasText = true;
    }
    s.ui().QueueAnswer(answer);
}

// ":attrib R H S A [all|cancel]": each of R, H, S, A is i, s or c.
void Attrib(CliSession& s, const CliArgs& args, std::ostream&) {
    // The text is the first letter of each of up to four words: ":attrib s c i i all" queues
    // "scii" with All. A fifth word other than all or cancel leaves the choice at its default.
    QueuedAnswer answer;
    for (size_t i = 0; i < 4 && i < args.words.size(); ++i)
        answer.text += args.words[i].empty() ? 'i' : args.words[i][0];
    answer.hasText = true;
    if (args.words.size() > 4) {
        std::optional<Choice> end = ChoiceFromWord(args.words[4]);
        if (end && (*end == Choice::All || *end == Choice::Cancel))
            answer.choice = *end;
    }
    s.ui().QueueAnswer(answer);
}

// int() truncates toward zero, unlike ArgNumber, which rounds.
void CancelAt(CliSession& s, const CliArgs& args, std::ostream&) {
    if (!args.words.empty())
        s.ui().CancelAt(int(LeadingNumber(args.words[0])));
}

void SkipAt(CliSession& s, const CliArgs& args, std::ostream&) {
    if (!args.words.empty())
        s.ui().SkipAt(int(LeadingNumber(args.words[0])));
}

// After this, the clock stays at the given time of day until it is set again.
void ClockInstruction(CliSession& s, const CliArgs& args, std::ostream&) {
    if (!args.words.empty())
        s.clock().SetTimeOfDay(LeadingNumber(args.words[0]));
}

void Tick(CliSession& s, const CliArgs&, std::ostream&) {
    StatusTimerTick(s.app());
}

void PrintOptions(CliSession& s, const CliArgs&, std::ostream& out) {
    for (const OptionInfo& info : kOptionTable)
        out << info.key << "=" << s.app().options[info.option] << "\n";
}

// Runs a main menu entry with its file requester answered by the instruction's path.
void MenuEntryWithPath(CliSession& s, const CliArgs& args, MenuEntry entry) {
    QueuedAnswer answer;
    answer.choice = Choice::Ok;
    answer.text = args.rest;
    answer.hasText = true;
    s.ui().QueueAnswerFirst(answer);
    SuspendNotification(s.app());
    MainMenu menu(s.app());
    menu.Choose(entry);
    AfterMainMenu(s.app(), menu);
}

void SaveConfig(CliSession& s, const CliArgs& args, std::ostream&) {
    MenuEntryWithPath(s, args, MenuEntry::SaveConfiguration);
}

void LoadConfig(CliSession& s, const CliArgs& args, std::ostream&) {
    MenuEntryWithPath(s, args, MenuEntry::ReloadConfiguration);
}

// With two words, the index comes from the second word; with one, it comes from the first. ":text
// help 3" prints PlaceholderHelp[3], and ":text 12" prints Ui(12). An out-of-range index with two
// words prints an empty line.
void TextInstruction(CliSession& s, const CliArgs& args, std::ostream& out) {
    const Texts& texts = s.app().texts;
    if (args.words.empty())
        return;
    int index = ArgNumber(args, args.words.size() > 1 ? 1 : 0, -1);
    const std::string& table = args.words[0];
    std::string text;
    if (table == "help" && index >= 0 && index < kPlaceholderHelpCount)
        text = texts.PlaceholderHelp[static_cast<size_t>(index)];
    else if (table == "cmd" && index >= 0 && index < kCommandDescriptionCount)
        text = texts.CommandDescriptions[static_cast<size_t>(index)];
    else if (args.words.size() == 1)
        text = texts.Ui(index);
    out << EscapeReturns(text) << "\n";
}

// Only the exact word "right" selects the right button; any other word, or none, selects the left.
MouseButton ButtonArg(const CliArgs& args, size_t index) {
    return index < args.words.size() && args.words[index] == "right" ? MouseButton::Right
                                                                     : MouseButton::Left;
}

// A nonzero first word means side 1. The press and the release are each followed by running
// whatever file-type action that event requested.
void Click(CliSession& s, const CliArgs& args, std::ostream&) {
    int side = ArgNumber(args, 0, 0) == 0 ? 0 : 1;
    int row = ArgNumber(args, 1, 0);
    MouseButton button = ButtonArg(args, 2);
    RowMouseDown(s.app(), side, row, button);
    RunRequestedFileTypeAction(s.app());
    RowMouseUp(s.app(), side, row, button, true);
    RunRequestedFileTypeAction(s.app());
}

// A double click arrives as a click, the double click itself and a second release.
void DoubleClick(CliSession& s, const CliArgs& args, std::ostream&) {
    // A pending file-type action runs only after the double-click event, not after the first press
    // and release.
    int side = ArgNumber(args, 0, 0) == 0 ? 0 : 1;
    int row = ArgNumber(args, 1, 0);
    RowMouseDown(s.app(), side, row, MouseButton::Left);
    RowMouseUp(s.app(), side, row, MouseButton::Left, true);
    RowDoubleClicked(s.app(), side, row, MouseButton::Left);
    RunRequestedFileTypeAction(s.app());
    RowMouseUp(s.app(), side, row, MouseButton::Left, true);
}

// Modifier words are OR-ed together; unknown modifier words add nothing. An unknown key name
// prints a complaint and sends no events. With shift, a Shift key-down comes first, then the key,
// then one KeyUp.
void KeyInstruction(CliSession& s, const CliArgs& args, std::ostream& out) {
    if (args.words.empty())
        return;
    KeyPress key;
    key.code = KeyCodeOfName(args.words[0]);
    for (size_t k = 1; k < args.words.size(); ++k) {
        const std::string& word = args.words[k];
        key.modifiers |= word == "shift"  ? ShiftKey
                         : word == "ctrl" ? CtrlKey
                         : word == "alt"  ? AltKey
                                          : 0;
    }
    if (key.code == 0) {
        out << "unknown key: " << args.words[0] << "\n";
        return;
    }
    if (key.Has(ShiftKey))
        KeyDown(s.app(), {Key::Shift, ShiftKey});
    KeyDown(s.app(), key);
    KeyUp(s.app());
}

// Shift+Escape pressed while long work runs: it arrives during the N-th run of the
// message loop from now.
void AbortAt(CliSession& s, const CliArgs& args, std::ostream&) {
    // With no count given, the callback runs at the first pump. It captures the App by reference
    // and sends Shift down, Escape with Shift, then a key-up.
    App& app = s.app();
    s.ui().AtPump(ArgNumber(args, 0, 1), [&app] {
        KeyDown(app, {Key::Shift, ShiftKey});
        KeyDown(app, {Key::Escape, ShiftKey});
        KeyUp(app);
    });
}

// Clicks the active side's path field, then enters rest verbatim, so a path with spaces arrives
// intact.
void Type(CliSession& s, const CliArgs& args, std::ostream&) {
    int side = s.app().ActiveSide;
    PathFieldClicked(s.app(), side);
    PathFieldEnter(s.app(), side, args.rest);
}

// A press followed by a release on the bank button at the given index; the index defaults to 0.
void Button(CliSession& s, const CliArgs& args, std::ostream&) {
    int index = ArgNumber(args, 0, 0);
    MouseButton button = ButtonArg(args, 1);
    BankButtonDown(s.app(), index, button);
    BankButtonUp(s.app(), index, button, true);
}

// One line per file type: its text, then each action after a tab. Empty actions give empty
// columns.
void FileTypes(CliSession& s, const CliArgs&, std::ostream& out) {
    for (const FileTypeDef& type : s.app().fileTypes.Types) {
        out << type.Text;
        for (const std::string& action : type.Actions)
            out << "\t" << action;
        out << "\n";
    }
}

// The first word picks the side, and the paths are the words from the third onward. With fewer
// than two words, min keeps the range empty. Because paths come from whitespace splitting, a path
// cannot contain a blank.
void Drop(CliSession& s, const CliArgs& args, std::ostream&) {
    int side = ArgNumber(args, 0, 0) == 0 ? 0 : 1;
    std::vector<std::string> paths(args.words.begin() + std::min<size_t>(2, args.words.size()),
                                   args.words.end());
    FilesDropped(s.app(), side, paths, false);
    RunRequestedFileTypeAction(s.app());
}

// ":fill text ID VALUE", ":fill check ID 0|1", ":fill cycle ID", ":fill press ID",
// ":fill press cancel".
void Fill(CliSession& s, const CliArgs& args, std::ostream& out) {
    // For text, the search for a blank starts at offset 5, just past "text ", so it finds the
    // blank after the ID. Rest "text 7 hello world" gives the value "hello world"; with no value,
    // the value is empty. For check, the value defaults to "0".
    if (args.words.size() < 2) {
        out << "fill: text|check|cycle|press ID [VALUE]\n";
        return;
    }
    const std::string& what = args.words[0];
    FillAction action;
    action.id = ArgNumber(args, 1, 0);
    if (what == "text") {
        action.kind = FillAction::Kind::Text;
        size_t id = args.rest.find(' ', 5);
        action.value = id == std::string::npos ? "" : args.rest.substr(id + 1);
    } else if (what == "check") {
        action.kind = FillAction::Kind::Check;
        action.value = args.words.size() > 2 ? args.words[2] : "0";
    } else if (what == "cycle") {
        action.kind = FillAction::Kind::Cycle;
    } else if (what == "press") {
        action.kind =
            args.words[1] == "cancel" ? FillAction::Kind::Cancel : FillAction::Kind::Press;
    } else {
        out << "fill: unknown action " << what << "\n";
        return;
    }
    s.ui().QueueFill(action);
}

// Every program start and script run attempted since the last call: style, tab, text.
void Started(CliSession&, const CliArgs&, std::ostream& out) {
    // TakeStartRecords hands over the records, and the style is printed as its number.
    for (const platform::StartRecord& record : platform::TakeStartRecords())
        out << static_cast<int>(record.style) << "\t" << record.text << "\n";
}

} // namespace

// Only '\r' is rewritten: "a\rb" becomes a, backslash, r, b. Existing backslashes are left as they
// are.
std::string EscapeReturns(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

// Built once, on the first call, as a function-local static. Execute searches it linearly by exact
// name.
const std::vector<CliInstruction>& CliInstructionTable() {
    static const std::vector<CliInstruction> table = {
        {"side", SideInstruction},
        {"read", Read},
        {"show", Show},
        {"store", Store},
        {"next", Next},
        {"prev", Prev},
        {"clear", Clear},
        {"buffers", Buffers},
        {"reread", ReRead},
        {"list", List},
        {"rows", Rows},
        {"status", Status},
        {"output", Output},
        {"messages", Messages},
        {"opt", OptionInstruction},
        {"setting", Setting},
        {"answer", Answer},
        {"attrib", Attrib},
        {"cancelat", CancelAt},
        {"skipat", SkipAt},
        {"clock", ClockInstruction},
        {"tick", Tick},
        {"options", PrintOptions},
        {"saveconfig", SaveConfig},
        {"loadconfig", LoadConfig},
        {"text", TextInstruction},
        {"click", Click},
        {"dblclick", DoubleClick},
        {"key", KeyInstruction},
        {"type", Type},
        {"button", Button},
        {"drop", Drop},
        {"requesters", Requesters},
        {"abortat", AbortAt},
        {"filetypes", FileTypes},
        {"fill", Fill},
        {"started", Started},
    };
    return table;
}

} // namespace tarvex
