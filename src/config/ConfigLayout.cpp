/*
 * Describes the configuration's lines once, as functions that call a ConfigStream for each value
 * in file order. WalkConfiguration runs them, and the same walk reads or writes depending on the
 * stream. The version table sets how many button command lines, program paths and archive texts
 * appear, so older files are read with shorter records. While reading, the functions also clamp or
 * repair values and set up derived state, such as buffer rings, start directories and the button
 * grid.
 */
#include "config/ConfigLayout.h"

#include <algorithm>
#include <array>

#include "config/ConfigButtons.h"
#include "config/ConfigTables.h"
#include "core/TextUtil.h"
#include "lister/BufferRing.h"
#include "lister/DirectoryReader.h"
#include "platform/Paths.h"
#include "platform/ProgramHome.h"

namespace tarvex {

namespace {

// The fields are number, buttonLines, programPaths, archiveTexts and header. Version 3 adds one
// button line, one program path and one archive text over version 2. The last entry is the one
// written.
constexpr std::array<ConfigVersion, 3> kVersions = {{
    {1, 11, 10, 4, "Tarvex Configuration file"},
    {2, 51, 10, 4, "Tarvex Configuration file V2"},
    {3, 51, 11, 5, "Tarvex Configuration file V3"},
}};

void Options(ConfigStream& s, App& app, std::initializer_list<Opt> options) {
    for (Opt option : options)
        s.Int16(app.options[option]);
}

// A reader's clamp: the value read is kept within low..high.
void Clamp(ConfigStream& s, int& value, int low, int high) {
    if (s.Reading())
        value = std::clamp(value, low, high);
}

// "~" is the user's home folder, "~/x" (or "~\x") a folder in it; empty when the text
// does not begin with "~" or names no directory.
std::string HomeStartDirectory(const App& app, const std::string& text) {
    // Example: "~/docs" leaves rest "/docs", which is joined to the home folder. "~" or "~/" gives
    // the home folder itself, because rest has at most one character. "~x" gives empty.
    if (text.empty() || text[0] != '~')
        return {};
    std::string home = platform::UserHomeFolder();
    if (home.empty())
        return {};
    std::string rest = text.substr(1);
    if (!rest.empty() && rest[0] != '/' && rest[0] != '\\')
        return {};
    std::string folder = rest.size() <= 1 ? home : platform::JoinPath(home, rest);
    return DirectoryExists(app, folder) ? folder : std::string();
}

void StartDirectory(ConfigStream& s, App& app, int side) {
    std::string& text = app.settings.StartupDirs[static_cast<size_t>(side)];
    s.Text(text);
    // The writer stops here, so it writes the stored text, such as "CURRENT", not the path it
    // resolved to.
    if (!s.Reading() || s.Failed())
        return;
    std::string& start = app.Sides[side].CurrentPath;
    std::string home = HomeStartDirectory(app, text);
    // The checks run in order: the home form first, then an existing directory, then the keywords
    // CURRENT and HOME. HOME means the program folder. When nothing matches, CurrentPath keeps its
    // earlier value.
    if (!home.empty())
        start = home;
    else if (DirectoryExists(app, text))
        start = text;
    else if (EqualsNoCase(text, "CURRENT"))
        start = platform::CurrentDirectory();
    else if (EqualsNoCase(text, "HOME"))
        start = platform::ProgramFolder();
}

void Head(ConfigStream& s, App& app, const ConfigVersion& version) {
    s.Label("Directoryentry colors");
    // Ten entry colors are read or written here. The eleventh, index 10, comes much later, in
    // Display.
    for (int c = 0; c < 10; ++c)
        s.Int32(app.settings.EntryColors[static_cast<size_t>(c)]);
    Options(s, app,
            {Opt::KEYLINETOCLICK, Opt::FOLLOWKEYPRESS, Opt::USEDOS83NAMES,
             Opt::DISABLEDIRECTORYBUFFERING, Opt::USESHIFTFORMULTISELECT});
    // On reading, the height is kept as text only. Height itself is set from it after the whole
    // file is read.
    s.RealText(app.window.HeightText, app.window.Height);
    StartDirectory(s, app, 0);
    StartDirectory(s, app, 1);
    s.Label("Paths to commands");
    // Versions 1 and 2 hold 10 program paths; version 3 holds 11.
    for (int p = 0; p < version.programPaths; ++p)
        s.Text(app.settings.ProgramPaths[static_cast<size_t>(p)]);
}

void BankAndSorting(ConfigStream& s, App& app) {
    s.Real(app.buttons.ButtonAreaOffset);
    Options(s, app, {Opt::RENAMETOMOVE, Opt::REREADALWAYS});
    s.Int16(app.buttons.ShortcutsEnabled);
    s.Int16(app.Sides[0].SortGrouping);
    s.Int16(app.Sides[1].SortGrouping);
    s.Int16(app.Sides[0].SortMethod);
    s.Int16(app.Sides[1].SortMethod);
    Options(s, app, {Opt::USEFILETYPECOLOR});
    s.RealText(app.window.WidthText, app.window.Width);
    s.Int32(app.settings.WindowBackColor);
}

void BuffersAndLayout(ConfigStream& s, App& app) {
    int bufferCount = app.settings.BufferCount;
    s.Int16(bufferCount);
    if (s.Reading() && !s.Failed()) {
        // Zero means 10, and any other value is clamped to 1..100, so 250 gives 100. The rings are
        // rebuilt at once for the new count.
        app.settings.BufferCount = std::clamp(bufferCount == 0 ? 10 : bufferCount, 1, 100);
        CreateBufferRings(app);
    }
    s.Flag(app.archiveRequester.Wait);
    s.Flag(app.archiveRequester.KeyPress);
    s.Int16(app.settings.NameWidth);
    // The name width is at least 11.
    Clamp(s, app.settings.NameWidth, 11, 32767);
    Options(s, app,
            {Opt::ALWAYSIGNOREREADONLY, Opt::USEPARENTINARCHIVES, Opt::REREADIFSAME,
             Opt::PARENTFROMROOTSHOWSDRIVES, Opt::STAYINARCHIVEREQUESTER});
    ButtonLayout(s, app);
    s.Int16(app.settings.ReservedNumber);
    Clamp(s, app.settings.ReservedNumber, 4, 32767);
    Options(s, app, {Opt::SAVEWINDOWPOSITION});
    s.Real(app.window.Top);
    s.Real(app.window.Left);
    // The position read is also kept as the saved position.
    if (s.Reading()) {
        app.window.SavedTop = app.window.Top;
        app.window.SavedLeft = app.window.Left;
    }
}

void TempAndArchive(ConfigStream& s, App& app) {
    // A fixed " 0 " line is written here; the reader skips it without checking it.
    s.Label(" 0 ");
    s.Text(app.settings.TempDir);
    // A TempDir that no longer exists falls back to the system temporary folder.
    if (s.Reading() && !s.Failed() && !DirectoryExists(app, app.settings.TempDir))
        app.settings.TempDir = platform::TempFolder();
    s.Text(app.archiveRequester.OptionText);
    Options(s, app, {Opt::STICKATPOSONREREAD, Opt::EXITATONCE, Opt::DELETENOTEMPTYDIRS});
    s.Flag(app.window.CheckAlwaysOnTop);
}

void LanguageAndCopy(ConfigStream& s, App& app) {
    s.Label(" 0 ");
    s.Text(app.settings.LanguageFile);
    s.Int16(app.window.MiddleOffset);
    // An offset outside -35..35 resets to 0 rather than to the nearer limit, so 40 gives 0.
    if (s.Reading() && (app.window.MiddleOffset < -35 || app.window.MiddleOffset > 35))
        app.window.MiddleOffset = 0;
    Options(s, app, {Opt::GLOBALREPLACEALL, Opt::ARCHIVEAUTOCHECK, Opt::TIMERDISABLED});
    int32_t chunk = app.settings.CopyChunkSize;
    s.Int32(chunk);
    if (s.Reading() && !s.Failed())
        app.settings.CopyChunkSize = std::clamp(chunk == 0 ? 32768 : chunk, 2048, 262144);
    s.Text(app.settings.EncodeKey);
    Options(s, app, {Opt::DIRECTDRAGDROP});
    s.Flag(app.AutoNotificationState);
    Options(s, app, {Opt::REREADDRIVENAMES});
}

void Display(ConfigStream& s, App& app) {
    s.Int16(app.settings.SizeUnit);
    s.Int32(app.settings.EntryColors[10]);
    s.Int16(app.settings.RowHeight);
    // A zero row height becomes 15 before the clamp raises anything below 4.
    if (s.Reading() && app.settings.RowHeight == 0)
        app.settings.RowHeight = 15;
    Clamp(s, app.settings.RowHeight, 4, 32767);
    s.Int16(app.settings.ListerFontSize);
    if (s.Reading() && app.settings.ListerFontSize == 0)
        app.settings.ListerFontSize = 10;
    Clamp(s, app.settings.ListerFontSize, 4, 32767);
    s.Text(app.settings.ListerFontName);
    Options(s, app, {Opt::AUTOSENSENAMELENGTH, Opt::DIRECTEXTRACT, Opt::TESTMODE});
}

} // namespace

const ConfigVersion* VersionOfHeader(std::string_view header) {
    for (const ConfigVersion& version : kVersions) {
        if (header == version.header)
            return &version;
    }
    return nullptr;
}

const ConfigVersion& CurrentConfigVersion() {
    return kVersions.back();
}

// This order is the file format, so moving a call shifts every later line of existing files.
// FileTypeActions and FileTypeShellFlags write one group per type, so they depend on the type
// table that FileTypeSection filled earlier in the same walk.
void WalkConfiguration(ConfigStream& s, App& app, const ConfigVersion& version) {
    Head(s, app, version);
    FileTypeSection(s, app);
    UserPathSection(s, app);
    ButtonSection(s, app, version.buttonLines);
    BankAndSorting(s, app);
    BuffersAndLayout(s, app);
    TempAndArchive(s, app);
    FileTypeActions(s, app);
    LanguageAndCopy(s, app);
    FileTypeShellFlags(s, app);
    Display(s, app);
    // Versions 1 and 2 hold 4 archive option texts; version 3 holds 5.
    for (int t = 0; t < version.archiveTexts; ++t)
        s.Text(app.archiveRequester.ArchiveOptionTexts[static_cast<size_t>(t)]);
    // The end line is written but never read: a file may end before it.
    if (!s.Reading())
        s.Label("End Tarvex Configuration File");
}

} // namespace tarvex
