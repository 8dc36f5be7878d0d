/*
 * Checks dates counted in ticks from the start of year 1, with ten million ticks to the second,
 * along with time spans, their text forms and the clocks. Civil dates, packed integers and ISO
 * 8601 text each convert to ticks and back, and bad input gives an empty optional. Spans come from
 * seconds or from subtracting two dates.
 */
#include "engine/datetime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

using namespace engine;

namespace {
// Dereferences the optional unchecked, so it may be given only dates that exist; impossible ones
// go to FromCivil directly.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t sub = 0) {
    return *DateTime::FromCivil({y, mo, d, h, mi, s, sub});
}
}  // namespace

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(At(1, 1, 1).ticks(), 0);
    EXPECT_EQ(At(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(At(2000, 1, 1).ticks(), 630'822'816'000'000'000);
    // A second holds 10,000,000 ticks, so a fraction of 9,999,999 is the last tick of the last
    // year allowed.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 9'999'999).ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'798'371'597), At(2026, 12, 27, 11, 39, 57));
    CivilTime c = At(2024, 2, 29, 13, 14, 15, 1234).ToCivil();
    EXPECT_EQ((std::vector<std::int64_t>{c.year, c.month, c.day, c.hour, c.minute, c.second, c.subsecondTicks}),
              (std::vector<std::int64_t>{2024, 2, 29, 13, 14, 15, 1234}));
    // In turn: 29 February outside a leap year, month 13, year 0, and hour 24, which is not taken
    // as the next midnight.
    for (CivilTime bad : {CivilTime{2023, 2, 29}, CivilTime{2024, 13, 1}, CivilTime{0, 1, 1}, CivilTime{2024, 1, 1, 24}})
        EXPECT_FALSE(DateTime::FromCivil(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
}

TEST(DateTime, PackedFormKeepsKindBitsAndUtcTicks) {
    DateTime moment = At(2026, 12, 27, 11, 39, 57, 1234567);
    std::int64_t packed = PackDateTime(moment);
    // The top two bits hold the kind, 2 for local and 1 for UTC, and the lower 62 the ticks. The
    // kind only labels the value: the ticks are the same under both, with no shift of time zone.
    EXPECT_EQ(static_cast<std::uint64_t>(packed) >> 62, 2u);  // local
    EXPECT_EQ(packed & ((std::int64_t{1} << 62) - 1), moment.ticks());
    EXPECT_EQ(UnpackDateTime(packed), moment);
    EXPECT_EQ(static_cast<std::uint64_t>(PackDateTime(moment, DateTimeKind::Utc)) >> 62, 1u);
    EXPECT_EQ(UnpackDateTime(PackDateTime(moment, DateTimeKind::Utc)), moment);

    // Saved as a double, the packed value loses its lowest bits but nothing that matters.
    auto back = UnpackDateTimeFromDouble(static_cast<double>(packed));
    ASSERT_TRUE(back);
    // A local value of this date has a magnitude between 2^62 and 2^63, where neighbouring doubles
    // lie 1024 apart. Rounding therefore costs at most 512 ticks, well under a millisecond.
    EXPECT_LE(std::llabs((*back - moment).ticks()), 1024);

    EXPECT_FALSE(UnpackDateTime(DateTime::kMaxTicks + 1));
    // Besides NaN and the infinities, 1e19 is past the 64-bit limit of about 9.22e18, where a
    // plain cast to an integer would be undefined.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e19})
        EXPECT_FALSE(UnpackDateTimeFromDouble(bad)) << bad;
}

TEST(TimeSpan, FromSecondsRoundsToMillisecondsAndClamps) {
    // 2.5 ms becomes 3 and -2.5 ms becomes -3, so halves round away from zero. The 0.4 ms further
    // down is rounded off.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0025).ticks(), 3 * kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0025).ticks(), -3 * kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(3600.0004).ticks(), 3600 * kTicksPerSecond);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks(), 0);
    EXPECT_GT(TimeSpan::FromSeconds(1e300).ticks(), 0);
    EXPECT_LT(TimeSpan::FromSeconds(-HUGE_VAL).ticks(), 0);
    EXPECT_DOUBLE_EQ((At(2026, 1, 2) - At(2026, 1, 1, 23, 59, 58, 5'000'000)).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ((At(2026, 1, 1) - At(2026, 1, 2)).TotalHours(), -24);
}

TEST(TimeSpan, DaysClockAndZeroPadding) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{93784, "001:02:03:04"},   {3600, "000:01:00:00"},    {400.0 * 86400, "400:00:00:00"},
                 {0.4, "000:00:00:00"},     {-61, "-000:00:01:01"},     {86399.9996, "001:00:00:00"}};
    // 93784 is 86400 + 7200 + 180 + 4, hence 001:02:03:04. Part seconds are cut off, so 0.4 shows
    // as zero, but FromSeconds has already rounded to milliseconds: 86399.9996 becomes 86400 and
    // shows a full day.
    for (const auto& c : cases) EXPECT_EQ(FormatDaysClock(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;

    struct Pad {
        double value;
        const char* text;
    } pads[] = {{5, "05"}, {5.5, "06"}, {123, "123"}, {-3, "-03"}, {0.4, "00"}, {-0.4, "00"}, {59.49, "59"},
                 {9007199254740991.0, "9007199254740991"}, {-1e20, "-100000000000000000000"}};
    // The value is rounded to a whole number first, so -0.4 becomes zero and loses its sign. The
    // width counts digits only, which makes -3 "-03", and longer numbers are not cut.
    for (const auto& p : pads) EXPECT_EQ(ZeroPadded(p.value), p.text) << p.value;
    EXPECT_EQ(ZeroPadded(7, 3), "007");
    EXPECT_EQ(ZeroPadded(std::nan("")), "NaN");
}

TEST(DateTime, Iso8601TextRoundTripsAndRefusesJunk) {
    DateTime moment = At(2026, 12, 27, 11, 39, 57, 1234567);
    EXPECT_EQ(FormatIso8601(moment), "2026-12-27T11:39:57.1234567Z");
    EXPECT_EQ(ParseIso8601(FormatIso8601(moment)), moment);
    EXPECT_EQ(ParseIso8601("0001-01-01T00:00:00Z"), DateTime());
    // The fraction is read as decimal places, not as a tick count: .5 is half a second, or
    // 5,000,000 ticks.
    EXPECT_EQ(ParseIso8601("2026-12-27T11:39:57.5Z"), At(2026, 12, 27, 11, 39, 57, 5'000'000));
    // The offset is taken off to reach UTC: 13:39 less two hours is 11:39, and below, 08:09 with
    // -03:30 gains three and a half hours.
    EXPECT_EQ(ParseIso8601("2026-12-27T13:39:57+02:00"), At(2026, 12, 27, 11, 39, 57));
    EXPECT_EQ(ParseIso8601("2026-12-27T08:09:57-03:30"), At(2026, 12, 27, 11, 39, 57));
    // Text without Z or an offset is refused, as are eight decimals, finer than a tick. The last
    // one is well formed, but in UTC it falls an hour before tick 0.
    for (const char* bad : {"", "2026-12-27", "2026-12-27T11:39:57", "2026-13-27T11:39:57Z", "2025-02-29T00:00:00Z",
                            "2026-12-27T11:39:57.Z", "2026-12-27T11:39:57.12345678Z", "2026-12-27T11:39:57Zjunk",
                            "2026-12-27 11:39:57Z", "12/27/2026 11:39:57", "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

TEST(Clock, FakeClockMovesBothWaysAndSystemClockIsNow) {
    FakeClock clock(At(2026, 1, 1));
    clock.AdvanceSeconds(90.25);
    // 90.25 s is one minute, 30 seconds and 2,500,000 ticks, so fractions of a second are kept.
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 1, 30, 2'500'000));
    clock.AdvanceSeconds(-3600);
    EXPECT_EQ(clock.Now(), At(2025, 12, 31, 23, 1, 30, 2'500'000));
    clock.Set(At(2030, 5, 5));
    EXPECT_EQ(clock.Now(), At(2030, 5, 5));

    std::int64_t now = SystemClock().Now().ToUnixSeconds();
    // The two clocks are read one after the other and a second may turn in between, so a small
    // difference is allowed.
    EXPECT_LE(std::llabs(now - static_cast<std::int64_t>(std::time(nullptr))), 2);
}
