/*
 * Checks that the ratio of two huge numbers comes out as a float held between 0 and 1, with a zero
 * need counting as full.
 */
#include "progression/fill_ratio.hpp"

#include <gtest/gtest.h>

TEST(FillRatio, StaysBetweenEmptyAndFullBeyondAFloatsRange) {
    struct Case {
        HugeNumber have, need;
        float fill;
    };
    for (const Case& c : {Case{0.0, 30.0, 0}, Case{15.0, 30.0, 0.5f}, Case{60.0, 30.0, 1}, Case{1e300, 1e299, 1},
                          Case{1e299, 1e300, 0.1f}, Case{HugeNumber(5.0) * HugeNumber(1e300), 1e300, 1},
                          Case{5.0, 0.0, 1}})
        EXPECT_FLOAT_EQ(FillRatio(c.have, c.need), c.fill) << c.have.ToString() << " / " << c.need.ToString();
}
