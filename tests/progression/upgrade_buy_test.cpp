// The shop's tables, prices and one-level buys: gates, hints, effects, caps and the payouts of
// the click-count family.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "bosses/boss_roster.hpp"
#include "tests/progression/shop_fixture.hpp"

namespace {

using UpgradeBuyTest = ShopFixture;
using Shop = UpgradeManager;

// A test name from a case's description.
template <class Info>
std::string CaseName(const Info& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so "exact
    // price" becomes "exact_price". The cast matters because isalnum is undefined for negative
    // char values.
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// In the one-level family table a press short of coins plays one "negative" and a press stopped by
// its gate plays two, so the sound list also tells which check refused it.
const std::vector<std::string> kBuy{"buy"}, kNegative{"negative"}, kTwice{"negative", "negative"}, kSilent{};

TEST_F(UpgradeBuyTest, AFreshRecordPricesEveryTierAtItsBasePrice) {
    // Row f is compared with families[f] and column i with its tier i, so the rows must stay in
    // the order of the Family values.
    const double bases[Shop::kFamilies][Shop::kTiers] = {
        {10, 100, 1e4, 1e5, 1e7},   {25, 250, 5e4, 5e5, 2.5e8}, {2000, 2e5, 2e6, 2e8, 2e10},
        {1e4, 1e6, 1e8, 1e11, 3e14}, {1e5, 1e7, 1e9, 1e12, 1e16}, {1e4, 1e6, 1e8, 1e12, 1e15}};
    Frames(1);
    for (int f = 0; f < Shop::kFamilies; ++f)
        for (int i = 0; i < Shop::kTiers; ++i)
            EXPECT_EQ(shop().families[f].Cost[i], HugeNumber(bases[f][i])) << f << " " << i;
    EXPECT_EQ(data().monsterPenetration, HugeNumber(0));
    EXPECT_EQ(shop().critCost(), HugeNumber(1000));
    EXPECT_EQ(shop().boostCost(), HugeNumber(1e6));
    EXPECT_EQ(shop().TimeBoostCost(Boss::Witch), 1e9);
}

// The levels are written straight into the record without a purchase; the frame that follows
// brings the prices and the penetration sum up to date.
TEST_F(UpgradeBuyTest, PricesFollowTheLevelsEveryFrame) {
    data().clickUpgrade1Level = 2;
    data().bloodPotion4Level = 3;
    data().criticalChanceLevel = 10;
    data().lfTimeBoostLevel = 4;
    data().monsterPenetration1Level = 3;
    data().monsterPenetration5Level = 2;
    Frames(1);
    EXPECT_NEAR(shop().families[Shop::kClick].Cost[0].ToDouble(), 10 * 1.07 * 1.07, 1e-9);
    EXPECT_NEAR(shop().families[Shop::kBloodPotion].Cost[3].ToDouble(), 1e12 * std::pow(1.35, 3), 1e3);
    // The sum weighs levels by tier: three levels of the first at 1 each and two of the fifth at
    // 500 each make 1003.
    EXPECT_EQ(data().monsterPenetration, HugeNumber(1003));
    // The critical price doubles with each level, so ten levels take 1000 to 1000 * 2^10 =
    // 1024000.
    EXPECT_EQ(shop().critCost(), HugeNumber(1024000));
    EXPECT_EQ(shop().TimeBoostCost(Boss::Longfingers), 1.6e6);
    // With "the thief" each production level costs 85 % of its plain price.
    data().theThiefIsBought = true;
    Frames(1);
    // 25 * 0.85 = 21.25, and for the last tier 2.5e8 * 0.85 = 2.125e8.
    EXPECT_NEAR(shop().families[Shop::kProduction].Cost[0].ToDouble(), 21.25, 1e-9);
    EXPECT_NEAR(shop().families[Shop::kProduction].Cost[4].ToDouble(), 2.125e8, 1e-3);
}

TEST_F(UpgradeBuyTest, TheBuyModeButtonCyclesFiveTenHundredMax) {
    EXPECT_EQ(shop().buyMode, Shop::kBuy5);
    EXPECT_EQ(shop().buyModeText->text, "5");
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        shop().ChangeBuyMode();
        labels.push_back(shop().buyModeText->text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "100", "Max", "5"}));
    // A mode outside the cycle is left as it is, and the label keeps the "5" from the last valid
    // press.
    shop().buyMode = 7;
    shop().ChangeBuyMode();
    EXPECT_EQ(shop().buyMode, 7);
    EXPECT_EQ(shop().buyModeText->text, "5");
}

// One press of a family button, with the balance and lifetime sanity before it and what must be
// heard, bought and hinted after it.
struct TierCase {
    const char* what;
    Shop::Family family;
    int tier;
    double coins, collected;
    int previousLevel;  // level of the tier before (tiers 1 to 4)
    std::vector<std::string> sounds;
    int levelAfter;
    const char* hint;  // "" when no hint shows
};

class TierBuyTable : public ShopFixture, public ::testing::WithParamInterface<TierCase> {};

TEST_P(TierBuyTable, OneLevelPerPress) {
    const TierCase& t = GetParam();
    Frames(1);
    Give(t.coins, t.collected);
    // These pointers are the click family's levels, so a case with a tier above 0 has to be a
    // click case; the production cases stay at tier 0. The index is tier - 1 because it sets the
    // level that the gate looks at.
    if (t.tier > 0) data().*(std::array{&PlayerData::clickUpgrade1Level, &PlayerData::clickUpgrade2Level,
                                        &PlayerData::clickUpgrade3Level, &PlayerData::clickUpgrade4Level})[t.tier - 1] =
                         t.previousLevel;
    // The cast relies on Hint and Family giving the same number to the families used here.
    Shop::Hint hint = static_cast<Shop::Hint>(t.family);
    bool saved = false;
    // Saves runs inside Sounds, so a single press is checked for both. Sounds clears the log
    // before the press, and Saves runs the frame at whose end the save is made.
    EXPECT_EQ(Sounds([&] {
                  saved = Saves([&] {
                      switch (t.family) {
                          case Shop::kClick: shop().BuyClickUpgrade(t.tier); break;
                          case Shop::kProduction: shop().BuyProductionUpgrade(t.tier); break;
                          default: break;
                      }
                  });
              }),
              t.sounds);
    // This holds for refused presses too, unlike the single upgrades, where a refusal saves
    // nothing.
    EXPECT_TRUE(saved) << "every family press saves";
    EXPECT_EQ(shop().families[t.family].Levels[t.tier], t.levelAfter);
    EXPECT_EQ(hintShown(hint), *t.hint != 0);
    if (*t.hint) {
        EXPECT_EQ(hintText(hint), t.hint);
    }
}

// Each limit is tried on both sides. 9.99 falls short of the price of 10, 99 levels leave 1 of the
// 100 that open the next tier, and 5 lifetime sanity leaves 4 of the 9 that open production.
INSTANTIATE_TEST_SUITE_P(
    Cases, TierBuyTable,
    ::testing::Values(
        TierCase{"exact price", Shop::kClick, 0, 10, 10, 0, kBuy, 1, ""},
        TierCase{"one short", Shop::kClick, 0, 9.99, 1e9, 0, kNegative, 0, ""},
        TierCase{"tier 2 with tier 1 at 99", Shop::kClick, 2, 1e9, 1e9, 99, kTwice, 0,
                 "1 left to climb on the tier before..."},
        TierCase{"tier 2 with tier 1 at 100", Shop::kClick, 2, 1e9, 1e9, 100, kBuy, 1, ""},
        TierCase{"production below its gate", Shop::kProduction, 0, 1e9, 5, 0, kTwice, 0,
                 "4 more sanity gathered in all before I dare..."},
        TierCase{"production at its gate", Shop::kProduction, 0, 25, 9, 0, kBuy, 1, ""}),
    CaseName<::testing::TestParamInfo<TierCase>>);

TEST_F(UpgradeBuyTest, EachFamilyAppliesItsEffectOnce) {
    struct Case {
        Shop::Family family;
        int tier;
        HugeNumber PlayerData::*sum;
        double added;
    };
    // The fractions start as float and are widened to double because the sums are compared
    // exactly: 0.1f widened is not the double 0.1.
    const Case cases[] = {{Shop::kClick, 3, &PlayerData::coinsClickValue, 100},
                          {Shop::kBloodPotion, 0, &PlayerData::bloodBoost, static_cast<double>(0.1f)},
                          {Shop::kClickBoost, 3, &PlayerData::clickBoost, static_cast<double>(0.4f)}};
    for (const Case& c : cases) {
        Frames(1);
        Give(1e30, 1e30);
        // Tier index 3 opens only with 100 levels of the tier before, which is number 3 in the
        // field names.
        for (int PlayerData::*level : {&PlayerData::clickUpgrade3Level, &PlayerData::clickBoost3Level})
            data().*level = 100;
        const HugeNumber before = data().*c.sum;
        if (c.family == Shop::kClick) shop().BuyClickUpgrade(c.tier);
        if (c.family == Shop::kBloodPotion) shop().BloodPotionUpgrade(c.tier);
        if (c.family == Shop::kClickBoost) shop().ClickBoostUpgrade(c.tier);
        EXPECT_EQ(data().*c.sum, before + HugeNumber(c.added)) << c.family;
    }
    // Production, click count and penetration change the level only.
    Give(1e30, 1e30);
    shop().BuyProductionUpgrade(0);
    shop().BuyDoubleClickUpgrade(0);
    shop().BuyMonsterPenetration(0);
    EXPECT_EQ(data().productionUpgrade1Level, 1);
    EXPECT_EQ(data().clickCount1Level, 1);
    EXPECT_EQ(data().monsterPenetration1Level, 1);
    // The press raised only the level; the frame turns it into the penetration sum.
    Frames(1);
    EXPECT_EQ(data().monsterPenetration, HugeNumber(1));
}

// A second press in the same frame pays for the level it buys, not the price the frame began with.
TEST_F(UpgradeBuyTest, TwoPressesInOneFramePayTwoDifferentPrices) {
    // The first press costs 10 and the second 10 * 1.07 = 10.7, which leaves 79.3. No frame runs
    // between them, so the press itself has to renew the price, and the third level already stands
    // at 11.449.
    Frames(1);
    Give(100, 100);
    shop().BuyClickUpgrade(0);
    shop().BuyClickUpgrade(0);
    EXPECT_EQ(data().clickUpgrade1Level, 2);
    EXPECT_NEAR(data().coins.ToDouble(), 100 - 10 - 10.7, 1e-9);
    EXPECT_NEAR(shop().families[Shop::kClick].Cost[0].ToDouble(), 10 * 1.07 * 1.07, 1e-9);
}

// A press never writes back levels that changed since the frame began (a prestige reset, say).
TEST_F(UpgradeBuyTest, APressKeepsLevelsChangedEarlierInTheFrame) {
    // The frame lets the shop see level 40 before the record drops to 0. A press that copied the
    // shop's levels back into the record would bring the 40 back.
    data().productionUpgrade2Level = 40;
    Frames(1);
    data().productionUpgrade2Level = 0;
    Give(100, 100);
    shop().BuyClickUpgrade(0);
    EXPECT_EQ(data().productionUpgrade2Level, 0);
}

// One press of an upgrade that has no tiers, with the record before it and the sounds, save, level
// and balance expected after it.
struct SingleCase {
    const char* what;
    void (*buy)(Shop&);
    int PlayerData::*level;
    // May be null when the new record already fits the case.
    void (*setup)(PlayerData&);
    double coins, collected;
    std::vector<std::string> sounds;
    bool saves;
    int levelAfter;
    double coinsAfter;
};

// Lambdas without captures convert to plain function pointers, so the rows below can share these
// two.
constexpr void (*kCrit)(Shop&) = [](Shop& s) { s.BuyCrit(); };
constexpr void (*kLongfingersTime)(Shop&) = [](Shop& s) { s.BuyTimeBoost(Boss::Longfingers); };

class SingleBuyTable : public ShopFixture, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleBuyTable, OneLevelPerPress) {
    const SingleCase& t = GetParam();
    Frames(1);
    Give(t.coins, t.collected);
    // Runs after Give, so a case could also replace the balance set there.
    if (t.setup) t.setup(data());
    bool saved = false;
    EXPECT_EQ(Sounds([&] { saved = Saves([&] { t.buy(shop()); }); }), t.sounds);
    EXPECT_EQ(saved, t.saves);
    EXPECT_EQ(data().*t.level, t.levelAfter);
    // The tolerance grows with the balance, since a fixed one would mean nothing at 1e300; the
    // floor of 1 keeps it usable when the expected balance is 0.
    EXPECT_NEAR(data().coins.ToDouble(), t.coinsAfter, 1e-6 * std::max(1.0, t.coinsAfter));
}

// Here a refusal plays one sound and saves nothing, whether price, gate, cap or a dead boss stops
// it. The scarecrow's third level costs 4e7 of the 1e9 held. The witch's row has one sanity more
// than 1e12 gathered, because exactly 1e12 does not open her boost.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleBuyTable,
    ::testing::Values(
        SingleCase{"crit", kCrit, &PlayerData::criticalChanceLevel, nullptr, 1000, 1e9, kBuy, true, 1, 0},
        SingleCase{"crit one short", kCrit, &PlayerData::criticalChanceLevel, nullptr, 999, 1e9, kNegative, false, 0, 999},
        SingleCase{"crit at its cap", kCrit, &PlayerData::criticalChanceLevel, [](PlayerData& d) { d.criticalChanceLevel = 1000; }, 1e300, 1e300,
                   kNegative, false, 1000, 1e300},
        SingleCase{"boost below its gate", [](Shop& s) { s.BuyRandomBoost(); }, &PlayerData::boostChanceLevel, nullptr, 1e20, 1e15, kNegative, false, 0, 1e20},
        SingleCase{"longfingers at five", kLongfingersTime, &PlayerData::lfTimeBoostLevel, [](PlayerData& d) { d.lfTimeBoostLevel = 5; }, 1e20,
                   1e20, kNegative, false, 5, 1e20},
        SingleCase{"longfingers dead", kLongfingersTime, &PlayerData::lfTimeBoostLevel, [](PlayerData& d) { d.longFingerisAlive = false; }, 1e20,
                   1e20, kNegative, false, 0, 1e20},
        SingleCase{"scarecrow", [](Shop& s) { s.BuyTimeBoost(Boss::Scarecrow); }, &PlayerData::scTimeBoostLevel,
                   [](PlayerData& d) { d.scTimeBoostLevel = 2; }, 1e9, 1e10, kBuy,
                   true, 3, 1e9 - 4e7},
        SingleCase{"witch", [](Shop& s) { s.BuyTimeBoost(Boss::Witch); }, &PlayerData::witchTimeBoostLevel, nullptr, 1e9, 1000000000001.0, kBuy, true, 1, 0}),
    CaseName<::testing::TestParamInfo<SingleCase>>);

TEST_F(UpgradeBuyTest, SingleHintsShowTheMissingSanityAndHideOncePastTheGate) {
    // Exactly 1e12 is still 1 short for the witch, so her gate asks for more than that figure.
    Give(1e20, 1e12);
    shop().BuyTimeBoost(Boss::Witch);
    EXPECT_TRUE(hintShown(Shop::kHintBoss));
    EXPECT_EQ(hintText(Shop::kHintBoss), "1 more sanity gathered in all before I dare...");
    // A capped press changes nothing at all, not even the tab.
    data().witchTimeBoostLevel = 5;
    data().coinsCollected = HugeNumber(1e13);
    // No frame has run since the hint appeared, so only this press could have changed the tab.
    shop().BuyTimeBoost(Boss::Witch);
    EXPECT_TRUE(hintShown(Shop::kHintBoss));
    // Past the gate but short of the price: the tab goes, the press is refused.
    data().witchTimeBoostLevel = 0;
    data().coins = HugeNumber(1);
    // One coin against a price of 1e9: the refusal now comes from the price, which has no hint of
    // its own.
    EXPECT_EQ(Sounds([&] { shop().BuyTimeBoost(Boss::Witch); }), kNegative);
    EXPECT_FALSE(hintShown(Shop::kHintBoss));
}

// A hint over the open shop says what it counts, follows it while it shows and goes once the
// buy it explains opens, so no old figure stays over the buttons: the Ghost's counts the sanity
// gathered in all (its price is far less and the balance holds it), a tier's the levels before it.
TEST_F(UpgradeBuyTest, AHintFollowsWhatItCountsAndGoesOnceItsBuyOpens) {
    FriendAtRest();
    game().ChangeTabs("upgrade");
    Frames(1);
    // The gate is 2e6 gathered in all, and 2000000 - 1820835 = 179165.
    Give(1.32e6, 1820835);
    shop().BuyDoubleClickUpgrade(0);
    ASSERT_TRUE(hintShown(Shop::kHintClickCount));
    EXPECT_EQ(hintText(Shop::kHintClickCount), "179165 more sanity gathered in all before I dare...");
    data().coinsCollected = HugeNumber(1.9e6);
    // No further press is made; the frame alone rewrites the text, to 2000000 - 1900000 = 100000.
    Frames(1);
    EXPECT_EQ(hintText(Shop::kHintClickCount), "100000 more sanity gathered in all before I dare...");
    // Reaching this gate exactly is enough.
    data().coinsCollected = HugeNumber(2e6);
    Frames(1);
    EXPECT_FALSE(hintShown(Shop::kHintClickCount)) << "the Ghost can be bought";

    // The tier before needs 100 levels, so 98 leaves 2 and 99 leaves 1, and at 100 the hint goes.
    data().clickUpgrade1Level = 98;
    Frames(1);
    shop().BuyClickUpgrade(1);
    ASSERT_TRUE(hintShown(Shop::kHintClick));
    EXPECT_EQ(hintText(Shop::kHintClick), "2 left to climb on the tier before...");
    data().clickUpgrade1Level = 99;
    Frames(1);
    EXPECT_EQ(hintText(Shop::kHintClick), "1 left to climb on the tier before...");
    data().clickUpgrade1Level = 100;
    Frames(1);
    EXPECT_FALSE(hintShown(Shop::kHintClick)) << "the second tier can be bought";
}

// Each purchase adds its seconds to the time left at once, besides raising the level that the
// tables above check.
TEST_F(UpgradeBuyTest, TimeBoostsLengthenTheFightUnderWay) {
    Give(1e20, 1e20);
    const std::pair<Boss, float> seconds[] = {{Boss::Longfingers, 4}, {Boss::Scarecrow, 6}, {Boss::Witch, 6}};
    for (const auto& [boss, added] : seconds) {
        // Read right before the press with no frame between, so a running clock cannot disturb the
        // exact comparison.
        const float before = data().*Roster(boss).timeLeft;
        shop().BuyTimeBoost(boss);
        EXPECT_EQ(data().*Roster(boss).timeLeft, before + added) << Roster(boss).key;
    }
}

// The time boosts are the roster's: its rows with a time boost, in its order; a boss without one
// has none to buy, price or lengthen.
TEST_F(UpgradeBuyTest, TimeBoostsAreTheRostersRowsWithOne) {
    // Counts only the rows that have a time boost, so it is a position among the time boosts and
    // not in the whole roster.
    int index = 0;
    for (const BossRow& boss : kBosses) {
        if (!boss.timeBoostLevel) {
            EXPECT_THROW(Shop::TimeBoostSingle(boss.id), std::out_of_range) << boss.key;
            continue;
        }
        EXPECT_EQ(Shop::TimeBoostSingle(boss.id), Shop::TimeBoostAt(index)) << boss.key;
        // Addresses are compared, so the shop must hand out the roster's own row and not a copy of
        // it.
        EXPECT_EQ(&Shop::TimeBoostBoss(index), &boss);
        ++index;
    }
    // Without this a boost count larger than the number of such rows would go unnoticed.
    EXPECT_EQ(index, Shop::kTimeBoosts);
    // Dracula stands for a boss without a time boost; the press throws instead of being refused
    // with a sound.
    EXPECT_THROW(shop().BuyTimeBoost(Boss::Dracula), std::out_of_range);
}

TEST_F(UpgradeBuyTest, ClickCountTiersPayOnTheirCountOfTaps) {
    data().clickCount1Level = 3;
    data().clickCount2Level = 1;
    Frames(1);
    // A tier pays after its number of taps, and the amount is its level times a fixed sum: 3
    // levels at 15 make 45 every 10 taps, and 1 level at 150 pays every 16.
    struct Payout {
        int tier;
        int taps;
        double each;
    };
    for (const Payout& p : {Payout{0, 10, 45}, Payout{1, 16, 150}}) {
        data().coins = HugeNumber(0);
        const HugeNumber collected = data().coinsCollected;
        std::vector<double> after;
        // Three full rounds give three payouts, for the first tier 30 calls and 3 * 45 = 135
        // sanity.
        for (int tap = 0; tap < 3 * p.taps; ++tap) shop().DoubleClick(p.tier);
        EXPECT_EQ(data().coins, HugeNumber(3 * p.each)) << p.tier;
        // Payouts go to the balance only, so they do not help to open gates that count lifetime
        // sanity.
        EXPECT_EQ(data().coinsCollected, collected);
        shop().DoubleClick(p.tier);
        EXPECT_EQ(data().coins, HugeNumber(3 * p.each)) << "the counter starts again";
    }
    // A tier without a level keeps counting: its first level pays at the very next call.
    for (int tap = 0; tap < 40; ++tap) shop().DoubleClick(2);
    data().coins = HugeNumber(0);
    data().clickCount3Level = 1;
    Frames(1);
    shop().DoubleClick(2);
    EXPECT_EQ(data().coins, HugeNumber(500));
    // With "carnivorous plant" owned when the shop starts, the table doubles.
    data().carnivorousPlantIsBought = true;
    // Start runs again because the plant is taken into account there, not when the record changes.
    shop().Start();
    Frames(1);
    data().coins = HugeNumber(0);
    for (int tap = 0; tap < 10; ++tap) shop().DoubleClick(0);
    // Three levels at 15, doubled, make 90 for one round of ten.
    EXPECT_EQ(data().coins, HugeNumber(90));
}

TEST_F(UpgradeBuyTest, TappingTheRoomFeedsTheClickCountTiers) {
    data().clickCount1Level = 1;
    Frames(1);
    const HugeNumber before = data().coins;
    // Goes through the room's button instead of calling DoubleClick, so it proves that an ordinary
    // tap also advances the click-count tiers.
    for (int tap = 0; tap < 10; ++tap) Tap("MainCanvas/mainMenuGroup/Click");
    // Ten taps of 10 sanity, and one payout of 15.
    EXPECT_EQ(data().coins - before, HugeNumber(115));
    EXPECT_NE(scene().Find("MainCanvas/mainMenuGroup/sanityValueText"), nullptr) << "the payout floats up";
}

}  // namespace
