/*
 * Turns wall-clock time into local days since 1899-12-30, with the fraction holding the time of
 * day.
 */
#include "core/Clock.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace tarvex {

namespace {
constexpr double kSecondsPerDay = 86400.0;
// Days from 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;
} // namespace

double Clock::SecondsSinceMidnight() const {
    double now = Now();
    // A fraction of 0.5 gives 43200 seconds.
    return (now - std::floor(now)) * kSecondsPerDay;
}

double SystemClock::Now() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    time_t seconds = tv.tv_sec;
    tm local{};
    localtime_r(&seconds, &local);
    // Adding the UTC offset makes the fraction the local time of day.
    double localSeconds = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff) +
                          static_cast<double>(tv.tv_usec) / 1e6;
    return kUnixEpochDays + localSeconds / kSecondsPerDay;
}

void ManualClock::SetTimeOfDay(double seconds) {
    // The floor keeps the date, so only the time of day is replaced.
    now_ = std::floor(now_) + seconds / kSecondsPerDay;
}

} // namespace tarvex
