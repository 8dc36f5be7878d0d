// The multi-buys: five, ten, a hundred or as many levels as affordable in one press, and the
// counts the screen shows beside them.
#include <gtest/gtest.h>

#include "bosses/boss_roster.hpp"
#include "tests/progression/shop_fixture.hpp"

namespace {

using MultiBuyTest = ShopFixture;
using Shop = UpgradeManager;

const std::vector<std::string> kBuy{"buy"}, kNegative{"negative"}, kTwice{"negative", "negative"}, kSilent{};

TEST_F(MultiBuyTest, MaxBuysWhatTheSanityAffords) {
    shop().buyMode = Shop::kBuyMax;
    // The first two levels cost 10 + 10.7 = 20.7 and leave 9.3; a third at 11.449 would need
    // 32.149 in all.
    Give(30, 30);
    EXPECT_EQ(shop().BuyClickUpgradeMaxCount(0), HugeNumber(2));
    EXPECT_EQ(Sounds([&] { shop().BuyClickUpgradeMax(0); }), kBuy);
    EXPECT_EQ(data().clickUpgrade1Level, 2);
    EXPECT_NEAR(data().coins.ToDouble(), 9.3, 1e-9);
    EXPECT_EQ(data().coinsClickValue, HugeNumber(3));

    // The prices double from 1000, so 1000 + 2000 fits into 5000 and leaves 2000, which is short
    // of the 4000 for a third level. The lifetime figure is above the upgrade's gate of 1e9.
    Give(5000, 1e10);
    EXPECT_EQ(shop().BuyCritChangeMaxCount(), HugeNumber(2));
    shop().BuyCritChangeMax();
    EXPECT_EQ(data().criticalChanceLevel, 2);
    EXPECT_EQ(data().coins, HugeNumber(2000));
}

TEST_F(MultiBuyTest, MaxWithNothingAffordableIsSilentAndSavesNothing) {
    shop().buyMode = Shop::kBuyMax;
    Give(5, 5);
    // Starts as true so that the check below passes only if Saves really returned false.
    bool saved = true;
    // A count of zero in Max mode ends the press quietly, whereas a one-level press without the
    // coins plays "negative" and saves.
    EXPECT_EQ(Sounds([&] { saved = Saves([&] { shop().BuyClickUpgradeMax(0); }); }), kSilent);
    EXPECT_FALSE(saved);
    EXPECT_EQ(data().clickUpgrade1Level, 0);
    EXPECT_EQ(data().coins, HugeNumber(5));
}

TEST_F(MultiBuyTest, FixedModesBuyTheirCountAndPayTheWholeSeries) {
    struct Case {
        int mode;
        int levels;
    };
    for (const Case& c : {Case{Shop::kBuy5, 5}, Case{Shop::kBuy10, 10}, Case{Shop::kBuy100, 100}}) {
        Frames(1);
        // Back to level 0, so that each mode pays a series that begins at the base price.
        data().productionUpgrade1Level = 0;
        data().theThiefIsBought = true;  // the discount is for single levels only
        // Given after the frame, with no other frame before the balance is read, so production
        // income cannot blur the amount paid.
        Give(1e9, 1e9);
        shop().buyMode = c.mode;
        shop().BuyProductionUpgradeMax(0);
        EXPECT_EQ(data().productionUpgrade1Level, c.levels);
        const double paid = 1e9 - data().coins.ToDouble();
        // The closed sum of a series growing by 1.09: five levels cost 25 * (1.09^5 - 1) / 0.09,
        // about 149.62. With the discount it would be 15 % less.
        EXPECT_NEAR(paid, 25 * (std::pow(1.09, c.levels) - 1) / 0.09, 1e-9 * paid) << c.levels;
    }
}

TEST_F(MultiBuyTest, LockedTiersGiveTheirHint) {
    shop().buyMode = Shop::kBuy5;
    // The third tier needs 100 levels of the second, so 40 leaves the 60 in the hint.
    data().productionUpgrade2Level = 40;
    Give(1, 1e9);
    bool saved = false;
    // A locked tier answers as in the one-level buy, with two sounds and a save, although nothing
    // is bought.
    EXPECT_EQ(Sounds([&] { saved = Saves([&] { shop().BuyProductionUpgradeMax(2); }); }), kTwice);
    EXPECT_TRUE(saved);
    EXPECT_EQ(hintText(Shop::kHintProduction), "60 left to climb on the tier before...");
    // The multi-buy's production gate is 100 lifetime sanity, where one level needs 9.
    data().productionUpgrade2Level = 0;  // nothing produced while the press waits for its frame
    Frames(1);
    Give(1e6, 50);
    EXPECT_EQ(Sounds([&] { shop().BuyProductionUpgradeMax(0); }), kNegative);
    EXPECT_EQ(data().productionUpgrade1Level, 0);
    EXPECT_EQ(hintText(Shop::kHintProduction), "50 more sanity gathered in all before I dare...");
    // The same 50 lifetime sanity that was too little for the multi-buy is enough here.
    shop().BuyProductionUpgrade(0);
    EXPECT_EQ(data().productionUpgrade1Level, 1);
}

TEST_F(MultiBuyTest, EveryFamilyMultiBuyAppliesItsEffectForEachLevel) {
    shop().buyMode = Shop::kBuy10;
    Give(1e40, 1e40);
    // Refused on purpose while the first potion is at level 0; the same call succeeds once that
    // level is 100.
    shop().BuyBloodPotionMax(1);
    shop().ClickBoostMax(0);
    shop().BuyClickCountUpgradeMax(0);
    shop().BuyMonsterPenetrationMax(0);
    EXPECT_EQ(data().bloodPotion2Level, 0) << "tier 1 needs tier 0 at 100";
    data().bloodPotion1Level = 100;
    shop().BuyBloodPotionMax(1);
    EXPECT_EQ(data().bloodPotion2Level, 10);
    // Ten levels of the second potion at 0.5 each.
    EXPECT_NEAR(data().bloodBoost.ToDouble(), 5, 1e-12);
    EXPECT_NEAR(data().clickBoost.ToDouble(), 10 * static_cast<double>(0.01f), 1e-12);
    EXPECT_EQ(data().clickCount1Level, 10);
    EXPECT_EQ(data().monsterPenetration1Level, 10);
}

// The chance upgrades stop at their cap of 1000 in every mode: a press a few levels short buys
// only those levels and pays only for them.
TEST_F(MultiBuyTest, ChanceUpgradesNeverPassTheirCap) {
    struct Case {
        int mode;
        int from;
        int countShown;
        int levelAfter;
    };
    const Case cases[] = {{Shop::kBuy100, 999, 1, 1000}, {Shop::kBuy10, 995, 5, 1000}, {Shop::kBuy10, 1000, 0, 1000},
                          {Shop::kBuyMax, 1000, 0, 1000}, {Shop::kBuyMax, 998, 2, 1000}, {Shop::kBuy5, 10, 5, 15}};
    for (const Case& c : cases) {
        for (bool critical : {true, false}) {
            // A reference into the record, so the check after the press reads the new level
            // through it.
            int& level = critical ? data().criticalChanceLevel : data().boostChanceLevel;
            shop().buyMode = c.mode;
            level = c.from;
            // The prices double, so n levels from level L cost base * 2^L * (2^n - 1). The
            // critical upgrade from 10 to 15 costs 1000 * 1024 * 31 = 31744000.
            const HugeNumber price = HugeNumber(critical ? 1000 : 1e6) * HugeNumber::Pow(HugeNumber(2), c.from) *
                                     (HugeNumber::Pow(HugeNumber(2), c.levelAfter - c.from) - HugeNumber(1));
            // Half as much again as the levels up to the cap cost, or plenty when there are none.
            const HugeNumber balance = c.countShown ? price * HugeNumber(1.5) : HugeNumber::Pow10(400);
            data().coins = balance;
            data().coinsCollected = HugeNumber::Pow10(400);
            EXPECT_EQ(critical ? shop().BuyCritChangeMaxCount() : shop().BuyBoostChanceMaxCount(),
                      HugeNumber(c.countShown));
            const auto sounds = Sounds([&] { critical ? shop().BuyCritChangeMax() : shop().BuyBoostChangeMax(); });
            // At the cap the press is silent and free even with a huge balance.
            EXPECT_EQ(sounds, c.countShown ? kBuy : kSilent);
            EXPECT_EQ(level, c.levelAfter) << c.mode << " " << c.from;
            if (c.countShown) {
                // The balance was 1.5 times the price, so half a price must remain. The ratio
                // keeps the tolerance meaningful at such sizes.
                EXPECT_NEAR((data().coins / price).ToDouble(), 0.5, 1e-9);
            } else {
                EXPECT_EQ(data().coins, balance);
            }
        }
    }
}

TEST_F(MultiBuyTest, ChanceMultiBuysKeepTheirGate) {
    shop().buyMode = Shop::kBuy5;
    // The gate is 1e9 gathered in all, so 5e8 leaves the 500.00M in the hint, and reaching 1e9
    // exactly opens it.
    Give(1e30, 5e8);
    EXPECT_EQ(Sounds([&] { shop().BuyCritChangeMax(); }), kNegative);
    EXPECT_EQ(data().criticalChanceLevel, 0);
    EXPECT_EQ(hintText(Shop::kHintCritical), "500.00M more sanity gathered in all before I dare...");
    data().coinsCollected = HugeNumber(1e9);
    shop().BuyCritChangeMax();
    EXPECT_EQ(data().criticalChanceLevel, 5);
    EXPECT_FALSE(hintShown(Shop::kHintCritical));
}

// Longfingers' time boost in several levels keeps the one-level buy's cap, boss and gate, and
// every mode lengthens the fight and saves.
TEST_F(MultiBuyTest, LongfingersTimeInSeveralLevels) {
    struct Case {
        int mode;
        int from;
        double collected;
        bool alive;
        int levelAfter;
    };
    // The cap is 5 levels: ten from level 3 buy only two, and five from level 5 buy none. The last
    // two cases stop at a dead boss and at too little lifetime sanity.
    const Case cases[] = {{Shop::kBuy5, 0, 1e8, true, 5},   {Shop::kBuy10, 3, 1e8, true, 5},
                          {Shop::kBuyMax, 0, 1e8, true, 5}, {Shop::kBuy5, 5, 1e8, true, 5},
                          {Shop::kBuy5, 0, 1e8, false, 0},  {Shop::kBuy5, 0, 1e6, true, 0}};
    for (const Case& c : cases) {
        shop().buyMode = c.mode;
        data().lfTimeBoostLevel = c.from;
        data().longFingerisAlive = c.alive;
        Give(1e20, c.collected);
        const float before = data().lfTimeLeft;
        const bool saved = Saves([&] { shop().BuyTimeBoostMax(Boss::Longfingers); });
        EXPECT_EQ(data().lfTimeBoostLevel, c.levelAfter) << c.mode << " " << c.from;
        // Each level bought adds 4 seconds, so going from 3 to 5 adds 8 and a refused press adds
        // nothing.
        EXPECT_EQ(data().lfTimeLeft, before + 4.0f * static_cast<float>(c.levelAfter - c.from));
        EXPECT_EQ(saved, c.levelAfter != c.from);
    }
}

TEST_F(MultiBuyTest, CountsFollowTheModeWhateverTheSanity) {
    shop().buyMode = Shop::kBuy10;
    // In a fixed mode the count is the mode's own number, even with no sanity and with the higher
    // tiers still locked.
    Give(0, 0);
    for (int i = 0; i < Shop::kTiers; ++i) {
        for (HugeNumber n : {shop().BuyClickUpgradeMaxCount(i), shop().BuyProductionUpgradeMaxCount(i),
                             shop().BuyClickCountUpgradeMaxCount(i), shop().BuyMonsterPenetrationMaxCount(i),
                             shop().BuyBloodPotionMaxCount(i), shop().BuyClickBoostMaxCount(i)})
            EXPECT_EQ(n, HugeNumber(10));
    }
    EXPECT_EQ(shop().BuyCritChangeMaxCount(), HugeNumber(10));
    // A mode outside the known ones counts as zero levels.
    shop().buyMode = 9;
    EXPECT_EQ(shop().BuyClickUpgradeMaxCount(0), HugeNumber(0));
    // The arguments are balance, growth, base price and current level: 10 + 20 + 40 is exactly 70,
    // so three levels fit.
    EXPECT_EQ(Shop::CalculateBuyCount(HugeNumber(70), HugeNumber(2), HugeNumber(10), HugeNumber(0)), HugeNumber(3));
    // At level 1e12 the next price is 10 * 2^1e12, far beyond 1e300, and the count must come out
    // as 0.
    EXPECT_EQ(Shop::CalculateBuyCount(HugeNumber(1e300), HugeNumber(2), HugeNumber(10), HugeNumber(1e12)), HugeNumber(0));
}

}  // namespace
