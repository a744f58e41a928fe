/*
 * Checks three conversions and reading and setting a file's times. FileTime converts to and from
 * Unix seconds plus nanoseconds, where one FileTime unit is 100 ns. It also converts to and from a
 * local date, a day count with a fraction. ScopedTimeZone fixes TZ for each date case so local
 * times are predictable.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

#include "platform/FileTimes.h"
#include "support/TestMachine.h"

namespace platform {
namespace {

using tarvex::test::TestMachine;

// Sets the local time zone for one test and restores it afterwards.
class ScopedTimeZone {
public:
    // tzset must run after each change so the C library reads TZ again. The destructor restores
    // the old value, or removes TZ if there was none.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(FileTime, UnixConversionsBothWays) {
    struct Case {
        int64_t seconds;
        int64_t nanoseconds;
        FileTime fileTime;
    };
    // FileTime zero is Unix -11,644,473,600 s, so Unix 0 is 11,644,473,600 × 10,000,000 =
    // 116,444,736,000,000,000. One second plus 100 ns adds 10,000,001. Converting -1 back gives
    // the second below and 999,999,900 ns, which keeps the nanoseconds non-negative.
    const Case cases[] = {
        {0, 0, 116'444'736'000'000'000},
        {1, 100, 116'444'736'010'000'001},
        {-11'644'473'600, 0, 0},
        {-11'644'473'601, 999'999'900, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileTime);
        EXPECT_EQ(FileTimeFromUnix(c.seconds, c.nanoseconds), c.fileTime);
        int64_t seconds = 0, nanoseconds = 0;
        FileTimeToUnix(c.fileTime, seconds, nanoseconds);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(nanoseconds, c.nanoseconds);
    }
}

TEST(FileTime, LocalDatesBothWays) {
    struct Case {
        const char* zone;
        int64_t unixSeconds;
        double date;
    };
    // Date 0.0 lies 25,569 days before Unix 0, and 43,200 s is half a day. The -1.25 case is
    // 64,800 s (0.75 day) before date 0: the whole part counts back one day and the .25 runs
    // forward from that day's start. In CET, 962,409,600 s is 11,139 days after Unix 0, giving
    // 36,708, plus two hours of summer time.
    const Case cases[] = {
        {"UTC0", 0, 25569.0},
        {"UTC0", 43'200, 25569.5},
        {"UTC0", -2'209'161'600, 0.0},
        {"UTC0", -2'209'226'400, -1.25}, // 1899-12-29 06:00: days down, time up
        {"CET-1CEST,M3.5.0,M10.5.0/3", 0, 25569.0 + 1.0 / 24},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 962'409'600, 36708.0 + 2.0 / 24}, // summer time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.unixSeconds));
        ScopedTimeZone zone(c.zone);
        EXPECT_NEAR(FileTimeToLocalDate(FileTimeFromUnix(c.unixSeconds, 0)), c.date, 1e-9);
        EXPECT_EQ(LocalDateToFileTime(c.date), FileTimeFromUnix(c.unixSeconds, 0));
    }
}

TEST(FileTime, DatesOutsideTheRangeGiveZero) {
    // NaN, huge values either way and a date just past the top of the range all give 0.
    for (double date : {std::nan(""), 1e12, -1e12, 2'958'466.0, -657'435.0}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(LocalDateToFileTime(date), 0);
    }
    EXPECT_NE(LocalDateToFileTime(2'958'465.5), 0); // 9999-12-31 12:00
}

TEST(FileTime, SetAndGetOnAFile) {
    TestMachine machine;
    machine.WriteFile("C:\\file.txt");
    const FileTime written = FileTimeFromUnix(1'000'000'000, 123'456'700);
    const FileTime accessed = FileTimeFromUnix(1'100'000'000, 0);
    std::optional<FileTimes> before = GetFileTimes("C:\\FILE.TXT");
    ASSERT_TRUE(before);
    // Creation cannot be set, so it is passed as 0 and must come back unchanged.
    ASSERT_FALSE(SetFileTimes("C:\\file.txt", {0, accessed, written}));
    std::optional<FileTimes> after = GetFileTimes("C:\\file.txt");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lastWrite, written);
    EXPECT_EQ(after->lastAccess, accessed);
    EXPECT_EQ(after->creation, before->creation); // cannot be set
    // A zero time leaves that time alone.
    ASSERT_FALSE(SetFileTimes("C:\\file.txt", {0, 0, FileTimeFromUnix(5, 0)}));
    EXPECT_EQ(GetFileTimes("C:\\file.txt")->lastAccess, accessed);
    EXPECT_EQ(GetFileTimes("C:\\file.txt")->lastWrite, FileTimeFromUnix(5, 0));
}

TEST(FileTime, MissingFiles) {
    TestMachine machine;
    EXPECT_EQ(GetFileTimes("C:\\nothere"), std::nullopt);
    // Setting times on a missing file reports no_such_file_or_directory.
    EXPECT_EQ(SetFileTimes("C:\\nothere", {0, 1, 1}), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace platform
