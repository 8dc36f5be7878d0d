// The two income formulas: sanity per tap and sanity per second. Both read the records and the
// neighbours' powers on every call and cache nothing; the order of the steps is the game's
// balance (what a factor scales and what escapes it), so keep it exactly as it stands.
#include <cstdint>
#include <vector>

#include "arena/arena_shop_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "progression/bravery_manager.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

// A product formed in 32-bit integers, wrapping on overflow as the game's integer maths does.
std::int32_t Int32Product(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Card `card` (0 to 13) of monster-shop level `level` (1 to 5) is bought. A missing or short
// array (a record that was never reset) counts as nothing bought.
bool Card(const PlayerData& d, int level, int card) {
    const BoolArray* const levels[] = {&d.monsterUpgrades, &d.monsterUpgrades02, &d.monsterUpgrades03,
                                       &d.monsterUpgrades04, &d.monsterUpgrades05};
    const BoolArray& bought = *levels[level - 1];
    return static_cast<std::size_t>(card) < bought.size() && bought[static_cast<std::size_t>(card)];
}

// A percentage step: t = v × p, strengthened by a skill's factor, then added.
HugeNumber AddPercent(HugeNumber v, double p, double factor = 1) {
    HugeNumber t = v * p;
    if (factor != 1) t = t * factor;
    return v + t;
}

// The boss boost flats, added late so that only the last factors scale them. The first nine
// products of each list are formed in 32-bit integers, the others in double precision.
struct IntBoost {
    int PlayerData::*level;
    std::int32_t factor;
};
struct DoubleBoost {
    int PlayerData::*level;
    double factor;
};

// Boost n (1 to 5) of a boss.
constexpr int PlayerData::*Level(Boss boss, int n) { return Roster(boss).boosts[static_cast<size_t>(n - 1)]; }
using enum Boss;

constexpr IntBoost kTapIntBoosts[] = {
    {Level(Longfingers, 1), 100}, {Level(Longfingers, 2), 50}, {Level(Longfingers, 5), 100},
    {Level(Scarecrow, 1), 750},   {Level(Scarecrow, 2), 500},  {Level(Scarecrow, 5), 750},
    {Level(Witch, 1), 10000},     {Level(Witch, 2), 7000},     {Level(Witch, 5), 10000},
};
constexpr DoubleBoost kTapDoubleBoosts[] = {
    {Level(Dracula, 1), 1e8}, {Level(Dracula, 2), 1e6}, {Level(Dracula, 5), 1e8},
    {Level(Edward, 3), 3e10}, {Level(Fate, 3), 1e12},
};
constexpr IntBoost kSecondIntBoosts[] = {
    {Level(Longfingers, 3), 100}, {Level(Longfingers, 4), 50}, {Level(Longfingers, 5), 100},
    {Level(Scarecrow, 3), 750},   {Level(Scarecrow, 4), 500},  {Level(Scarecrow, 5), 750},
    {Level(Witch, 3), 10000},     {Level(Witch, 4), 7000},     {Level(Witch, 5), 10000},
};
constexpr DoubleBoost kSecondDoubleBoosts[] = {
    {Level(Dracula, 3), 1e8},  {Level(Dracula, 4), 1e6},  {Level(Dracula, 5), 1e8}, {Level(Edward, 4), 5e10},
    {Level(Edward, 5), 5e10}, {Level(Fate, 4), 1e12},    {Level(Fate, 5), 1e12},
};

template <std::size_t N, std::size_t M>
HugeNumber AddBossBoosts(HugeNumber v, const PlayerData& d, const IntBoost (&ints)[N],
                         const DoubleBoost (&doubles)[M]) {
    for (const IntBoost& b : ints) v = v + HugeNumber(Int32Product(d.*b.level, b.factor));
    for (const DoubleBoost& b : doubles) v = v + HugeNumber(d.*b.level * b.factor);
    return v;
}

// The tap offer's extra percentage by the bought step 0 to 4 of its card.
constexpr double kOfferBonus[] = {0.01, 0.11, 0.21, 0.71, 1.46};

}  // namespace

HugeNumber IdleGame::TotalClickValue() {
    const PlayerData& d = *data;
    const SaveSystem& items = *gameData;
    const bool monster = d.theMonsterIsBought;  // doubles the level-3 cards
    const bool finger = d.fingerIsBought;       // × 100 on the level-5 cards
    HugeNumber v = d.coinsClickValue;
    if (d.everythingSeesIsBought) v = v + 50;
    if (d.batIsBought) v = v + 10000;
    if (Card(d, 1, 1)) v = v + 100;
    if (Card(d, 1, 3)) v = v + 10;
    if (Card(d, 1, 8)) v = v + 50;
    if (Card(d, 2, 1)) v = v + 250;
    if (Card(d, 2, 3)) v = v + 75;
    if (Card(d, 3, 1)) v = v + (monster ? 500000 : 250000);
    if (Card(d, 3, 4)) v = AddPercent(v, 0.07, monster ? 2 : 1);
    if (Card(d, 3, 8)) v = AddPercent(v, 0.1, monster ? 2 : 1);
    if (Card(d, 4, 1)) v = v + HugeNumber(2.5e7f);
    if (Card(d, 4, 4)) v = AddPercent(v, 0.1);
    if (Card(d, 4, 8)) v = AddPercent(v, 0.2);
    if (Card(d, 5, 1)) v = v + (finger ? HugeNumber(2.5e12f) : HugeNumber(2.5e10f));  // single precision
    if (Card(d, 5, 4)) v = AddPercent(v, 0.2, finger ? 100 : 1);
    if (Card(d, 5, 8)) v = AddPercent(v, 0.35, finger ? 100 : 1);
    if (Card(d, 1, 4)) v = v + v / 100;
    if (Card(d, 2, 4)) v = AddPercent(v, 0.03);
    if (Card(d, 2, 8)) v = AddPercent(v, 0.1);
    if (d.stalkerIsBought) v = v + 1e9;
    if (d.randBoostLuck) v = v * 100;
    if (d.randomBoostGrape) v = v * 10;
    if (d.randomBoostBomb) v = v * 5;
    v = v + HugeNumber(items.dagger) * arenaShop->daggerPower();
    v = v + HugeNumber(items.candle) * arenaShop->candlePower();
    v = AddPercent(v, d.othersBoostLevel_01 * 0.01);
    v = AddPercent(v, d.othersBoostLevel_02 * 0.1);
    v = AddPercent(v, d.othersBoostLevel_05 * 0.1);
    v = v * (HugeNumber(1) + d.clickBoost);
    v = v * HugeNumber::Pow(HugeNumber(1.5), bravery->levels[0]);
    v = v * bravery->TotalBraveryBoost();
    v = AddBossBoosts(v, d, kTapIntBoosts, kTapDoubleBoosts);
    v = v + v * (HugeNumber(items.stone) * arenaShop->stonePower());
    if (d.isDoubleSanityTap) v = v * 10;
    if (d.isDoubleSanityTap && d.adBonusUpgrade == 1 && d.adBonusUpgrade2 >= 0 &&
        d.adBonusUpgrade2 < static_cast<int>(std::size(kOfferBonus)))
        v = AddPercent(v, kOfferBonus[d.adBonusUpgrade2]);
    return v * 10;
}

HugeNumber IdleGame::TotalCoinsPerSecond() {
    const PlayerData& d = *data;
    const SaveSystem& items = *gameData;
    const bool monster = d.theMonsterIsBought;
    const bool finger = d.fingerIsBought;
    HugeNumber v = 0;
    v = v + d.productionUpgrade1Level;
    v = v + d.productionUpgrade2Power * d.productionUpgrade2Level;
    v = v + d.productionUpgrade3Power * d.productionUpgrade3Level;
    v = v + d.productionUpgrade4Power * d.productionUpgrade4Level;
    v = v + d.productionUpgrade5Power * d.productionUpgrade5Level;
    if (d.everythingSeesIsBought) v = v + 50;
    if (d.geniusBrainIsBought) v = v + 5000;
    if (d.ultraInstinctIsBought) v = v + 15000;
    if (Card(d, 1, 0)) v = v + 10;
    if (d.reward01_isTrue) v = v + 10;
    if (d.reward02_isTrue) v = v + 25;
    if (d.reward03_isTrue) v = v + 75;
    if (Card(d, 1, 13)) v = v + 15;
    if (Card(d, 1, 5)) v = v + 25;
    if (Card(d, 1, 10)) v = v + 100;
    if (Card(d, 1, 11)) v = v + Int32Product(d.chapter01StageUpgrade, 100);
    if (Card(d, 2, 0)) v = v + 250;
    if (Card(d, 2, 5)) v = v + 750;
    if (Card(d, 2, 10)) v = v + 1500;
    if (Card(d, 2, 11)) v = v + Int32Product(d.chapter02StageUpgrade, 500);
    if (Card(d, 3, 0)) v = v + (monster ? 240000 : 120000);
    if (Card(d, 3, 3)) v = v + (monster ? 200000 : 100000);
    if (Card(d, 3, 5)) v = v + (monster ? 1000000 : 500000);
    if (Card(d, 3, 10)) v = v + (monster ? HugeNumber(2e6f) : HugeNumber(1e6f));
    if (Card(d, 3, 11)) v = v + Int32Product(d.chapter04StageUpgrade, monster ? 400000 : 200000);
    if (Card(d, 3, 2)) v = AddPercent(v, 0.07, monster ? 2 : 1);
    if (Card(d, 4, 0)) v = v + 1.2e7;
    if (Card(d, 4, 3)) v = v + 1e7;
    if (Card(d, 4, 5)) v = v + 5e7;
    if (Card(d, 4, 10)) v = v + HugeNumber(1e8f);
    if (Card(d, 4, 11)) v = v + d.chapter06StageUpgrade * 5e6;
    if (Card(d, 4, 2)) v = AddPercent(v, 0.1);
    if (Card(d, 5, 0)) v = v + (finger ? 1.2e12 : 1.2e10);
    if (Card(d, 5, 3)) v = v + (finger ? 1e12 : 1e10);
    if (Card(d, 5, 5)) v = v + (finger ? 5e12 : 5e10);
    if (Card(d, 5, 10)) v = v + (finger ? 1e13 : 1e11);
    if (Card(d, 5, 11)) v = v + d.chapter08StageUpgrade * 5e9 * (finger ? 100 : 1);
    if (Card(d, 5, 2)) v = AddPercent(v, 0.2, finger ? 100 : 1);
    v = v + d.candleCount;
    if (d.possessionIsBought) v = v + 1e9;
    if (d.bloodyInstinctIsBought) v = v + 1e12;
    if (d.stalker2IsBought) v = AddPercent(v, 0.75);
    if (Card(d, 1, 2)) v = v + v / 100;
    if (Card(d, 2, 2)) v = AddPercent(v, 0.03);
    if (d.angelEyeIsBought) v = AddPercent(v, 0.015);
    if (d.randomBoostDiamond && d.boostChanceLevel >= 1) v = v * 100;
    if (d.randomBoostPoison && d.boostChanceLevel >= 1) v = v * 5;
    v = v + HugeNumber(items.dagger) * arenaShop->daggerPower();
    v = v + HugeNumber(items.candle) * arenaShop->candlePower();
    v = AddPercent(v, d.othersBoostLevel_03 * 0.05);
    v = AddPercent(v, d.othersBoostLevel_04 * 0.25);
    v = AddPercent(v, d.othersBoostLevel_05 * 0.25);
    v = v * HugeNumber::Pow(HugeNumber(1.1), bravery->levels[1]);
    if (d.coinsCollected >= 1e12) v = v * underworld->limboToDarkBoost();
    v = v * (HugeNumber(1) + d.bloodBoost);
    v = v * bravery->TotalBraveryBoost();
    if (d.isDoubleSanitySec) v = v * 10;
    v = AddBossBoosts(v, d, kSecondIntBoosts, kSecondDoubleBoosts);
    v = v + v * (HugeNumber(items.robe) * arenaShop->robePower());
    return v * 7500;
}
