// The prices, powers and boosts the frame keeps with their inputs follow a change of the record
// at the next read, and the income per second follows the sanity collected across the
// underworld's threshold within the frame that crosses it.
#include <functional>
#include <utility>
#include <vector>

#include "../app/game_fixture.hpp"
#include "arena/arena_item_catalogue.hpp"
#include "arena/bosses_level_up.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

// Runs one frame before each test, so the scene's managers have started by the time a test changes
// the record. The base set-up must come first, since the frame needs the scene it builds.
class KeptFigures : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
        FriendAtRest();
    }
};

// One input and the figures that depend on it. The setter must write absolute values for 0 and 1,
// not add to what is there, because 0 is set twice and both reads have to agree.
struct KeptCase {
    const char* name;
    std::function<void(PlayerData&, SaveSystem&, int)> set;  // the input, to one of two values
    std::function<std::vector<HugeNumber>()> read;
};

// Sets each input to 0, then 1, then 0 again, and reads the figures each time. The way back
// matters as much as the way there: a figure that is worked out once more but then sticks would
// pass the first comparison and fail the second.
TEST_F(KeptFigures, FollowTheirInputsAtTheNextRead) {
    using Shop = UpgradeManager;
    Shop& shop = *game().upgrades;
    BossesLevelUp& monsters = *scene().FindObjectOfType<BossesLevelUp>();
    BraveryManager& bravery = *game().bravery;
    // Several readers return both a stored field and the function that gives the same figure, such
    // as costs[2] and costCritical(), so neither can lag behind the other unnoticed. The record is
    // not reset between the cases: what one case leaves at value 0 is still there for the next, so
    // a new case should set whatever it relies on.
    const KeptCase cases[] = {
        {"a tier's price", [](PlayerData& d, SaveSystem&, int v) { d.productionUpgrade2Level = v * 7; },
         [&] { return std::vector{shop.families[Shop::kProduction].Cost[1], shop.TierPrice(Shop::kProduction, 1)}; }},
        {"a production price and discount by the thief",
         [](PlayerData& d, SaveSystem&, int v) {
             // The level stays at 12 for both values, so the thief alone accounts for the
             // difference in price and discount.
             d.productionUpgrade3Level = 12;
             d.theThiefIsBought = v == 1;
         },
         [&] { return std::vector{shop.families[Shop::kProduction].Cost[2], shop.thiefDiscount[2]}; }},
        {"an arena monster's price and earnings", [](PlayerData&, SaveSystem& g, int v) { g.saciLevel = 3 + v; },
         [&] { return std::vector{monsters.cost[1], monsters.earnings[1], monsters.newEarnings[1]}; }},
        {"an item's power", [](PlayerData&, SaveSystem& g, int v) { g.daggerLevel = 2 * v; },
         [&] { return std::vector{arena::ItemPower(gameData(), arena::item::dagger)}; }},
        {"a bravery upgrade's price", [](PlayerData& d, SaveSystem&, int v) { d.criticalLevel = 4 + v; },
         [&] { return std::vector{bravery.costs[2], bravery.costCritical()}; }},
        {"the bravery boost by the points", [](PlayerData& d, SaveSystem&, int v) { d.gems = HugeNumber(100 + v); },
         [&] { return std::vector{bravery.TotalBraveryBoost()}; }},
        {"the bravery boost by the shadows",
         [](PlayerData& d, SaveSystem&, int v) {
             // The points are held at 100 so that the boost has something to build on and only the
             // shadows, 0 or 3, move it.
             d.gems = HugeNumber(100);
             d.shadows = HugeNumber(v * 3);
         },
         [&] { return std::vector{bravery.TotalBraveryBoost()}; }},
        {"the bravery boost by the camp fire",
         [](PlayerData& d, SaveSystem&, int v) {
             // Same fixed points as for the shadows; here only the fire is switched.
             d.gems = HugeNumber(100);
             d.campFireIsBought = v == 1;
         },
         [&] { return std::vector{bravery.TotalBraveryBoost()}; }},
        {"the income's bravery factors",
         [](PlayerData& d, SaveSystem&, int v) {
             // One production level gives the income something for the bravery factors to
             // multiply. Both bravery levels go from 0 to 1 together, and each of the two sums has
             // to move.
             d.productionUpgrade1Level = 1;
             d.clickLevel = d.productionLevel = v;
         },
         [&] { return std::vector{game().TotalClickValue(), game().TotalCoinsPerSecond()}; }},
    };
    for (const KeptCase& c : cases) {
        c.set(data(), gameData(), 0);
        Frames(1);
        const std::vector<HugeNumber> first = c.read();
        c.set(data(), gameData(), 1);
        Frames(1);
        const std::vector<HugeNumber> second = c.read();
        // Every figure has to differ, not just one of them: a figure that the input leaves
        // unchanged would prove nothing about being refreshed.
        for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(second[i], first[i]) << c.name << " #" << i;
        c.set(data(), gameData(), 0);
        Frames(1);
        EXPECT_EQ(c.read(), first) << c.name;
    }
}

// Each input of the income per second, changed on a record where it counts, changes the sum at
// once: the sum read right after the change is the one read after forcing the kept part to be
// worked out again (by a factor that is surely among its inputs, turned on and off).
TEST_F(KeptFigures, TheIncomePerSecondFollowsEachOfItsInputs) {
    using P = PlayerData;
    using S = SaveSystem;
    using Change = std::function<void(PlayerData&, SaveSystem&)>;
    // These helpers turn a pointer to a member into a change of that field, so the table below
    // needs only a name and a field for most inputs.
    const auto flip = [](bool P::*field) -> Change { return [field](P& d, S&) { d.*field = !(d.*field); }; };
    const auto raise = [](int P::*field) -> Change { return [field](P& d, S&) { d.*field += 3; }; };
    // The added 1 makes the change count on a zero field too: 0 becomes 1, and 50 becomes 101.
    const auto twice = [](HugeNumber P::*field) -> Change { return [field](P& d, S&) { d.*field = d.*field * 2 + 1; }; };
    const auto items = [](int S::*field) -> Change { return [field](P&, S& g) { g.*field += 1; }; };
    // Each change is applied alone to a fresh base record. The cases that write a plain value go
    // against what the base sets: one of its 14 owned cards is taken away, the boost chance drops
    // from 1 to 0, and the collected sanity falls from 1e13 to 1e11, across the gate.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"production 1", raise(&P::productionUpgrade1Level)},
        {"production 2", raise(&P::productionUpgrade2Level)},
        {"production 3", raise(&P::productionUpgrade3Level)},
        {"production 4", raise(&P::productionUpgrade4Level)},
        {"production 5", raise(&P::productionUpgrade5Level)},
        {"production 2 power", twice(&P::productionUpgrade2Power)},
        {"production 3 power", twice(&P::productionUpgrade3Power)},
        {"production 4 power", twice(&P::productionUpgrade4Power)},
        {"production 5 power", twice(&P::productionUpgrade5Power)},
        {"everything sees", flip(&P::everythingSeesIsBought)},
        {"genius brain", flip(&P::geniusBrainIsBought)},
        {"ultra instinct", flip(&P::ultraInstinctIsBought)},
        {"reward 1", flip(&P::reward01_isTrue)},
        {"reward 2", flip(&P::reward02_isTrue)},
        {"reward 3", flip(&P::reward03_isTrue)},
        {"a card of level 1", [](P& d, S&) { d.monsterUpgrades[13] = false; }},
        {"a card of level 2", [](P& d, S&) { d.monsterUpgrades02[10] = false; }},
        {"a card of level 3", [](P& d, S&) { d.monsterUpgrades03[5] = false; }},
        {"a card of level 4", [](P& d, S&) { d.monsterUpgrades04[3] = false; }},
        {"a card of level 5", [](P& d, S&) { d.monsterUpgrades05[0] = false; }},
        {"chapter 1", raise(&P::chapter01StageUpgrade)},
        {"chapter 2", raise(&P::chapter02StageUpgrade)},
        {"chapter 4", raise(&P::chapter04StageUpgrade)},
        {"chapter 6", raise(&P::chapter06StageUpgrade)},
        {"chapter 8", raise(&P::chapter08StageUpgrade)},
        {"the monster", flip(&P::theMonsterIsBought)},
        {"finger", flip(&P::fingerIsBought)},
        {"candles", raise(&P::candleCount)},
        {"possession", flip(&P::possessionIsBought)},
        {"bloody instinct", flip(&P::bloodyInstinctIsBought)},
        {"stalker 2", flip(&P::stalker2IsBought)},
        {"angel eye", flip(&P::angelEyeIsBought)},
        {"diamond", flip(&P::randomBoostDiamond)},
        {"poison", flip(&P::randomBoostPoison)},
        {"boost chance", [](P& d, S&) { d.boostChanceLevel = 0; }},
        {"daggers", items(&S::dagger)},
        {"candle items", items(&S::candle)},
        {"robes", items(&S::robe)},
        {"robe level", items(&S::robeLevel)},
        {"others boost 3", raise(&P::othersBoostLevel_03)},
        {"others boost 4", raise(&P::othersBoostLevel_04)},
        {"others boost 5", raise(&P::othersBoostLevel_05)},
        {"bravery production level", [this](P&, S&) { game().bravery->levels[1] += 1; }},
        {"under the underworld's gate", [](P& d, S&) { d.coinsCollected = HugeNumber(1e11); }},
        {"dark sanity", twice(&P::darkSanity)},
        {"blood boost", twice(&P::bloodBoost)},
        {"bravery points", twice(&P::gems)},
        {"shadows", twice(&P::shadows)},
        {"camp fire", flip(&P::campFireIsBought)},
        {"a boss boost", raise(&P::draculaBoostLevel_05)},
    };
    // Builds a record on which every listed change has an effect. An input that is multiplied by
    // zero, or hidden behind a flag that is off, could change without moving the sum, so levels,
    // cards, boosts and points all start at values that count. A new entry in the table may need
    // its own starting value here.
    const auto base = [&] {
        // Both records are wiped first; done later, this would undo the values set below.
        data().Reset();
        gameData().Clear();
        PlayerData& d = data();
        for (BoolArray* cards : {&d.monsterUpgrades, &d.monsterUpgrades02, &d.monsterUpgrades03, &d.monsterUpgrades04,
                                 &d.monsterUpgrades05})
            cards->assign(14, true);
        d.productionUpgrade1Level = d.productionUpgrade2Level = d.productionUpgrade3Level = 2;
        d.productionUpgrade4Level = d.productionUpgrade5Level = 2;
        d.randomBoostDiamond = d.randomBoostPoison = true;
        d.boostChanceLevel = 1;
        d.coinsCollected = HugeNumber(1e13);
        d.gems = HugeNumber(50);
        d.shadows = HugeNumber(4);
        d.bloodBoost = HugeNumber(2);
        gameData().robe = 1;  // the flat items would drown the small flats: each case adds its own
        // These levels live in the manager and not in either record, so they are set here for each
        // case. Otherwise the one raised by the bravery case, from 2 to 3, could carry over into
        // the next.
        game().bravery->levels = {0, 2, 0, 0};
    };
    for (const auto& [name, change] : changes) {
        base();
        // This read also fills the kept part with the base record's figures, which gives the
        // change something stale to be caught against.
        const HugeNumber before = game().TotalCoinsPerSecond();
        change(data(), gameData());
        const HugeNumber after = game().TotalCoinsPerSecond();
        data().isDoubleSanitySec = !data().isDoubleSanitySec;
        // The result is dropped, but the read is needed: without it the flag would be back at its
        // old value before anyone looked, and the kept part would not be worked out again.
        game().TotalCoinsPerSecond();
        data().isDoubleSanitySec = !data().isDoubleSanitySec;
        const HugeNumber afresh = game().TotalCoinsPerSecond();
        // Shows that the change matters at all. If an input were left out of the comparison of
        // kept inputs, the read after the change would still equal the one before: this check
        // would pass and the next would fail.
        EXPECT_NE(afresh, before) << name << ": the change must count on this record";
        EXPECT_EQ(after, afresh) << name;
    }
}

// The sum before the frame's sanity pays the sanity; the statistic takes the sum after it, with
// the underworld's boost that the crossing let in.
TEST_F(KeptFigures, TheFrameThatCrossesTheUnderworldGateCountsItsBoostAtOnce) {
    QuietAchievements();
    data().productionUpgrade1Level = 1;
    const HugeNumber gate(IdleGame::kUnderworldBoostGate);
    data().coinsCollected = gate;
    // The sum with the total exactly on the gate, which already counts as past it, as the >= below
    // has it.
    const HugeNumber past = game().TotalCoinsPerSecond();
    for (const double below : {1.0, 1e9}) {  // crossed by this frame's income, and not
        SCOPED_TRACE(below);
        // On the second pass this also takes the total back from past the gate to below it, so the
        // sum has to lose the boost again.
        data().coinsCollected = gate - HugeNumber(below);
        const HugeNumber short_ = game().TotalCoinsPerSecond();
        // If the boost made no difference to the sum, the last check could not tell which of the
        // two the statistic took.
        ASSERT_NE(short_, past);
        const HugeNumber coins = data().coins, statistic = data().sanityPerSecond;
        Frames(1);
        // The length of the frame that has just run, so it has to be read after it.
        const HugeNumber frame(static_cast<double>(scene().time.deltaTime));
        const bool crossed = data().coinsCollected >= gate;
        // Confirms that each pass is the case it is meant to be: the income of one frame covers a
        // gap of 1 but not one of 1e9.
        EXPECT_EQ(crossed, below == 1.0);
        // The sanity is paid at the lower rate in both passes; only the statistic tells a crossing
        // frame from the other.
        EXPECT_EQ(data().coins, coins + short_ * frame);
        EXPECT_EQ(data().sanityPerSecond, statistic + (crossed ? past : short_) * frame);
    }
}

}  // namespace
