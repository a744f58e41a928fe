/*
 * Numbers the internal commands and declares the filler of their name table. The numbers run
 * without gaps from 1 to 86 and fit inside the 91 CommandNames slots. The default buttons store
 * these same numbers as CommandCode and take their captions from the command descriptions at that
 * index.
 */
#pragma once
// The internal command names and their numbers.
#include <string_view>

#include "core/CommandState.h"

namespace tarvex {

// Command numbers by name, as the table below names them.
enum CommandNumber : int {
    // Numbering starts at 1, so no named command occupies index 0.
    kCmdSelect = 1,
    kCmdByteCount = 2,
    kCmdMakeDir = 3,
    kCmdCompare = 4,
    kCmdRename = 5,
    kCmdCopy = 6,
    kCmdMove = 7,
    kCmdDelete = 8,
    kCmdClone = 9,
    kCmdAttributes = 10,
    kCmdASCIIView = 11,
    kCmdASCIIEdit = 12,
    kCmdNewFile = 13,
    kCmdHexView = 14,
    kCmdHexEdit = 15,
    kCmdArchive = 16,
    kCmdVirusScan = 17,
    kCmdDriveChange = 18,
    kCmdClearBuffers = 19,
    kCmdCopySide = 20,
    kCmdReRead = 21,
    kCmdParent = 22,
    kCmdRoot = 23,
    kCmdPreviousBuffer = 24,
    kCmdNextBuffer = 25,
    kCmdChangeSide = 26,
    kCmdRefreshDriveDir = 27,
    kCmdWindowMax = 28,
    kCmdWindowMin = 29,
    kCmdDirTop = 30,
    kCmdDirBottom = 31,
    kCmdCopyAs = 32,
    kCmdMoveAs = 33,
    kCmdHuntPattern = 34,
    kCmdSearch = 35,
    kCmdFindMissing = 36,
    kCmdReview = 37,
    kCmdFirstSelected = 38,
    kCmdMultiCopy = 39,
    kCmdFileInfo = 40,
    kCmdJoin = 41,
    kCmdRelabel = 42,
    kCmdSplit = 43,
    kCmdReselect = 44,
    kCmdWinStandard = 45,
    kCmdFilter = 46,
    kCmdSortOrder = 47,
    kCmdNetworkConnect = 48,
    kCmdNetworkDisconnect = 49,
    kCmdTouch = 50,
    kCmdSaveOutputList = 51,
    kCmdFCD2ISO = 52,
    kCmdISO2FCD = 53,
    kCmdExtractReplace = 54,
    kCmdGotoDir = 55,
    kCmdASCIISort = 56,
    kCmdShowBuffers = 57,
    kCmdQuickView = 58,
    kCmdDezHexConversion = 59,
    kCmdDisplayDirInOtherWindow = 60,
    kCmdLoadLanguageFile = 61,
    kCmdArchiveExtract = 62,
    kCmdArchiveAdd = 63,
    kCmdArchiveTest = 64,
    kCmdArchiveView = 65,
    kCmdArchiveViewDIZ = 66,
    kCmdBatchselect = 67,
    kCmdSelectAllFiles = 68,
    kCmdSelectNoFiles = 69,
    kCmdSelectToggleFiles = 70,
    kCmdSelectSelectFiles = 71,
    kCmdSelectMissingFiles = 72,
    kCmdEnterCommandline = 73,
    kCmdTree = 74,
    kCmdBytesOccupied = 75,
    kCmdPathToDrivelist = 76,
    kCmdMessage = 77,
    kCmdRequester = 78,
    kCmdDeEnCode = 79,
    kCmdFindLongNames = 80,
    kCmdDeleteSecure = 81,
    kCmdDeleteSecureFast = 82,
    kCmdASCIIFileFilter = 83,
    kCmdCloseList = 84,
    kCmdCopyToISO = 85,
    // This is the last named command; 87 is the hidden game command, still within the 88 that
    // lookup and the editor consider.
    kCmdSet = 86,
};

// One row of the name table. The name is a view, so the text it points at must outlive the row.
struct CommandInfo {
    int number;
    std::string_view name;
};

// Fills CommandNames from the table of every named command (1 to 86).
void SetCommandNames(CommandState& state);

} // namespace tarvex
