// The damage of one tap on a boss, in its fixed order: the flat terms, the Monster World's
// boost, the two skill factors, then (outside the Friend's fight and the developer's endless
// damage) the monster-shop cards' shares and the timed boost.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "core/idle_game.hpp"
#include "core/save_system.hpp"
#include "worlds/underworld_manager.hpp"

namespace {
constexpr std::size_t kDamageCard = 6;
double CardShare(const BoolArray& level, float share) {
    return kDamageCard < level.size() && level[kDamageCard] ? static_cast<double>(share) : 0.0;
}
}  // namespace

HugeNumber BossFightManager::MonstersDamage() const {
    const PlayerData& d = *data;
    HugeNumber x = d.monsterPenetration + HugeNumber(static_cast<std::int64_t>(d.darkUpgradeLevel3) * 1000);
    x = x + HugeNumber(d.chefIsBought ? 1000 : 0) + HugeNumber(d.deadTreeIsBought ? 2000 : 0) +
        HugeNumber(d.poisonIsBought ? 10000 : 0) + HugeNumber(d.scytheCount) + HugeNumber(d.hungryEyesCount);
    x = x + HugeNumber(TapItemDamage(d)) + HugeNumber(static_cast<float>(d.fearUpgradeLevel3) * 3000.0f) + fearPerSecond +
        d.dreadlingDamageMonsterWorld;
    if (game && game->underworld) x = x * game->underworld->limboToMonsterBoost();
    if (d.dreamLordIsBought) x = x + x * HugeNumber(0.01);
    if (d.giantIsBought) x = x + x * HugeNumber(0.1);

    if (!d.reflexIsAlive && d.friendIsAlive) return d.damageInFriend;
    if (d.infiniteDamage) return x + HugeNumber(2e20f);
    HugeNumber y = x + x * HugeNumber(CardShare(d.monsterUpgrades02, 0.05f)) +
                   x * HugeNumber(CardShare(d.monsterUpgrades03, 0.06f)) +
                   x * HugeNumber(CardShare(d.monsterUpgrades04, 0.12f));
    if (gameData && gameData->isDreadlingDamageAd) y = y + y * HugeNumber(0.25);
    return y;
}
