/*
 * Holds one row per Opt with its configuration key, caption text number or fixed caption,
 * options-dialog check box number and default. The rows follow the enum's order, because InfoOf
 * reads a row by the enum's value; a row added out of order would hand its data to another option.
 * Options starts from the table's defaults, and IsArchiveOption picks the subset the archive tab
 * shows. A captionText of -1 marks the two options whose caption is the row's fixed text.
 */
#include "core/Options.h"

namespace tarvex {

// Caption numbers and check box numbers of the options dialog. Two options have no
// interface text for their caption and carry it here.
const std::array<OptionInfo, kOptionCount> kOptionTable = {{
    {Opt::KEYLINETOCLICK, "KEYLINETOCLICK", 160, "", 0, 1},
    {Opt::FOLLOWKEYPRESS, "FOLLOWKEYPRESS", 161, "", 1, 1},
    {Opt::USEDOS83NAMES, "USEDOS83NAMES", 162, "", 2, 0},
    {Opt::DISABLEDIRECTORYBUFFERING, "DISABLEDIRECTORYBUFFERING", 163, "", 3, 0},
    {Opt::USESHIFTFORMULTISELECT, "USESHIFTFORMULTISELECT", 164, "", 4, 0},
    {Opt::TIMERDISABLED, "TIMERDISABLED", 165, "", 5, 0},
    {Opt::RENAMETOMOVE, "RENAMETOMOVE", 166, "", 6, 1},
    {Opt::REREADALWAYS, "REREADALWAYS", 167, "", 7, 0},
    {Opt::USEFILETYPECOLOR, "USEFILETYPECOLOR", 168, "", 8, 1},
    {Opt::ALWAYSIGNOREREADONLY, "ALWAYSIGNOREREADONLY", 169, "", 9, 0},
    {Opt::USEPARENTINARCHIVES, "USEPARENTINARCHIVES", 170, "", 10, 1},
    {Opt::REREADIFSAME, "REREADIFSAME", 171, "", 11, 0},
    {Opt::KEEPDEFECTIVEFILES, "KEEPDEFECTIVEFILES", 172, "", 12, 0},
    {Opt::STAYINARCHIVEREQUESTER, "STAYINARCHIVEREQUESTER", 173, "", 13, 0},
    {Opt::PARENTFROMROOTSHOWSDRIVES, "PARENTFROMROOTSHOWSDRIVES", 174, "", 14, 0},
    {Opt::SAVEWINDOWPOSITION, "SAVEWINDOWPOSITION", 175, "", 15, 0},
    {Opt::STICKATPOSONREREAD, "STICKATPOSONREREAD", 177, "", 17, 0},
    {Opt::EXITATONCE, "EXITATONCE", 178, "", 18, 0},
    {Opt::DELETENOTEMPTYDIRS, "DELETENOTEMPTYDIRS", 179, "", 19, 0},
    {Opt::GLOBALREPLACEALL, "GLOBALREPLACEALL", 462, "", 20, 0},
    {Opt::ARCHIVEAUTOCHECK, "ARCHIVEAUTOCHECK", 465, "", 21, 1},
    {Opt::AUTOSENSENAMELENGTH, "AUTOSENSENAMELENGTH", 495, "", 22, 0},
    {Opt::DIRECTDRAGDROP, "DIRECTDRAGDROP", 473, "", 23, 0},
    {Opt::AUTONOTIFICATION, "AUTONOTIFICATION", -1, "Auto Notification", 24, 0},
    {Opt::REREADDRIVENAMES, "REREADDRIVENAMES", 475, "", 25, 0},
    {Opt::DIRECTEXTRACT, "DIRECTEXTRACT", 496, "", 27, 0},
    {Opt::TESTMODE, "TESTMODE", -1, "Testmode", 28, 1},
}};

// `option` must be below Opt::Count; the index is not checked, and Opt::TESTMODE reads the last
// row.
const OptionInfo& InfoOf(Opt option) {
    return kOptionTable[static_cast<int>(option)];
}

// Four options count as archive options: USEPARENTINARCHIVES, STAYINARCHIVEREQUESTER,
// ARCHIVEAUTOCHECK and DIRECTEXTRACT.
bool IsArchiveOption(Opt option) {
    return option == Opt::USEPARENTINARCHIVES || option == Opt::STAYINARCHIVEREQUESTER ||
           option == Opt::ARCHIVEAUTOCHECK || option == Opt::DIRECTEXTRACT;
}

// Value{} starts every option at 0, then each row writes its default; seven rows default to 1.
Options::Options() {
    for (const OptionInfo& info : kOptionTable)
        (*this)[info.option] = info.byDefault;
}

} // namespace tarvex
