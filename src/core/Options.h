#pragma once
// The on/off options, named by their keys. Each holds 0 or 1.
#include <array>
#include <cstdint>
#include <string_view>

namespace tarvex {

enum class Opt : int {
    KEYLINETOCLICK,
    FOLLOWKEYPRESS,
    USEDOS83NAMES,
    DISABLEDIRECTORYBUFFERING,
    USESHIFTFORMULTISELECT,
    TIMERDISABLED,
    RENAMETOMOVE,
    REREADALWAYS,
    USEFILETYPECOLOR,
    ALWAYSIGNOREREADONLY,
    USEPARENTINARCHIVES,
    REREADIFSAME,
    KEEPDEFECTIVEFILES,
    STAYINARCHIVEREQUESTER,
    PARENTFROMROOTSHOWSDRIVES,
    SAVEWINDOWPOSITION,
    STICKATPOSONREREAD,
    EXITATONCE,
    DELETENOTEMPTYDIRS,
    GLOBALREPLACEALL,
    ARCHIVEAUTOCHECK,
    AUTOSENSENAMELENGTH,
    DIRECTDRAGDROP,
    AUTONOTIFICATION,
    REREADDRIVENAMES,
    DIRECTEXTRACT,
    TESTMODE,
    Count
};

constexpr int kOptionCount = static_cast<int>(Opt::Count);

struct OptionInfo {
    Opt option;
    std::string_view key;
    int captionText;               // interface text of the dialog's check box caption; -1 when none
    std::string_view fixedCaption; // the caption of an option that has no interface text
    int checkBox;                  // check box number in the options dialog
    int16_t byDefault;
};

// The option table, in the order of the options dialog's check boxes.
extern const std::array<OptionInfo, kOptionCount> kOptionTable;

const OptionInfo& InfoOf(Opt option);
// The options that govern archives and images (the options dialog's "Archive" tab).
bool IsArchiveOption(Opt option);

struct Options {
    std::array<int16_t, kOptionCount> Value{};

    Options();
    int16_t& operator[](Opt o) { return Value[static_cast<int>(o)]; }
    int16_t operator[](Opt o) const { return Value[static_cast<int>(o)]; }
    bool On(Opt o) const { return (*this)[o] != 0; }
};

} // namespace tarvex
