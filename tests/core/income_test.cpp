// Income per tap and per second on a running game: each case sets a few inputs on top of a new
// game and reads both formulas.
#include <functional>

#include "../app/game_fixture.hpp"
#include "progression/bravery_manager.hpp"

namespace {

// The inputs are spread over two records, so set receives both: PlayerData and the second record,
// SaveSystem.
struct IncomeCase {
    const char* name;
    std::function<void(PlayerData&, SaveSystem&)> set;
    double expected;
};

// The card number is used directly as the index, so "card 1" in a case name is element 1, not the
// first element.
void Card(BoolArray& level, int card) { level[static_cast<std::size_t>(card)] = true; }

// No frame runs between Apply() and the reading of a formula, so the frame loop can neither change
// the inputs nor refresh any copy of them.
class Income : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);  // start-up
    }
    // Each case starts from a new game. The formulas read the bravery levels through the
    // manager's copy, which the frame loop refreshes.
    void Apply(const IncomeCase& c) {
        // The order matters: both records are emptied, the case sets its inputs, and only then are
        // the bravery levels copied.
        data().Reset();
        gameData().Clear();
        c.set(data(), gameData());
        // Done by hand because no frame follows. Without it, "bravery click level 2" would be
        // computed with the levels of an earlier copy.
        game().bravery->levels = {data().clickLevel, data().productionLevel, data().criticalLevel, data().braveryLevel};
    }
};

// A value that only holds exactly when every step is done in the right order and precision.
void ExpectValue(const HugeNumber& actual, double expected, const char* name) {
    // The cast drops the fraction: 22.5 becomes 22 and is compared within a relative 1e-12, while
    // a whole 1000 must match exactly. Expected values must fit a long long, or the cast is
    // undefined.
    if (expected == static_cast<double>(static_cast<long long>(expected)))
        EXPECT_EQ(actual, HugeNumber(expected)) << name << ": " << actual.ToString();
    else
        EXPECT_NEAR(actual.ToDouble(), expected, std::abs(expected) * 1e-12) << name;
}

TEST_F(Income, PerTap) {
    // A new game pays (1 + additions) · 10. Level-3 card 1 adds 250,000, giving 2,500,010. The
    // random boosts multiply: luck by 100, grape by 10, bomb by 5. In the wrapping case 300,000
    // levels of 10,000 make 3e9, which less 2^32 is -1,294,967,296.
    const IncomeCase cases[] = {
        {"new game", [](PlayerData&, SaveSystem&) {}, 10},
        {"the monster skill alone adds nothing", [](PlayerData& d, SaveSystem&) { d.theMonsterIsBought = true; }, 10},
        {"level-3 card 1", [](PlayerData& d, SaveSystem&) { Card(d.monsterUpgrades03, 1); }, 2'500'010},
        {"level-3 card 1 doubled by the monster",
         [](PlayerData& d, SaveSystem&) {
             // The monster doubles what the card adds and not the base: (1 + 500,000) · 10.
             Card(d.monsterUpgrades03, 1);
             d.theMonsterIsBought = true;
         },
         5'000'010},
        {"level-3 card 4 doubled by the monster",
         [](PlayerData& d, SaveSystem&) {
             // Here the doubled share is 0.14, so the tap is 1.14 · 10.
             Card(d.monsterUpgrades03, 4);
             d.theMonsterIsBought = true;
         },
         11.4},
        {"level-4 card 1, a single-precision 2.5e7", [](PlayerData& d, SaveSystem&) { Card(d.monsterUpgrades04, 1); },
         250'000'010},
        {"level-5 card 1, a single-precision 2.5e10", [](PlayerData& d, SaveSystem&) { Card(d.monsterUpgrades05, 1); },
         (1 + 24'999'999'488.0) * 10},
        {"level-5 card 1 with the finger, a single-precision 2.5e12",
         [](PlayerData& d, SaveSystem&) {
             // 2.5e12 has no exact float; the nearest lies 43,008 lower. The expected value is
             // whole, so it is compared exactly, and computing this step in double would fail the
             // case.
             Card(d.monsterUpgrades05, 1);
             d.fingerIsBought = true;
         },
         (1 + 2'499'999'956'992.0) * 10},
        {"level-1 card 4 adds a hundredth", [](PlayerData& d, SaveSystem&) { Card(d.monsterUpgrades, 4); }, 10.1},
        {"luck boost", [](PlayerData& d, SaveSystem&) { d.randBoostLuck = true; }, 1000},
        {"grape boost", [](PlayerData& d, SaveSystem&) { d.randomBoostGrape = true; }, 100},
        {"bomb boost", [](PlayerData& d, SaveSystem&) { d.randomBoostBomb = true; }, 50},
        {"a dagger escapes the random boosts",
         [](PlayerData& d, SaveSystem& g) {
             // A base of 0 leaves luck nothing else to multiply. A dagger added before the boosts
             // would come out a hundred times larger, at 1e19.
             d.coinsClickValue = 0;
             d.randBoostLuck = true;
             g.dagger = 1;
         },
         1e17},
        {"random boss boosts of the later chapters", [](PlayerData& d, SaveSystem&) { d.othersBoostLevel_01 = 3; }, 10.3},
        {"click boost", [](PlayerData& d, SaveSystem&) { d.clickBoost = 1; }, 20},
        {"bravery click level 2", [](PlayerData& d, SaveSystem&) { d.clickLevel = 2; }, 22.5},
        {"boss boost flats escape the random boosts",
         [](PlayerData& d, SaveSystem&) {
             // Luck raises the base from 1 to 100, then the flat 100 is added: 200 · 10. Adding
             // the flat first would give 101 · 100 · 10 = 101,000.
             d.randBoostLuck = true;
             d.longfingersBoostLevel_01 = 1;
         },
         2000},
        {"boss boost products wrap in 32 bits", [](PlayerData& d, SaveSystem&) { d.morganaBoostLevel_01 = 300'000; },
         (1 - 1'294'967'296.0) * 10},
        {"stones without a stone add nothing", [](PlayerData&, SaveSystem& g) { g.stoneLevel = 50; }, 10},
        {"two stones at level 0", [](PlayerData&, SaveSystem& g) { g.stone = 2; }, 12},
        {"tap offer: ten, not two", [](PlayerData& d, SaveSystem&) { d.isDoubleSanityTap = true; }, 100},
        {"offer bonus without the offer",
         [](PlayerData& d, SaveSystem&) {
             // Both bonus fields are set, but the offer is not running, so the plain 10 remains.
             d.adBonusUpgrade = 1;
             d.adBonusUpgrade2 = 4;
         },
         10},
        {"offer bonus step 0",
         [](PlayerData& d, SaveSystem&) {
             // The offer alone makes 100; the bonus at step 0 lifts it to 101.
             d.isDoubleSanityTap = true;
             d.adBonusUpgrade = 1;
         },
         101},
        {"offer bonus step 4",
         [](PlayerData& d, SaveSystem&) {
             d.isDoubleSanityTap = true;
             d.adBonusUpgrade = 1;
             d.adBonusUpgrade2 = 4;
         },
         246},
        {"offer bonus step 5 adds nothing",
         [](PlayerData& d, SaveSystem&) {
             // Step 5 has no bonus of its own and does not keep that of step 4: the result falls
             // from 246 to the plain offer.
             d.isDoubleSanityTap = true;
             d.adBonusUpgrade = 1;
             d.adBonusUpgrade2 = 5;
         },
         100},
        {"offer bonus counts only at 1",
         [](PlayerData& d, SaveSystem&) {
             // The field is compared with 1 and not tested for being above 0, so 2 switches the
             // bonus off.
             d.isDoubleSanityTap = true;
             d.adBonusUpgrade = 2;
         },
         100},
    };
    for (const IncomeCase& c : cases) {
        Apply(c);
        ExpectValue(game().TotalClickValue(), c.expected, c.name);
        // Two readings in a row must agree: the formula may not change the inputs it reads.
        EXPECT_EQ(game().TotalClickValue(), game().TotalClickValue()) << c.name;
    }
}

// Each random boss boost at level 2 alone: the flat it adds to a tap, (1 + flat) · 10, and to a
// second, flat · 7500.
TEST_F(Income, EachBossBoostAddsItsOwnFlats) {
    struct BoostCase {
        // A pointer to member, so one loop can raise a different field for each case.
        int PlayerData::*level;
        double tap, second;
    };
    using P = PlayerData;
    // The numbers are the flats for one level. A row of two zeros means that the boost adds no
    // flat to either formula.
    const BoostCase cases[] = {
        {&P::longfingersBoostLevel_01, 100, 0},   {&P::longfingersBoostLevel_02, 50, 0},
        {&P::longfingersBoostLevel_03, 0, 100},   {&P::longfingersBoostLevel_04, 0, 50},
        {&P::longfingersBoostLevel_05, 100, 100}, {&P::scarecrowBoostLevel_01, 750, 0},
        {&P::scarecrowBoostLevel_02, 500, 0},     {&P::scarecrowBoostLevel_03, 0, 750},
        {&P::scarecrowBoostLevel_04, 0, 500},     {&P::scarecrowBoostLevel_05, 750, 750},
        {&P::morganaBoostLevel_01, 1e4, 0},       {&P::morganaBoostLevel_02, 7e3, 0},
        {&P::morganaBoostLevel_03, 0, 1e4},       {&P::morganaBoostLevel_04, 0, 7e3},
        {&P::morganaBoostLevel_05, 1e4, 1e4},     {&P::draculaBoostLevel_01, 1e8, 0},
        {&P::draculaBoostLevel_02, 1e6, 0},       {&P::draculaBoostLevel_03, 0, 1e8},
        {&P::draculaBoostLevel_04, 0, 1e6},       {&P::draculaBoostLevel_05, 1e8, 1e8},
        {&P::edwardBoostLevel_01, 0, 0},          {&P::edwardBoostLevel_02, 0, 0},
        {&P::edwardBoostLevel_03, 3e10, 0},       {&P::edwardBoostLevel_04, 0, 5e10},
        {&P::edwardBoostLevel_05, 0, 5e10},       {&P::fateBoostLevel_01, 0, 0},
        {&P::fateBoostLevel_02, 0, 0},            {&P::fateBoostLevel_03, 1e12, 0},
        {&P::fateBoostLevel_04, 0, 1e12},         {&P::fateBoostLevel_05, 0, 1e12},
    };
    // Apply() is not needed: no case here touches the bravery levels, so the copy from start-up
    // still holds.
    for (const BoostCase& c : cases) {
        data().Reset();
        gameData().Clear();
        data().*c.level = 2;
        // The cases have no names, so the position in the table identifies a failure. This works
        // because c is a reference into the array.
        const std::string name = std::to_string(&c - cases);
        // For longfingersBoostLevel_05 at level 2 the tap is (1 + 200) · 10 = 2010 and the second
        // is 200 · 7500 = 1,500,000. The tolerances grow with the values; where second is 0 the
        // tolerance is 0 too, so the income must be exactly 0.
        EXPECT_NEAR(game().TotalClickValue().ToDouble(), (1 + 2 * c.tap) * 10, (1 + 2 * c.tap) * 1e-12) << name;
        EXPECT_NEAR(game().TotalCoinsPerSecond().ToDouble(), 2 * c.second * 7500, c.second * 1e-8) << name;
    }
}

TEST_F(Income, PerSecond) {
    // Unlike a tap, a second has no base: the sum of producers is multiplied by 7500, and a new
    // game has none. A production level counts 1 in that sum, and so does each candle, so 1000
    // candles give 7,500,000.
    const IncomeCase cases[] = {
        {"new game", [](PlayerData&, SaveSystem&) {}, 0},
        {"new game with every factor", [](PlayerData& d, SaveSystem& g) {
             // Factors from both records are switched on with nothing to multiply; a result above
             // 0 would mean that one of them is added instead.
             d.randomBoostDiamond = true;
             d.boostChanceLevel = 1;
             d.isDoubleSanitySec = true;
             d.bloodBoost = 3;
             g.robe = 2;
         }, 0},
        {"one production level", [](PlayerData& d, SaveSystem&) { d.productionUpgrade1Level = 1; }, 7500},
        {"just under 1e12 collected",
         [](PlayerData& d, SaveSystem&) {
             d.productionUpgrade1Level = 1;
             d.darkSanity = 0;
             d.coinsCollected = 999'999'999'999.0;
         },
         7500},
        {"1e12 collected brings the Dark World in",
         [](PlayerData& d, SaveSystem&) {
             // The limit is inclusive: at exactly 1e12 the income grows tenfold, although
             // darkSanity is 0, while one less in the case above leaves it at 7500.
             d.productionUpgrade1Level = 1;
             d.darkSanity = 0;
             d.coinsCollected = 1e12;
         },
         75'000},
        {"diamond boost needs the boost upgrade",
         [](PlayerData& d, SaveSystem&) {
             d.productionUpgrade1Level = 1;
             d.randomBoostDiamond = true;
         },
         7500},
        {"diamond boost",
         [](PlayerData& d, SaveSystem&) {
             // With boostChanceLevel at 1 the boost counts and multiplies by 100; the case above,
             // without that level, stays at 7500.
             d.productionUpgrade1Level = 1;
             d.randomBoostDiamond = true;
             d.boostChanceLevel = 1;
         },
         750'000},
        {"poison boost",
         [](PlayerData& d, SaveSystem&) {
             d.productionUpgrade1Level = 1;
             d.randomBoostPoison = true;
             d.boostChanceLevel = 1;
         },
         37'500},
        {"the finger alone adds nothing",
         [](PlayerData& d, SaveSystem&) {
             // The finger strengthens cards, and none is owned here, so only the production level
             // pays.
             d.productionUpgrade1Level = 1;
             d.fingerIsBought = true;
         },
         7500},
        {"stages count only with their card 11",
         [](PlayerData& d, SaveSystem&) {
             // Twelve pointers, so every chapter's stages are raised to 3 at once. No card and no
             // production level is set, so anything above 0 comes from a stage that ignores its
             // card.
             for (int* stage : {&d.chapter01StageUpgrade, &d.chapter02StageUpgrade, &d.chapter03StageUpgrade,
                                &d.chapter04StageUpgrade, &d.chapter05StageUpgrade, &d.chapter06StageUpgrade,
                                &d.chapter07StageUpgrade, &d.chapter08StageUpgrade, &d.chapter09StageUpgrade,
                                &d.chapter10StageUpgrade, &d.chapter11StageUpgrade, &d.chapter12StageUpgrade})
                 *stage = 3;
         },
         0},
        {"chapter 1 stages with its card",
         [](PlayerData& d, SaveSystem&) {
             // Two stages at 100 each: 200 · 7500.
             d.chapter01StageUpgrade = 2;
             Card(d.monsterUpgrades, 11);
         },
         1'500'000},
        {"level-3 card 10 doubled, a single-precision 2e6",
         [](PlayerData& d, SaveSystem&) {
             // The card's 1e6 doubled is 2e6, which a float holds exactly, so no rounding shows:
             // 2e6 · 7500.
             Card(d.monsterUpgrades03, 10);
             d.theMonsterIsBought = true;
         },
         1.5e10},
        {"level-5 card 11 with the finger",
         [](PlayerData& d, SaveSystem&) {
             Card(d.monsterUpgrades05, 11);
             d.chapter08StageUpgrade = 1;
             d.fingerIsBought = true;
         },
         5e11 * 7500},
        {"robes without a robe add nothing",
         [](PlayerData& d, SaveSystem& g) {
             // robeLevel strengthens robes that are owned; with none the level has nothing to act
             // on.
             d.productionUpgrade1Level = 1;
             g.robeLevel = 9;
         },
         7500},
        {"one robe at level 0",
         [](PlayerData& d, SaveSystem& g) {
             // The first robe adds a quarter even at level 0: 7500 · 1.25.
             d.productionUpgrade1Level = 1;
             g.robe = 1;
         },
         9375},
        {"per-second offer: ten, not two",
         [](PlayerData& d, SaveSystem&) {
             d.productionUpgrade1Level = 1;
             d.isDoubleSanitySec = true;
         },
         75'000},
        {"boss boost flats escape the random boosts",
         [](PlayerData& d, SaveSystem&) {
             // The production level is boosted from 1 to 100 and the flat 100 comes after it, so
             // 200 · 7500. Adding the flat first would give 101 · 100 instead of 200.
             d.productionUpgrade1Level = 1;
             d.randomBoostDiamond = true;
             d.boostChanceLevel = 1;
             d.longfingersBoostLevel_03 = 1;
         },
         (100 + 100) * 7500},
        {"the candle count", [](PlayerData& d, SaveSystem&) { d.candleCount = 1000; }, 7'500'000},
        {"bravery production level 2",
         [](PlayerData& d, SaveSystem&) {
             // Each level multiplies by 1.1, so two make 1.21. This reaches the formula only
             // through the copy made in Apply().
             d.productionUpgrade1Level = 1;
             d.productionLevel = 2;
         },
         1.1 * 1.1 * 7500},
        {"blood potions", [](PlayerData& d, SaveSystem&) {
             // One blood boost doubles the 7500.
             d.productionUpgrade1Level = 1;
             d.bloodBoost = 1;
         }, 15'000},
    };
    for (const IncomeCase& c : cases) {
        Apply(c);
        ExpectValue(game().TotalCoinsPerSecond(), c.expected, c.name);
    }
}

}  // namespace
