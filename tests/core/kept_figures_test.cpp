// The prices, powers and boosts the frame keeps with their inputs follow a change of the record
// at the next read, and the income per second follows the sanity collected across the
// underworld's threshold within the frame that crosses it.
#include <functional>
#include <vector>

#include "../app/game_fixture.hpp"
#include "arena/arena_item_catalogue.hpp"
#include "arena/bosses_level_up.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

class KeptFigures : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
        FriendAtRest();
    }
};

struct KeptCase {
    const char* name;
    std::function<void(PlayerData&, SaveSystem&, int)> set;  // the input, to one of two values
    std::function<std::vector<HugeNumber>()> read;
};

TEST_F(KeptFigures, FollowTheirInputsAtTheNextRead) {
    using Shop = UpgradeManager;
    Shop& shop = *game().upgrades;
    BossesLevelUp& monsters = *scene().FindObjectOfType<BossesLevelUp>();
    BraveryManager& bravery = *game().bravery;
    const KeptCase cases[] = {
        {"a tier's price", [](PlayerData& d, SaveSystem&, int v) { d.productionUpgrade2Level = v * 7; },
         [&] { return std::vector{shop.families[Shop::kProduction].Cost[1], shop.TierPrice(Shop::kProduction, 1)}; }},
        {"a production price and discount by the thief",
         [](PlayerData& d, SaveSystem&, int v) {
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
             d.gems = HugeNumber(100);
             d.shadows = HugeNumber(v * 3);
         },
         [&] { return std::vector{bravery.TotalBraveryBoost()}; }},
        {"the bravery boost by the camp fire",
         [](PlayerData& d, SaveSystem&, int v) {
             d.gems = HugeNumber(100);
             d.campFireIsBought = v == 1;
         },
         [&] { return std::vector{bravery.TotalBraveryBoost()}; }},
        {"the income's bravery factors",
         [](PlayerData& d, SaveSystem&, int v) {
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
        for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(second[i], first[i]) << c.name << " #" << i;
        c.set(data(), gameData(), 0);
        Frames(1);
        EXPECT_EQ(c.read(), first) << c.name;
    }
}

// The sum before the frame's sanity pays the sanity; the statistic takes the sum after it, with
// the underworld's boost that the crossing let in.
TEST_F(KeptFigures, TheFrameThatCrossesTheUnderworldGateCountsItsBoostAtOnce) {
    QuietAchievements();
    data().productionUpgrade1Level = 1;
    const HugeNumber gate(IdleGame::kUnderworldBoostGate);
    data().coinsCollected = gate;
    const HugeNumber past = game().TotalCoinsPerSecond();
    for (const double below : {1.0, 1e9}) {  // crossed by this frame's income, and not
        SCOPED_TRACE(below);
        data().coinsCollected = gate - HugeNumber(below);
        const HugeNumber short_ = game().TotalCoinsPerSecond();
        ASSERT_NE(short_, past);
        const HugeNumber coins = data().coins, statistic = data().sanityPerSecond;
        Frames(1);
        const HugeNumber frame(static_cast<double>(scene().time.deltaTime));
        const bool crossed = data().coinsCollected >= gate;
        EXPECT_EQ(crossed, below == 1.0);
        EXPECT_EQ(data().coins, coins + short_ * frame);
        EXPECT_EQ(data().sanityPerSecond, statistic + (crossed ? past : short_) * frame);
    }
}

}  // namespace
