/*
 * Holds the fixed price and effect of each shop card and writes a bought card's one-time effect
 * into the record. Both tables are indexed by level - 1 and card with no range check, so callers
 * must pass level 1 to 5 and card 0 to 13. Price and effect of a card sit at the same position in
 * the two tables, so a change of order must be made in both. Charging the price and setting the
 * bought flag are left to the caller.
 */
#include "worlds/monster_shop_cards.hpp"

#include "core/player_data.hpp"

namespace {

// The prices of level 3's cards 0 to 9 and of levels 4 and 5 are single-precision values.
constexpr double kPrices[kShopLevels][kCardsPerLevel] = {
    {100, 50000, 50000, 1000, 25500, 40000, 5400, 900, 22000, 650000, 200000, 15000, 250000, 1666},
    {1e6, 1.5e6, 7.5e6, 300000, 1.5e7, 5e7, 1e7, 2e7, 2e7, 6.5e6, 3e7, 2e8, 5e6, 1e8},
    {5e14f, 5.5e14f, 1e15f, 1e14f, 9e14f, 9e14f, 2e15f, 3e15f, 7e14f, 2.05e14f, 4e15, 6e15, 1e15, 4e16},
    {5e20f, 5.5e20f, 1e20f, 1e20f, 9e20f, 9e20f, 2e21f, 3e21f, 7e20f, 2.05e20f, 4e21f, 6e21f, 1e21f, 4e22f},
    {5e26f, 5.5e26f, 1e26f, 1e26f, 9e26f, 9e26f, 2e27f, 3e27f, 7e26f, 2.05e26f, 4e27f, 6e27f, 1e27f, 4e28f},
};

using K = CardKind;
// Card 6 of level 5 is a keepsake: bought, it gives nothing.
constexpr Card kCards[kShopLevels][kCardsPerLevel] = {
    {{K::PerSecond, 10}, {K::PerTap, 100}, {K::PercentSecond, 1}, {K::PerTap, 10}, {K::PercentTap, 1},
     {K::PerSecond, 25}, {K::ClickCount, 5}, {K::Critical, 1}, {K::PerTap, 50}, {K::OfferBonus, 1},
     {K::PerSecond, 100}, {K::PerStage, 100, 1}, {K::AutoTap, 10}, {K::PerSecond, 15}},
    {{K::PerSecond, 250}, {K::PerTap, 250}, {K::PercentSecond, 3}, {K::PerTap, 75}, {K::PercentTap, 3},
     {K::PerSecond, 750}, {K::BossDamage, 5}, {K::Critical, 10}, {K::PercentTap, 10}, {K::OfferBonus, 11},
     {K::PerSecond, 1500}, {K::PerStage, 500, 2}, {K::AutoTap, 9}, {K::Souls, 2}},
    {{K::PerSecond, 120000}, {K::PerTap, 250000}, {K::PercentSecond, 7}, {K::PerSecond, 100000},
     {K::PercentTap, 7}, {K::PerSecond, 500000}, {K::BossDamage, 6}, {K::Critical, 30}, {K::PercentTap, 10},
     {K::OfferBonus, 21}, {K::PerSecond, 1e6}, {K::PerStage, 200000, 4}, {K::AutoTap, 8}, {K::Souls, 4}},
    {{K::PerSecond, 1.2e7}, {K::PerTap, 2.5e7}, {K::PercentSecond, 10}, {K::PerSecond, 1e7}, {K::PercentTap, 10},
     {K::PerSecond, 5e7}, {K::BossDamage, 12}, {K::Critical, 50}, {K::PercentTap, 20}, {K::OfferBonus, 71},
     {K::PerSecond, 1e8}, {K::PerStage, 5e6, 6}, {K::AutoTap, 7}, {K::Souls, 8}},
    {{K::PerSecond, 1.2e10}, {K::PerTap, 2.5e10}, {K::PercentSecond, 20}, {K::PerSecond, 1e10},
     {K::PercentTap, 20}, {K::PerSecond, 5e10}, {K::Keepsake, 0}, {K::Critical, 70}, {K::PercentTap, 35},
     {K::OfferBonus, 146}, {K::PerSecond, 1e11}, {K::PerStage, 5e9, 8}, {K::AutoTap, 6}, {K::Souls, 10}},
};

// Card 7's critical-chance field of each level.
constexpr int PlayerData::*kCriticalFields[kShopLevels] = {
    &PlayerData::monsterShop_CriticalChanceChapter01, &PlayerData::monsterShop_CriticalChanceChapter02,
    &PlayerData::monsterShop_CriticalChanceChapter03, &PlayerData::monsterShop_CriticalChanceChapter04,
    &PlayerData::monsterShop_CriticalChanceChapter05,
};

}  // namespace

HugeNumber CardPrice(int level, int card) { return HugeNumber(kPrices[level - 1][card]); }

// Level 3 is narrowed to float. Its cards 0 to 9 are float values already and don't change, but
// cards 10 to 13 are rounded: floats near 4e15 lie 2^28 apart, so the charge can differ from
// CardPrice by up to about 1.3e8.
HugeNumber CardCharge(int level, int card) {
    const double price = kPrices[level - 1][card];
    return level == 3 ? HugeNumber(static_cast<float>(price)) : HugeNumber(price);
}

const Card& CardAt(int level, int card) { return kCards[level - 1][card]; }

// Call it once per purchase: the click count, the level 1 offer bonus and the souls are added to,
// so a second call would give them twice.
void ApplyCard(PlayerData& d, int level, int card) {
    const Card& c = CardAt(level, card);
    switch (c.kind) {
        case CardKind::ClickCount: d.clickCount1Level += static_cast<int>(c.value); break;
        case CardKind::Critical: d.*kCriticalFields[level - 1] = static_cast<int>(c.value); break;
        // Level 1 has a counter of its own; levels 2 to 5 share one field, which is overwritten
        // with 1 to 4 and not summed.
        case CardKind::OfferBonus:
            if (level == 1) d.adBonusUpgrade += 1;
            else d.adBonusUpgrade2 = level - 1;
            break;
        case CardKind::AutoTap: d.autoClickUpgradeLevel = level; break;
        case CardKind::Souls: d.souls = d.souls + HugeNumber(c.value); break;
        default: break;  // read from the bought flag by the formulas
    }
}
