/*
 * Checks the bounds of the random ranges and that a seed fixes the whole sequence, including the
 * generators derived from it. Fixed seeds make every run draw the same numbers.
 */
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        int v = random.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        // The distance between these bounds is 2^32 - 1, which overflows a signed int, so the
        // range has to be computed in a wider or unsigned type.
        int wide = random.Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(wide, 2147483647);
        float f = random.Range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first bound and doesn't fail.
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ValueOneReachesBothEnds) {
    // Each end has a chance of 1 in 2^24 + 1; a cheap check of the mapping instead of a long run.
    Random random(7);
    // Both start at the opposite end, so the first draw replaces them.
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = random.Value01();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
}

TEST(Random, AFixedSeedRepeatsEverythingFreshGeneratorsIncluded) {
    // The generator is taken by value, so drawing doesn't advance the caller's copy.
    auto draw = [](Random random) {
        std::vector<int> values;
        for (int i = 0; i < 5; ++i) {
            values.push_back(random.Range(1, 1000));
            values.push_back(random.Fresh().Range(1, 1000));
        }
        return values;
    };
    EXPECT_EQ(draw(Random(42)), draw(Random(42)));
    EXPECT_NE(draw(Random(42)), draw(Random(43)));
    Random random(42);
    EXPECT_NE(random.Fresh().Range(0, 1 << 30), random.Fresh().Range(0, 1 << 30));
}
