// The two side-world factors read their currency on every call.
#include <gtest/gtest.h>

#include "core/player_data.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

struct BoostCase {
    double currency;
    double expected;
    // A tolerance of 0 demands an exact match and is kept for results that are whole numbers.
    double tolerance;
};

// The expected factors fit 10 + log2(1 + sqrt(darkSanity)): 1 gives 10 + 1 = 11, and 1e12 gives 10
// + 19.93.
TEST(UnderworldBoosts, DarkWorldFactorOnSanityPerSecond) {
    PlayerData data;
    UnderworldManager underworld;
    underworld.data = &data;
    for (const BoostCase& c : {BoostCase{0, 10, 0}, BoostCase{1, 11, 0}, BoostCase{1e12, 29.93, 0.005},
                               BoostCase{0.01, std::log2(1.1) + 10, 1e-12}}) {
        data.darkSanity = c.currency;
        EXPECT_NEAR(underworld.limboToDarkBoost().ToDouble(), c.expected, c.tolerance) << c.currency;
    }
}

// These fit 1 + log1000(1 + sqrt(fear)): 1e18 has the root 1e9, so 1 + 3 = 4.
TEST(UnderworldBoosts, MonsterWorldFactorOnBossDamage) {
    PlayerData data;
    UnderworldManager underworld;
    underworld.data = &data;
    for (const BoostCase& c : {BoostCase{0, 1, 0}, BoostCase{0.01, 1.0138, 0.00005}, BoostCase{1e6, 2.0001, 0.00005},
                               BoostCase{1e18, 4.0000, 0.00005}}) {
        data.fear = c.currency;
        EXPECT_NEAR(underworld.limboToMonsterBoost().ToDouble(), c.expected, c.tolerance) << c.currency;
    }
}

}  // namespace
