/*
 * Converts a clock moment to the one double the save keeps and back, both through a 64-bit word of
 * kind bits and ticks; unpacking range-checks the value before converting it.
 */
#include "core/offline_time.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;               // 1970-01-01 from 0001-01-01
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// system_clock counts nanoseconds in 64 bits: moments beyond about +-292 years of 1970 do not fit.
constexpr int64_t kReachTicks = std::numeric_limits<int64_t>::max() / 100;

}  // namespace

double PackLocalTime(std::chrono::system_clock::time_point moment) {
    int64_t ticks = kUnixEpochTicks + std::chrono::duration_cast<Ticks>(moment.time_since_epoch()).count();
    if (ticks < 0) ticks += int64_t{1} << 62;
    // Doubles from 2^63 up lie 2048 ticks apart, so rounding shifts the moment by up to 1024
    // ticks, about 0.1 ms.
    return static_cast<double>(kLocalKind | static_cast<uint64_t>(ticks));
}

std::optional<std::chrono::system_clock::time_point> UnpackLocalTime(double packed) {
    // Written negated so that NaN is rejected too; from 2^64 up the cast below would be undefined.
    if (!(packed >= 0) || packed >= 0x1p64) return std::nullopt;
    const uint64_t bits = static_cast<uint64_t>(packed);
    if (bits >> 62 != 2) return std::nullopt;
    const int64_t sinceEpoch = static_cast<int64_t>(bits & kTicksMask) - kUnixEpochTicks;
    if (sinceEpoch > kReachTicks || sinceEpoch < -kReachTicks) return std::nullopt;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(sinceEpoch)));
}
