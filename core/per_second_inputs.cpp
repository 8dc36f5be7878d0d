/*
 * Compares each income input with the value kept from the last read and overwrites it when they
 * differ. Read passes one flag through a row of Take calls, so a single pass both detects a change
 * and leaves the struct current. Powers and boosts that do not count at present are taken as a
 * default value.
 */
#include "core/per_second_inputs.hpp"

#include "core/idle_game.hpp"
#include "core/income_terms.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

namespace {

// With a braced list as second argument, T is deduced from the kept field alone, so the list must
// follow that field's element order.
template <class T>
void Take(T& kept, const T& now, bool& changed) {
    if (kept == now) return;
    kept = now;
    // Set but never cleared here, so an early difference outlives later equal inputs.
    changed = true;
}

constexpr std::size_t kCards = 14;

// Card n becomes bit n, so cards 0 and 3 bought give 1 + 8 = 9; fourteen cards fit the 16 bits.
std::uint16_t CardBits(const BoolArray& bought) {
    std::uint16_t bits = 0;
    for (std::size_t card = 0; card < kCards && card < bought.size(); ++card)
        bits = static_cast<std::uint16_t>(bits | (bought[card] ? 1u << card : 0u));
    return bits;
}

}  // namespace

bool PerSecondInputs::Read(const PlayerData& d, const SaveSystem& items, const IncomeTerms& terms) {
    bool changed = false;
    Take(production1, d.productionUpgrade1Level, changed);
    Take(productionPower, {d.productionUpgrade2Power, d.productionUpgrade3Power, d.productionUpgrade4Power,
                           d.productionUpgrade5Power}, changed);
    Take(productionLevel, {d.productionUpgrade2Level, d.productionUpgrade3Level, d.productionUpgrade4Level,
                           d.productionUpgrade5Level}, changed);
    Take(everythingSees, d.everythingSeesIsBought, changed);
    Take(geniusBrain, d.geniusBrainIsBought, changed);
    Take(ultraInstinct, d.ultraInstinctIsBought, changed);
    Take(rewards, {d.reward01_isTrue, d.reward02_isTrue, d.reward03_isTrue}, changed);
    Take(cards, {CardBits(d.monsterUpgrades), CardBits(d.monsterUpgrades02), CardBits(d.monsterUpgrades03),
                 CardBits(d.monsterUpgrades04), CardBits(d.monsterUpgrades05)}, changed);
    Take(chapterStages, {d.chapter01StageUpgrade, d.chapter02StageUpgrade, d.chapter04StageUpgrade,
                         d.chapter06StageUpgrade, d.chapter08StageUpgrade}, changed);
    Take(monster, d.theMonsterIsBought, changed);
    Take(finger, d.fingerIsBought, changed);
    Take(candleCount, d.candleCount, changed);
    Take(possession, d.possessionIsBought, changed);
    Take(bloodyInstinct, d.bloodyInstinctIsBought, changed);
    Take(stalker2, d.stalker2IsBought, changed);
    Take(angelEye, d.angelEyeIsBought, changed);
    Take(diamond, d.randomBoostDiamond && d.boostChanceLevel >= 1, changed);
    Take(poison, d.randomBoostPoison && d.boostChanceLevel >= 1, changed);
    Take(dagger, items.dagger, changed);
    // Must come after dagger is taken, since the fresh count decides here; with none held, a
    // moving power goes unnoticed.
    Take(daggerPower, dagger != 0 ? terms.daggerPower() : HugeNumber(), changed);
    Take(candle, items.candle, changed);
    Take(candlePower, candle != 0 ? terms.candlePower() : HugeNumber(), changed);
    Take(othersBoost, {d.othersBoostLevel_03, d.othersBoostLevel_04, d.othersBoostLevel_05}, changed);
    Take(secondBravery, terms.secondBravery(), changed);
    // The running total is reduced to a yes or no, so its growth counts as a change only when it
    // crosses the gate.
    Take(pastUnderworldGate, d.coinsCollected >= IdleGame::kUnderworldBoostGate, changed);
    Take(underworldBoost, pastUnderworldGate ? terms.limboToDarkBoost() : HugeNumber(), changed);
    Take(bloodBoost, d.bloodBoost, changed);
    Take(braveryBoost, terms.braveryBoost(), changed);
    Take(doubleSanity, d.isDoubleSanitySec, changed);
    return changed;
}
