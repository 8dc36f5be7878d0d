/*
 * Sets item counts and claimed trophies straight in the game's record, then asks the shop for the
 * damage of a tap and of a second. No frame runs in between, because the shop works both out from
 * the record at each call. Flat items add to the base first, trophies multiply that sum, and
 * percent items act last. Changes pile up within a test, so each expected value builds on the
 * lines before it.
 */
#include "arena/boss_trophies.hpp"
#include "tests/arena/arena_fixture.hpp"

namespace {

class ArenaDamage : public ArenaFixture {
protected:
    void Claim(std::initializer_list<int> trophies) {
        for (int i : trophies) gameData().*arena::Trophies()[static_cast<size_t>(i)].claimed = true;
    }
    double Tap() { return shop().DamageManager().ToDouble(); }
    double PerSecond() { return shop().DamagePerSecond().ToDouble(); }
};

TEST_F(ArenaDamage, AFreshRecordTapsForFiftyAndWearsOneASecond) {
    EXPECT_EQ(Tap(), 50);
    EXPECT_EQ(PerSecond(), 1);
}

TEST_F(ArenaDamage, TrophiesMultiplyTapsAndSecondsByTheirOwnFactors) {
    Claim({0});
    EXPECT_EQ(Tap(), 100);
    EXPECT_DOUBLE_EQ(PerSecond(), 0.2);
    Claim({1, 2});
    // Trophy 0 doubled the tap to 100, and trophies 1 and 2 multiply it by 24 together. The same
    // two take 0.2 a second down to 0.048.
    EXPECT_DOUBLE_EQ(Tap(), 2400);
    EXPECT_NEAR(PerSecond(), 0.048, 1e-15) << "the first three lower the damage per second";
    Claim({3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_NEAR(Tap() / 50, 518400000000000000.0, 1e6);
    EXPECT_NEAR(PerSecond(), 518400, 1e-6);
}

TEST_F(ArenaDamage, FlatItemsAddBeforeTheTrophiesAndPercentItemsActAfter) {
    gameData().woodSword = 2;  // + 2 × 10
    gameData().scythe = 1;     // + 2000 a second
    gameData().crow = 1;       // + 10000 a second
    EXPECT_DOUBLE_EQ(Tap(), 70);
    EXPECT_DOUBLE_EQ(PerSecond(), 12001);
    gameData().woodSword = 0;

    gameData().staff = 1;
    // The swords are gone again, so the staff's tenth acts on the bare 50. With trophy 0 the order
    // shows: 50 × 2 × 1.1 is 110, and the axe doubles that.
    EXPECT_DOUBLE_EQ(Tap(), 55);
    Claim({0});
    EXPECT_DOUBLE_EQ(Tap(), 110);
    gameData().axe = 1;  // + 100 % of the damage so far
    EXPECT_DOUBLE_EQ(Tap(), 220);
}

TEST_F(ArenaDamage, TheNecklaceGrowsOnlyWithTheRunsBlocksOfFiveKills) {
    gameData().banishedNecklace = 1;
    EXPECT_EQ(Tap(), 50) << "no block of five yet";
    Get<ArenaManager>().damageIncreaseCount = 2;
    EXPECT_DOUBLE_EQ(Tap(), 55);
    EXPECT_DOUBLE_EQ(shop().TotalDamageValue().ToDouble(), 50) << "the run's growth is the tap's alone";
    gameData().banishedNecklace = 0;
    EXPECT_EQ(Tap(), 50);
}

TEST_F(ArenaDamage, TheDevelopersEndlessDamageSwallowsEverythingBelowIt) {
    data().infiniteDamage = true;
    gameData().flamingSword = 3;
    EXPECT_EQ(shop().DamageManager(), HugeNumber(1e200));
}

}  // namespace
