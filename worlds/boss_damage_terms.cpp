/*
 * Computes what bought skills and shop cards add to a boss tap, reading the record without
 * changing it; the caller passes its running damage from one function to the next.
 */
#include "worlds/boss_damage_terms.hpp"

#include "core/player_data.hpp"
#include "worlds/monster_shop_cards.hpp"

namespace {
constexpr int kDamageCard = 6;

// A list shorter than the card's index counts as unbought instead of being read past its end.
bool Bought(const BoolArray& level, int card) {
    return static_cast<std::size_t>(card) < level.size() && level[static_cast<std::size_t>(card)];
}
}  // namespace

HugeNumber SkillDamageTerms(const PlayerData& d) {
    HugeNumber terms = HugeNumber(d.scytheCount) + HugeNumber(d.hungryEyesCount);
    if (d.chefIsBought) terms = terms + 1000;
    if (d.deadTreeIsBought) terms = terms + 2000;
    if (d.poisonIsBought) terms = terms + 10000;
    return terms;
}

HugeNumber ApplySkillDamageFactors(const PlayerData& d, HugeNumber damage) {
    if (d.dreamLordIsBought) damage = damage * 1.01;
    if (d.giantIsBought) damage = damage * 1.1;
    return damage;
}

HugeNumber AddCardDamageShares(const PlayerData& d, HugeNumber damage) {
    const BoolArray* const levels[] = {&d.monsterUpgrades02, &d.monsterUpgrades03, &d.monsterUpgrades04,
                                       &d.monsterUpgrades05};
    // Shares add up and don't compound: 1000 with levels 2 and 3 bought becomes 1000 + 50 + 60 =
    // 1110.
    const HugeNumber base = damage;
    for (int level = 2; level <= kShopLevels; ++level)
        if (Bought(*levels[level - 2], kDamageCard))
            damage = damage + base * (CardAt(level, kDamageCard).value / 100);
    return damage;
}
