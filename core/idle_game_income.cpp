// The two income formulas: sanity per tap and sanity per second. Both read the records and the
// later subsystems' terms (core/income_terms.hpp) on every call; the income per second keeps its
// part before the bosses' boosts with the inputs it read (core/per_second_inputs.hpp). The order
// of the steps is the game's balance (what a factor scales and what escapes it), so keep it
// exactly as it stands.
#include <vector>

#include "core/idle_game.hpp"
#include "core/income_terms.hpp"
#include "core/per_second_inputs.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

namespace {

// Card `card` (0 to 13) of monster-shop level `level` (1 to 5) is bought. A missing or short
// array (a record that was never reset) counts as nothing bought.
bool Card(const PlayerData& d, int level, int card) {
    static constexpr BoolArray PlayerData::*kLevels[] = {&PlayerData::monsterUpgrades, &PlayerData::monsterUpgrades02,
                                                         &PlayerData::monsterUpgrades03, &PlayerData::monsterUpgrades04,
                                                         &PlayerData::monsterUpgrades05};
    const BoolArray& bought = d.*kLevels[level - 1];
    return static_cast<std::size_t>(card) < bought.size() && bought[static_cast<std::size_t>(card)];
}

// A percentage step: t = v × p, strengthened by a skill's factor, then added. A zero percentage
// is skipped: v × 0 is zero, and a sum plus zero is the sum unchanged.
HugeNumber AddPercent(HugeNumber v, double p, double factor = 1) {
    if (p == 0) return v;
    HugeNumber t = v * p;
    if (factor != 1) t = t * factor;
    return v + t;
}

// Items of a power added flat, or as a share of the sum; no items add nothing, as above.
HugeNumber AddItems(HugeNumber v, int count, const IncomeTerms::Factor& power) {
    return count == 0 ? v : v + HugeNumber(count) * power();
}
HugeNumber AddItemShare(HugeNumber v, int count, const IncomeTerms::Factor& power) {
    return count == 0 ? v : v + v * (HugeNumber(count) * power());
}

// The tap offer's extra percentage by the bought step 0 to 4 of its card.
constexpr double kOfferBonus[] = {0.01, 0.11, 0.21, 0.71, 1.46};

}  // namespace

HugeNumber IdleGame::TotalClickValue() {
    const PlayerData& d = *data;
    const SaveSystem& items = *gameData;
    const IncomeTerms& terms = scene().Get<IncomeTerms>();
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
    v = AddItems(v, items.dagger, terms.daggerPower);
    v = AddItems(v, items.candle, terms.candlePower);
    v = AddPercent(v, d.othersBoostLevel_01 * 0.01);
    v = AddPercent(v, d.othersBoostLevel_02 * 0.1);
    v = AddPercent(v, d.othersBoostLevel_05 * 0.1);
    v = v * (HugeNumber(1) + d.clickBoost);
    v = v * terms.tapBravery();
    v = v * terms.braveryBoost();
    v = terms.tapBossBoosts(v, d);
    v = AddItemShare(v, items.stone, terms.stonePower);
    if (d.isDoubleSanityTap) v = v * 10;
    if (d.isDoubleSanityTap && d.adBonusUpgrade == 1 && d.adBonusUpgrade2 >= 0 &&
        d.adBonusUpgrade2 < static_cast<int>(std::size(kOfferBonus)))
        v = AddPercent(v, kOfferBonus[d.adBonusUpgrade2]);
    return v * 10;
}

namespace {

// The income per second up to the bosses' boosts, from its inputs alone.
HugeNumber PerSecondBeforeBosses(const PerSecondInputs& in) {
    const bool monster = in.monster;
    const bool finger = in.finger;
    HugeNumber v = 0;
    v = v + in.production1;
    for (size_t tier = 0; tier < in.productionPower.size(); ++tier)
        v = v + in.productionPower[tier] * in.productionLevel[tier];
    if (in.everythingSees) v = v + 50;
    if (in.geniusBrain) v = v + 5000;
    if (in.ultraInstinct) v = v + 15000;
    if (in.Card(1, 0)) v = v + 10;
    if (in.rewards[0]) v = v + 10;
    if (in.rewards[1]) v = v + 25;
    if (in.rewards[2]) v = v + 75;
    if (in.Card(1, 13)) v = v + 15;
    if (in.Card(1, 5)) v = v + 25;
    if (in.Card(1, 10)) v = v + 100;
    if (in.Card(1, 11)) v = v + Int32Product(in.chapterStages[0], 100);
    if (in.Card(2, 0)) v = v + 250;
    if (in.Card(2, 5)) v = v + 750;
    if (in.Card(2, 10)) v = v + 1500;
    if (in.Card(2, 11)) v = v + Int32Product(in.chapterStages[1], 500);
    if (in.Card(3, 0)) v = v + (monster ? 240000 : 120000);
    if (in.Card(3, 3)) v = v + (monster ? 200000 : 100000);
    if (in.Card(3, 5)) v = v + (monster ? 1000000 : 500000);
    if (in.Card(3, 10)) v = v + (monster ? HugeNumber(2e6f) : HugeNumber(1e6f));
    if (in.Card(3, 11)) v = v + Int32Product(in.chapterStages[2], monster ? 400000 : 200000);
    if (in.Card(3, 2)) v = AddPercent(v, 0.07, monster ? 2 : 1);
    if (in.Card(4, 0)) v = v + 1.2e7;
    if (in.Card(4, 3)) v = v + 1e7;
    if (in.Card(4, 5)) v = v + 5e7;
    if (in.Card(4, 10)) v = v + HugeNumber(1e8f);
    if (in.Card(4, 11)) v = v + in.chapterStages[3] * 5e6;
    if (in.Card(4, 2)) v = AddPercent(v, 0.1);
    if (in.Card(5, 0)) v = v + (finger ? 1.2e12 : 1.2e10);
    if (in.Card(5, 3)) v = v + (finger ? 1e12 : 1e10);
    if (in.Card(5, 5)) v = v + (finger ? 5e12 : 5e10);
    if (in.Card(5, 10)) v = v + (finger ? 1e13 : 1e11);
    if (in.Card(5, 11)) v = v + in.chapterStages[4] * 5e9 * (finger ? 100 : 1);
    if (in.Card(5, 2)) v = AddPercent(v, 0.2, finger ? 100 : 1);
    v = v + in.candleCount;
    if (in.possession) v = v + 1e9;
    if (in.bloodyInstinct) v = v + 1e12;
    if (in.stalker2) v = AddPercent(v, 0.75);
    if (in.Card(1, 2)) v = v + v / 100;
    if (in.Card(2, 2)) v = AddPercent(v, 0.03);
    if (in.angelEye) v = AddPercent(v, 0.015);
    if (in.diamond) v = v * 100;
    if (in.poison) v = v * 5;
    if (in.dagger != 0) v = v + HugeNumber(in.dagger) * in.daggerPower;
    if (in.candle != 0) v = v + HugeNumber(in.candle) * in.candlePower;
    v = AddPercent(v, in.othersBoost[0] * 0.05);
    v = AddPercent(v, in.othersBoost[1] * 0.25);
    v = AddPercent(v, in.othersBoost[2] * 0.25);
    v = v * in.secondBravery;
    if (in.pastUnderworldGate) v = v * in.underworldBoost;
    v = v * (HugeNumber(1) + in.bloodBoost);
    v = v * in.braveryBoost;
    if (in.doubleSanity) v = v * 10;
    return v;
}

}  // namespace

// The part before the bosses' boosts is kept with its inputs, read afresh on every call: the
// frame asks for the income several times over while they seldom change.
HugeNumber IdleGame::TotalCoinsPerSecond() {
    const IncomeTerms& terms = scene().Get<IncomeTerms>();
    if (perSecondInputs_.Read(*data, *gameData, terms) || !perSecondKept_) {
        perSecondBeforeBosses_ = PerSecondBeforeBosses(perSecondInputs_);
        perSecondKept_ = true;
    }
    HugeNumber v = terms.secondBossBoosts(perSecondBeforeBosses_, *data);
    v = AddItemShare(v, gameData->robe, terms.robePower);
    return v * 7500;
}
