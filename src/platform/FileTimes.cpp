/*
 * Converts between the program's tick file times, Unix seconds and nanoseconds, and local calendar
 * dates counted in days from 1899-12-30. It also reads and writes a host file's times through
 * statx and utimensat. Conversions to and from Unix use floor division, so times before 1970 keep
 * a nanosecond part in 0..999999999. Date conversions go through the calendar helpers and the C
 * library's local-time functions, so their results follow the process's time zone.
 */
#include "platform/FileTimes.h"

#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/HostAccess.h"
#include "platform/HostMetadata.h"
#include "platform/Paths.h"

namespace platform {
namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t unixEpochSeconds = 11'644'473'600; // 1601-01-01 to 1970-01-01
constexpr int64_t secondsPerDay = 86'400;
constexpr int64_t oleEpochDays = -25'569; // 1899-12-30 counted from 1970-01-01
// The range of the program's dates: the years 100 to 9999.
constexpr double minimumDate = -657'434.0;
constexpr double maximumDate = 2'958'466.0;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March so that the leap day ends the year; January and February belong
    // to the previous year. Trace for 1970-01-01: year becomes 1969, era 4, yearOfEra 369,
    // dayOfYear 306 and dayOfEra 135080, and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + int64_t(dayOfEra) - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    // The inverse of DaysFromCivil. It shifts the days onto the March-based count and splits them
    // into 400-year eras, using floor division for negative days. It then finds the year, the
    // month index and the day; month indexes 10 and 11 are January and February of the following
    // year.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = unsigned(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = int64_t(yearOfEra) + era * 400 + (month <= 2);
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds toward negative infinity where C++ division truncates toward zero. FloorDiv(-5, 100)
    // is 0 - 1 = -1, while -5 / 100 is 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

timespec ToTimespec(FileTime t) {
    int64_t seconds = 0, nanoseconds = 0;
    FileTimeToUnix(t, seconds, nanoseconds);
    timespec result{};
    result.tv_sec = time_t(seconds);
    result.tv_nsec = long(nanoseconds);
    return result;
}

} // namespace

FileTime FileTimeFromUnix(int64_t seconds, int64_t nanoseconds) {
    // Nanoseconds below a whole 100 fall to the earlier tick, so a negative nanosecond part still
    // lands on the right tick.
    return (seconds + unixEpochSeconds) * ticksPerSecond + FloorDiv(nanoseconds, 100);
}

void FileTimeToUnix(FileTime t, int64_t& seconds, int64_t& nanoseconds) {
    // For t = -1, totalSeconds is -1 and the nanoseconds are (-1 + 10,000,000) * 100 =
    // 999,999,900, so the part after the second is never negative.
    const int64_t totalSeconds = FloorDiv(t, ticksPerSecond);
    seconds = totalSeconds - unixEpochSeconds;
    nanoseconds = (t - totalSeconds * ticksPerSecond) * 100;
}

double FileTimeToLocalDate(FileTime t) {
    int64_t seconds = 0, nanoseconds = 0;
    FileTimeToUnix(t, seconds, nanoseconds);
    time_t asTime = time_t(seconds);
    std::tm local{};
    // A time that the C library cannot express as local time gives 0.0, which reads as midnight on
    // 1899-12-30.
    if (!::localtime_r(&asTime, &local))
        return 0.0;
    const int64_t days =
        DaysFromCivil(local.tm_year + 1900LL, unsigned(local.tm_mon + 1), unsigned(local.tm_mday)) -
        oleEpochDays;
    const double fraction =
        (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + nanoseconds / 1e9) /
        double(secondsPerDay);
    // Before 1899-12-30 the day counts down while the time of day still counts up.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

FileTime LocalDateToFileTime(double date) {
    if (!std::isfinite(date) || date < minimumDate || date >= maximumDate)
        return 0;
    // Whole days and the time of day are split so that the fraction counts up even for negative
    // dates. For -1.25 the day is -1 and the time is 0.25 * 86,400,000 = 21,600,000 ms, which
    // gives 1899-12-29 06:00.
    const double wholeDays = std::trunc(date);
    const int64_t milliseconds =
        std::llround(std::fabs(date - wholeDays) * double(secondsPerDay) * 1000.0);
    int64_t year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(int64_t(wholeDays) + oleEpochDays, year, month, day);
    std::tm local{};
    local.tm_year = int(year - 1900);
    local.tm_mon = int(month) - 1;
    local.tm_mday = int(day);
    const int64_t secondOfDay = milliseconds / 1000;
    local.tm_hour = int(secondOfDay / 3600);
    local.tm_min = int(secondOfDay / 60 % 60);
    local.tm_sec = int(secondOfDay % 60);
    // Lets mktime decide whether daylight saving applies on that local date.
    local.tm_isdst = -1;
    const time_t seconds = ::mktime(&local);
    return FileTimeFromUnix(seconds, (milliseconds % 1000) * 1'000'000);
}

namespace detail {

std::optional<FileTimes> HostTimes(const std::string& host) {
    struct statx info {};
    if (::statx(AT_FDCWD, host.c_str(), AT_NO_AUTOMOUNT, STATX_ATIME | STATX_MTIME | STATX_BTIME,
                &info) != 0)
        return std::nullopt;
    FileTimes times;
    times.lastWrite = FileTimeFromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    times.lastAccess = FileTimeFromUnix(info.stx_atime.tv_sec, info.stx_atime.tv_nsec);
    // When the file system reports no birth time, STATX_BTIME is missing from the returned mask
    // and creation takes the last-write time.
    times.creation = (info.stx_mask & STATX_BTIME)
                         ? FileTimeFromUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec)
                         : times.lastWrite;
    return times;
}

std::error_code SetHostTimes(const std::string& host, const FileTimes& times) {
    // A zero time leaves that time as it is.
    timespec stamps[2] = {ToTimespec(times.lastAccess), ToTimespec(times.lastWrite)};
    // UTIME_OMIT in tv_nsec makes utimensat skip that stamp, whatever tv_sec holds; index 0 is
    // access and index 1 is modification.
    if (times.lastAccess == 0)
        stamps[0].tv_nsec = UTIME_OMIT;
    if (times.lastWrite == 0)
        stamps[1].tv_nsec = UTIME_OMIT;
    if (::utimensat(AT_FDCWD, host.c_str(), stamps, 0) != 0)
        return LastError();
    return {};
}

} // namespace detail

std::optional<FileTimes> GetFileTimes(std::string_view drivePath) {
    std::optional<std::string> host = ToHostPath(drivePath);
    // A path with no host form gives no times, just as a failed statx does.
    return host ? detail::HostTimes(*host) : std::nullopt;
}

std::error_code SetFileTimes(std::string_view drivePath, const FileTimes& times) {
    std::string host;
    // Changing times counts as a write, so it goes through the same refusal check as every other
    // change.
    if (std::error_code error = detail::HostForWrite(drivePath, host))
        return error;
    return detail::SetHostTimes(host, times);
}

} // namespace platform
