/*
 * Checks that a moment packed into one double can be unpacked again, and that numbers holding no
 * such moment are refused.
 */
#include "core/offline_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(OfflineTime, PacksTheMomentAsALocalDateTime) {
    // 2026-01-01 00:00:00 UTC is 639,028,224,000,000,000 ticks from 0001-01-01.
    const auto newYear = std::chrono::system_clock::time_point(std::chrono::seconds(1'767'225'600));
    const double packed = PackLocalTime(newYear);
    EXPECT_EQ(packed, static_cast<double>((uint64_t{1} << 63) + 639'028'224'000'000'000ull));
    const auto back = UnpackLocalTime(packed);
    ASSERT_TRUE(back);
    // Doubles this large lie 2048 ticks apart; this moment's tick count is a multiple of 2048, so
    // packing rounds nothing away.
    EXPECT_LT(std::chrono::abs(*back - newYear), std::chrono::microseconds(1));
    for (double bad : {0.0, -1.0, std::nan(""), 1e30, static_cast<double>(uint64_t{1} << 62)})
        EXPECT_FALSE(UnpackLocalTime(bad)) << bad;
}
