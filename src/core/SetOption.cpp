/*
 * Applies one "KEY=VALUE" text to the application. The key is taken before the first '=', passed
 * through CRemoveSpaces, cut at any NUL and upper-cased, and it goes with the upper-cased value to
 * the first kSetKeys entry whose key equals it exactly. Apply then acts on the entry's Target: an
 * option slot gets 0 or 1 from OnOffNumber, an archive requester box gets a bool, an archiver slot
 * gets the value text, and the two sort keys turn a word into an index on the active side. When no
 * entry matches, nothing changes.
 */
#include "core/SetOption.h"

#include <array>
#include <cmath>

#include "core/NumberText.h"
#include "core/TextUtil.h"

namespace tarvex {

namespace {

// What a key sets: an options value, one of the archive requester's three boxes, an archiver's
// ProgramPaths slot, or the active side's SortMethod or SortGrouping.
enum class Target { Option, ArchiveBox, ArchivePath, Sort, SortOrder };

struct SetKey {
    std::string_view key;
    Target target;
    int index; // option, archive box (0 keypress, 1 force, 2 wait) or program slot
};

// In the order keys are compared: the first equal key is applied.
constexpr std::array<SetKey, 37> kSetKeys = {{
    {"FOLLOWKEYPRESS", Target::Option, static_cast<int>(Opt::FOLLOWKEYPRESS)},
    {"KEYLINETOCLICK", Target::Option, static_cast<int>(Opt::KEYLINETOCLICK)},
    {"USEDOS83NAMES", Target::Option, static_cast<int>(Opt::USEDOS83NAMES)},
    {"DISABLEDIRECTORYBUFFERING", Target::Option, static_cast<int>(Opt::DISABLEDIRECTORYBUFFERING)},
    {"USESHIFTFORMULTISELECT", Target::Option, static_cast<int>(Opt::USESHIFTFORMULTISELECT)},
    {"TIMERDISABLED", Target::Option, static_cast<int>(Opt::TIMERDISABLED)},
    {"RENAMETOMOVE", Target::Option, static_cast<int>(Opt::RENAMETOMOVE)},
    {"REREADALWAYS", Target::Option, static_cast<int>(Opt::REREADALWAYS)},
    {"USEFILETYPECOLOR", Target::Option, static_cast<int>(Opt::USEFILETYPECOLOR)},
    {"ALWAYSIGNOREREADONLY", Target::Option, static_cast<int>(Opt::ALWAYSIGNOREREADONLY)},
    {"USEPARENTINARCHIVES", Target::Option, static_cast<int>(Opt::USEPARENTINARCHIVES)},
    {"REREADIFSAME", Target::Option, static_cast<int>(Opt::REREADIFSAME)},
    {"KEEPDEFECTIVEFILES", Target::Option, static_cast<int>(Opt::KEEPDEFECTIVEFILES)},
    {"STAYINARCHIVEREQUESTER", Target::Option, static_cast<int>(Opt::STAYINARCHIVEREQUESTER)},
    {"PARENTFROMROOTSHOWSDRIVES", Target::Option, static_cast<int>(Opt::PARENTFROMROOTSHOWSDRIVES)},
    {"SAVEWINDOWPOSITION", Target::Option, static_cast<int>(Opt::SAVEWINDOWPOSITION)},
    {"STICKATPOSONREREAD", Target::Option, static_cast<int>(Opt::STICKATPOSONREREAD)},
    {"EXITATONCE", Target::Option, static_cast<int>(Opt::EXITATONCE)},
    {"DELETENOTEMPTYDIRS", Target::Option, static_cast<int>(Opt::DELETENOTEMPTYDIRS)},
    {"GLOBALREPLACEALL", Target::Option, static_cast<int>(Opt::GLOBALREPLACEALL)},
    {"ARCHIVEAUTOCHECK", Target::Option, static_cast<int>(Opt::ARCHIVEAUTOCHECK)},
    {"AUTOSENSENAMELENGTH", Target::Option, static_cast<int>(Opt::AUTOSENSENAMELENGTH)},
    {"DIRECTDRAGDROP", Target::Option, static_cast<int>(Opt::DIRECTDRAGDROP)},
    {"AUTONOTIFICATION", Target::Option, static_cast<int>(Opt::AUTONOTIFICATION)},
    {"REREADDRIVENAMES", Target::Option, static_cast<int>(Opt::REREADDRIVENAMES)},
    {"DIRECTEXTRACT", Target::Option, static_cast<int>(Opt::DIRECTEXTRACT)},
    {"TESTMODE", Target::Option, static_cast<int>(Opt::TESTMODE)},
    {"ARCHIVEKEYPRESS", Target::ArchiveBox, 0},
    {"ARCHIVEFORCE", Target::ArchiveBox, 1},
    {"ARCHIVEWAIT", Target::ArchiveBox, 2},
    {"ARCHIVEPATHARJ", Target::ArchivePath, ArjProgram},
    {"ARCHIVEPATHZIP", Target::ArchivePath, PkzipProgram},
    {"ARCHIVEPATHUNZIP", Target::ArchivePath, PkunzipProgram},
    {"ARCHIVEPATHLHA", Target::ArchivePath, LhaProgram},
    {"ARCHIVEPATHRAR", Target::ArchivePath, RarProgram},
    {"SORT", Target::Sort, 0},
    {"SORTORDER", Target::SortOrder, 0},
}};

// Positions equal the SortMethodCode values, so "DATE" at index 2 becomes SortByDate.
constexpr std::array<std::string_view, 5> kSortWords = {"NAME", "SIZE", "DATE", "EXTENSION",
                                                        "NOSORT"};
// Positions equal the SortGroupingCode values: "MIX" 0 is Mixed, "DIRSFIRST" 1, "FILESFIRST" 2.
constexpr std::array<std::string_view, 3> kSortOrderWords = {"MIX", "DIRSFIRST", "FILESFIRST"};

// The value as an on/off number: rounded to a 16-bit integer (0 when it does not fit),
// then limited to 0..1.
int16_t OnOffNumber(std::string_view valueText) {
    // Worked numbers: "1.5" rounds to 2 and is limited to 1, "-3" gives 0, "40000" fails the
    // 16-bit range and gives 0, and text without a leading number reads as 0.
    double rounded = std::nearbyint(LeadingNumber(valueText));
    if (rounded < -32768 || rounded > 32767)
        return 0;
    return rounded > 1 ? 1 : rounded < 0 ? 0 : static_cast<int16_t>(rounded);
}

template <size_t N>
int WordIndex(const std::array<std::string_view, N>& words, std::string_view value) {
    // The comparison is exact and case-sensitive. SetOption has already upper-cased the value, so
    // "date" finds "DATE"; -1 means no word is equal.
    for (size_t i = 0; i < N; ++i) {
        if (words[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

void Apply(App& app, const SetKey& key, const std::string& value) {
    switch (key.target) {
    case Target::Option:
        app.options.Value[static_cast<size_t>(key.index)] = OnOffNumber(value);
        break;
    case Target::ArchiveBox: {
        bool on = OnOffNumber(value) != 0;
        // The entry's index 0, 1 or 2 picks KeyPress, Force or Wait; the table uses only those
        // three.
        bool* boxes[] = {&app.archiveRequester.KeyPress, &app.archiveRequester.Force,
                         &app.archiveRequester.Wait};
        *boxes[key.index] = on;
        break;
    }
    case Target::ArchivePath:
        // The value is stored as SetOption built it: everything after the first '=', upper-cased,
        // blanks included.
        app.settings.ProgramPaths[static_cast<size_t>(key.index)] = value;
        break;
    case Target::Sort:
        // An unknown word leaves the current sort method as it is.
        if (int word = WordIndex(kSortWords, value); word >= 0)
            app.Active().SortMethod = word;
        break;
    case Target::SortOrder:
        if (int word = WordIndex(kSortOrderWords, value); word >= 0)
            app.Active().SortGrouping = word;
        break;
    }
}

} // namespace

void SetOption(App& app, std::string_view text) {
    // Only the first '=' splits, so "ARCHIVEPATHZIP=A=B" stores "A=B".
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return;
    std::string key = CRemoveSpaces(text.substr(0, equals));
    // A key holding a NUL is cut there, so text after the NUL takes no part in the comparison.
    if (size_t nul = key.find('\0'); nul != std::string::npos)
        key.resize(nul);
    key = UpperCase(key);
    std::string value = UpperCase(text.substr(equals + 1));
    // Linear search: the first entry with an equal key is applied once and the scan stops.
    for (const SetKey& entry : kSetKeys) {
        if (entry.key == key) {
            Apply(app, entry, value);
            return;
        }
    }
}

} // namespace tarvex
