#pragma once
// Dates, time spans and the clock. A DateTime is a moment in UTC counted in 100-nanosecond
// ticks from 0001-01-01 00:00:00; local time is only a matter of display and is not kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Rounded to the nearest millisecond (half away from zero), as saved durations always were;
    // NaN gives zero and values beyond the range are clamped to it.
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalHours() const { return static_cast<double>(ticks_) / (3600 * kTicksPerSecond); }
    // Whole parts, truncated towards zero (negative for a negative span).
    std::int64_t Days() const { return ticks_ / kTicksPerDay; }
    int Hours() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t subsecondTicks = 0;  // 0 .. 9'999'999
};

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Clamped to 0001-01-01 .. 9999-12-31.
    static DateTime FromTicks(std::int64_t ticks);
    static std::optional<DateTime> FromCivil(const CivilTime& civil);  // empty for an invalid date
    static DateTime FromUnixSeconds(std::int64_t seconds);

    constexpr std::int64_t ticks() const { return ticks_; }
    CivilTime ToCivil() const;
    std::int64_t ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / kTicksPerSecond; }

    DateTime operator+(TimeSpan span) const;  // clamped like FromTicks
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// The 64-bit packed form: the kind in the top two bits, the moment in UTC ticks in the low 62.
// A local time (kind 2) is stored by its UTC moment, so it reads back right in any time zone.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
std::int64_t PackDateTime(DateTime moment, DateTimeKind kind = DateTimeKind::Local);
// Empty when the ticks are out of range. Kind 3 (a local time in a repeated hour) reads as local.
std::optional<DateTime> UnpackDateTime(std::int64_t packed);
// The packed form is saved as the nearest double; this takes the nearest 64-bit integer back and
// unpacks it. Empty for NaN, infinity and values beyond 64 bits.
std::optional<DateTime> UnpackDateTimeFromDouble(double packed);

// "2026-12-27T11:39:57.0000000Z": invariant, sortable and exact.
std::string FormatIso8601(DateTime moment);
// Reads "YYYY-MM-DDThh:mm:ss[.fffffff](Z|+hh:mm|-hh:mm)"; empty for anything else.
std::optional<DateTime> ParseIso8601(std::string_view text);

// "ddd:hh:mm:ss": days with at least three digits, then two-digit hours, minutes and seconds
// (1 d 2 h 3 min 4 s is "001:02:03:04"); a negative span gets a leading "-".
std::string FormatDaysClock(TimeSpan span);
// The "{0:00}" form: rounded half away from zero, at least `digits` digits, "-" when negative.
std::string ZeroPadded(double value, int digits = 2);

// The source of "now". The game reads it through the scene's services so tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

// A settable clock for tests; it may be moved backwards.
class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime start = {}) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime moment) { now_ = moment; }
    void Advance(TimeSpan span) { now_ = now_ + span; }
    void AdvanceSeconds(double seconds);  // to the nearest tick

private:
    DateTime now_;
};

}  // namespace engine
