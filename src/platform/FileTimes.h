#pragma once
// File times as the program knows them: 100-nanosecond ticks since 1601-01-01 UTC.
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

using FileTime = int64_t;

struct FileTimes {
    FileTime creation = 0; // birth time where the file system has one, else last write
    FileTime lastAccess = 0;
    FileTime lastWrite = 0;
};

FileTime FileTimeFromUnix(int64_t seconds, int64_t nanoseconds);
void FileTimeToUnix(FileTime t, int64_t& seconds, int64_t& nanoseconds);

// Local calendar time as days since 1899-12-30 with the time of day as fraction (before
// that day the days count down while the fraction still counts up: -1.25 is 1899-12-29
// 06:00). Dates outside the years 100 to 9999 give the file time 0.
double FileTimeToLocalDate(FileTime t);
FileTime LocalDateToFileTime(double date);

std::optional<FileTimes> GetFileTimes(std::string_view drivePath);
// Writes last access and last write; a time of 0 leaves that time unchanged. The creation
// time cannot be set (ignored).
std::error_code SetFileTimes(std::string_view drivePath, const FileTimes& times);

} // namespace platform
