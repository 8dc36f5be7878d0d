// The damage the arena items and the trophies deal, term by term in the order the balance
// rests on: flat items, then the trophies, then the percent items.
#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/boss_trophies.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

using arena::ArenaItems;
using arena::ItemUse;

namespace {

// count × power of every item of that use, in index order.
HugeNumber AddAll(HugeNumber d, const SaveSystem& record, ItemUse use) {
    for (int i = 0; i < arena::kItemCount; ++i)
        if (ArenaItems()[static_cast<size_t>(i)].use == use)
            d = d + HugeNumber(record.*ArenaItems()[static_cast<size_t>(i)].count) * arena::ItemPower(record, i);
    return d;
}

}  // namespace

HugeNumber ArenaShopManager::TotalDamageValue() const {
    HugeNumber d = AddAll(50, *gameData, ItemUse::FlatTapDamage);
    for (const arena::Trophy& t : arena::Trophies())
        if (gameData->*t.claimed) d = d * HugeNumber(t.tapFactor);
    for (int i = 0; i < arena::kItemCount; ++i)
        if (ArenaItems()[static_cast<size_t>(i)].use == ItemUse::PercentTapDamage)
            d = d + d * (arena::ItemPower(*gameData, i) * HugeNumber(gameData->*ArenaItems()[static_cast<size_t>(i)].count));
    return d;
}

HugeNumber ArenaShopManager::DamageManager() const {
    HugeNumber d = TotalDamageValue();
    const int blocks = arenaManager ? arenaManager->damageIncreaseCount : 0;
    if (gameData->banishedNecklace >= 1 && blocks >= 1)
        d = d + d * ((banishedNecklacePower() * HugeNumber(gameData->banishedNecklace)) * HugeNumber(blocks));
    if (data && data->infiniteDamage) d = d + HugeNumber(1e200);
    return d;
}

HugeNumber ArenaShopManager::DamagePerSecond() const {
    HugeNumber s = AddAll(1, *gameData, ItemUse::DamagePerSecond);
    for (const arena::Trophy& t : arena::Trophies())
        if (gameData->*t.claimed) s = s * HugeNumber(t.perSecondFactor);
    return s;
}
