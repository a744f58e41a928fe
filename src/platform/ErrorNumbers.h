#pragma once
// Host errors as the program's own run-time error numbers, in one table: every file
// operation reports through these numbers and their descriptions.
#include <string>
#include <system_error>

namespace platform {

namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int InternalError = 51;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIoError = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int TooManyFiles = 67;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
} // namespace ErrorNumber

// The number of a host error; 0 for no error. Errors outside the table give 51.
int ErrorNumberOf(std::error_code error);
// The description of a number ("File not found"); an unknown number gives
// "Application-defined or object-defined error".
std::string ErrorDescription(int number);

} // namespace platform
