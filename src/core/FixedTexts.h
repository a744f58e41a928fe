/*
 * Message texts, prompts and file-dialog filters that are the same in every language, held as
 * compile-time string views so nothing is built at start-up.
 */
#pragma once
// Texts the program shows that have no number in the interface text tables: they are
// the same in every language.
#include <string_view>

namespace tarvex::fixed {

// Shown together with kVersionInstalled, which is followed by the installed version number.
constexpr std::string_view kLibraryTooOld = "DLL Version >=24 needed !";
constexpr std::string_view kVersionInstalled = "Version installed is";
// Ends in a blank, so text appended after it stays apart.
constexpr std::string_view kQuitTitle = "Quit ";
constexpr std::string_view kCommandUnknown = "Command unknown !";
constexpr std::string_view kProceedOrCancel = "Proceed or Cancel !";
constexpr std::string_view kProcessMustBeFinished = "Process must be finished !";
constexpr std::string_view kProcessRunning = "Process running. Try later";
constexpr std::string_view kDirectoryExists = "Directory with same name exists !";
constexpr std::string_view kSkipping = "Skipping ...";
// Begins with a blank so it can be appended straight after a name.
constexpr std::string_view kTreeMark = " (Tree)";
constexpr std::string_view kTreeTooDeep =
    "Tree not complete: directories nested too deep to open them all !";
constexpr std::string_view kCopyInMultitasking = "Copy in Multitasking";
// The prompt names two forms a location can take; kNetworkDefault is the matching start text.
constexpr std::string_view kNetworkConnectPrompt =
    "Network location to connect as a drive (a mounted folder, or smb://server/share)";
constexpr std::string_view kNetworkDisconnectPrompt = "Network drive to disconnect";
// This and the next text end in ": " so the location or drive can follow directly.
constexpr std::string_view kNetworkUnavailable = "Network location not available: ";
constexpr std::string_view kNotNetworkDrive = "Not a network drive: ";
constexpr std::string_view kNetworkDefault = "smb://";
// Filters are description|pattern pairs separated by '|', as file dialogs read them.
constexpr std::string_view kConfigFilter = "Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*";
constexpr std::string_view kLanguageFilter = "Language Files (*.tlf)|*.tlf|All Files (*.*)|*.*";

} // namespace tarvex::fixed
