/*
 * Checks the constant boss and chapter tables: which record each boss's alive flag belongs to,
 * that goals rise strictly, and the values that the gate and stage functions derive from a
 * chapter.
 */
#include "progression/boss_chain.hpp"

#include <gtest/gtest.h>

TEST(BossChain, TwelveDreadlingsThenTenArenaBossesWithRisingGoals) {
    for (int i = 0; i < kChainLength; ++i) {
        const ChainBoss& b = kBossChain[static_cast<size_t>(i)];
        EXPECT_EQ(b.dreadlingAlive != nullptr, i < 12) << b.name;
        EXPECT_EQ(b.arenaAlive != nullptr, i >= 12) << b.name;
        if (i > 0) {
            EXPECT_GT(b.goal, kBossChain[static_cast<size_t>(i - 1)].goal) << b.name;
        }
    }
    // The goal of each of the first twelve bosses is ten times the base of the chapter before it.
    for (int c = 0; c < kChapterCount; ++c)
        EXPECT_DOUBLE_EQ(kBossChain[static_cast<size_t>(c)].goal, 10 * kChapters[static_cast<size_t>(c)].base);
}

TEST(BossChain, ChapterThresholdsKeepTheirPrecision) {
    struct Case {
        int chapter;  // 1 to 12
        HugeNumber gate, threeTimes, stageOneUpper;
    };
    // Expected values keep float rounding where it occurs: three times 1e10 gives 30000001024, the
    // float nearest 3e10, and the gate of chapter 4 is 1e12 as a float, 999999995904. The gate of
    // chapter 10, 1e47, is beyond a float's range of about 3.4e38, so that row is plain HugeNumber
    // arithmetic.
    const Case cases[] = {
        {1, HugeNumber(1e6), HugeNumber(3e6), HugeNumber(2e6)},
        {2, HugeNumber(1e8), HugeNumber(3e8), HugeNumber(2e8)},
        {3, HugeNumber(1e10), HugeNumber(30000001024.0), HugeNumber(2e10)},
        {4, HugeNumber(999999995904.0), HugeNumber(static_cast<double>(3e12f)), HugeNumber(static_cast<double>(2e12f))},
        {8, HugeNumber(static_cast<double>(1e27f)), HugeNumber(static_cast<double>(3e27f)),
         HugeNumber(static_cast<double>(2e27f))},
        {9, HugeNumber(static_cast<double>(1e38f)), HugeNumber(3.0) * HugeNumber(1e38),
         HugeNumber(static_cast<double>(2e38f))},
        {10, HugeNumber(1e47), HugeNumber(3.0) * HugeNumber(1e47), HugeNumber(2.0) * HugeNumber(1e47)},
    };
    for (const Case& c : cases) {
        const Chapter& ch = kChapters[static_cast<size_t>(c.chapter - 1)];
        EXPECT_EQ(ChapterGate(ch), c.gate) << c.chapter;
        EXPECT_EQ(StageThreshold(ch, 3), c.threeTimes) << c.chapter;
        EXPECT_EQ(StageUpperBound(ch, 1), c.stageOneUpper) << c.chapter;
    }
    // The float nearest 1e38 is about 3.2e30 below it, so a tolerance of 1e30 tells the two apart.
    EXPECT_NEAR(ChapterGate(kChapters[8]).ToDouble(), 9.99999968e37, 1e30);
    EXPECT_EQ(StageUpperBound(kChapters[8], 2), HugeNumber(3.0) * HugeNumber(1e38));
}
