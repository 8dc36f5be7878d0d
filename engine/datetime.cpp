/*
 * Converts moments between tick counts, calendar fields, packed 64-bit integers and text. Calendar
 * work goes through a day count from 1970-01-01, which a fixed offset turns into days since year
 * 1, where ticks start. Input that may be malformed (calendar fields, packed values, ISO text)
 * comes back as an empty optional, while tick counts, Unix seconds and sums are clamped to the
 * years 1 to 9999. ISO parsing uses the same field check as FromCivil, then shifts the result to
 * UTC.
 */
#include "engine/datetime.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The largest valid tick count, about 3.16e18, is below 2^62 (about 4.61e18), so a moment never
// reaches the two kind bits.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
constexpr std::int64_t kDaysFromYearOneToUnixEpoch = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March here, which puts the leap day at the very end; January and
    // February belong to the year before.
    y -= m <= 2;
    // An era is 400 years, always 146097 days. Subtracting 399 first makes the division round down
    // for negative years too.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction 153/5 gives the days before each month counted from March: 1 March gives 0, 1
    // April gives (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. For the era's
    // last day, 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The month indexes the table directly, so it must be 1 to 12; FromCivil tests the month before it
// calls this.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `count` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN has to go first: clamp would let it through, and converting it to an integer is
    // undefined.
    if (std::isnan(seconds)) return TimeSpan();
    // Half a unit away from zero, then the truncating cast below, rounds to the nearest: 0.0625 s
    // is 62.5 ms, becomes 63.0 and is kept as 63 ms.
    double millis = seconds * 1000 + (seconds >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
    // Clamped in milliseconds, so that neither the cast nor the multiplication back to ticks can
    // overflow.
    millis = std::clamp(millis, -kLimit, kLimit);
    return TimeSpan(static_cast<std::int64_t>(millis) * kTicksPerMillisecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)); }

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) ||
        c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59 ||
        c.subsecondTicks < 0 || c.subsecondTicks >= kTicksPerSecond)
        return std::nullopt;
    std::int64_t days = DaysFromCivil(c.year, c.month, c.day) + kDaysFromYearOneToUnixEpoch;
    std::int64_t seconds = (c.hour * 60 + c.minute) * 60 + c.second;
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond + c.subsecondTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    constexpr std::int64_t kMinSeconds = -kUnixEpochTicks / kTicksPerSecond;
    // The seconds are clamped before they are multiplied, as the product could overflow. The upper
    // limit is a whole second, so the latest result is 23:59:59 with no fraction.
    return DateTime(std::clamp(seconds, kMinSeconds, kMaxSeconds) * kTicksPerSecond + kUnixEpochTicks);
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t sum;
    // On overflow the sum has wrapped and its sign means nothing, so the direction is taken from
    // the span.
    if (__builtin_add_overflow(ticks_, span.ticks(), &sum)) sum = span.ticks() > 0 ? kMaxTicks : 0;
    return FromTicks(sum);
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    CivilFromDays(ticks_ / kTicksPerDay - kDaysFromYearOneToUnixEpoch, c.year, c.month, c.day);
    std::int64_t seconds = ticks_ % kTicksPerDay / kTicksPerSecond;
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    c.subsecondTicks = ticks_ % kTicksPerSecond;
    return c;
}

// Local (2) sets the top bit, so a local moment packs to a negative number. The shift is done
// unsigned to keep it clear of signed overflow.
std::int64_t PackDateTime(DateTime moment, DateTimeKind kind) {
    auto kindBits = static_cast<std::uint64_t>(kind) << 62;
    return static_cast<std::int64_t>(kindBits | static_cast<std::uint64_t>(moment.ticks()));
}

std::optional<DateTime> UnpackDateTime(std::int64_t packed) {
    std::int64_t ticks = packed & kTicksMask;
    // Kinds 2 and 3 both have the top bit set, so this one bit covers both.
    bool local = (static_cast<std::uint64_t>(packed) >> 63) != 0;
    // A local moment before year 1 in UTC was stored with 2^62 added.
    if (local && ticks > DateTime::kMaxTicks) ticks -= kTicksCeiling;
    // The subtraction above leaves a negative count, for example -5 for low bits of 2^62 - 5, so
    // such a moment comes back empty.
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime::FromTicks(ticks);
}

// A local moment packs to a magnitude above 2^62, where doubles lie 1024 apart, so a trip through
// a double can move it by up to 512 ticks, about 51 microseconds.
std::optional<DateTime> UnpackDateTimeFromDouble(double packed) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!std::isfinite(packed)) return std::nullopt;
    double nearest = std::nearbyint(packed);
    // The limits differ on purpose: -2^63 fits in 64 bits, 2^63 does not.
    if (nearest < -kTwoTo63 || nearest >= kTwoTo63) return std::nullopt;
    return UnpackDateTime(static_cast<std::int64_t>(nearest));
}

std::string FormatIso8601(DateTime moment) {
    CivilTime c = moment.ToCivil();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", c.year, c.month, c.day, c.hour, c.minute, c.second,
                       c.subsecondTicks);
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    CivilTime c;
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The separators are read only once all the numbers were found; the seconds end at position
    // 19, so those indexes exist.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    c = {*year, *month, *day, *hour, *minute, *second, 0};
    std::size_t pos = 19;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t digits = 0;
        std::int64_t fraction = 0;
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
            if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
        // Digits after the seventh are counted but not added, so a long fraction cannot overflow
        // before it is refused here.
        if (digits == 0 || digits > 7) return std::nullopt;
        // Scales a short fraction to ticks: ".5" is read as 5 and becomes 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
        c.subsecondTicks = fraction;
    }
    std::int64_t offsetTicks = 0;
    std::string_view zone = text.substr(std::min(pos, text.size()));
    // The zone is all the remaining text, so anything after it makes the input invalid.
    if (zone == "Z") {
        offsetTicks = 0;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        auto oh = Digits(zone, 1, 2), om = Digits(zone, 4, 2);
        if (!oh || !om || *oh > 14 || *om > 59) return std::nullopt;
        offsetTicks = (*oh * 60 + *om) * 60 * kTicksPerSecond * (zone[0] == '+' ? 1 : -1);
    } else {
        return std::nullopt;
    }
    auto local = DateTime::FromCivil(c);
    if (!local) return std::nullopt;
    // An offset ahead of UTC is taken away: 01:00 at +02:00 is 23:00 UTC on the day before.
    std::int64_t utc = local->ticks() - offsetTicks;
    // Near the ends of the range the offset can lead outside it; that is refused, where FromTicks
    // would clamp it.
    if (utc < 0 || utc > DateTime::kMaxTicks) return std::nullopt;
    return DateTime::FromTicks(utc);
}

// The sign is taken off first, so that it shows once and not in each part: -90 s is
// "-000:00:01:30".
std::string FormatDaysClock(TimeSpan span) {
    std::int64_t ticks = span.ticks();
    bool negative = ticks < 0;
    TimeSpan magnitude(negative ? -ticks : ticks);  // a span never reaches the int64 minimum here
    return fmt::format("{}{:03}:{:02}:{:02}:{:02}", negative ? "-" : "", magnitude.Days(), magnitude.Hours(),
                       magnitude.Minutes(), magnitude.Seconds());
}

// The sign does not count towards the digits: -5 gives "-05". A value such as -0.4 rounds to
// negative zero, which is not below zero, and gives "00".
std::string ZeroPadded(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    double rounded = std::round(value);
    // A clock's figures are small whole numbers, written as integers: the same digits, without
    // the floating-point formatting a timer text paid for every frame.
    constexpr double kExactInteger = 9007199254740992.0;  // 2^53
    std::string text = std::fabs(rounded) < kExactInteger ? std::to_string(static_cast<std::int64_t>(std::fabs(rounded)))
                                                          : fmt::format("{:.0f}", std::fabs(rounded));
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return rounded < 0 ? "-" + text : text;
}

DateTime SystemClock::Now() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime::FromTicks(ticks + DateTime::kUnixEpochTicks);
}

// Clamping before the cast keeps it defined for huge values. The limit spans the whole calendar,
// and Advance then clamps the moment itself.
void FakeClock::AdvanceSeconds(double seconds) {
    double ticks = std::nearbyint(seconds * kTicksPerSecond);
    constexpr double kLimit = static_cast<double>(DateTime::kMaxTicks);
    Advance(TimeSpan(static_cast<std::int64_t>(std::clamp(std::isnan(ticks) ? 0.0 : ticks, -kLimit, kLimit))));
}

}  // namespace engine
