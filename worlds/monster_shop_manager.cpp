#include "worlds/monster_shop_manager.hpp"

#include "core/player_data.hpp"
#include "core/sound_manager.hpp"

void MonsterShopManager::UpgradesLevel01() { data->monsterUpgradeLevel01_isFirstTime = false; }

void MonsterShopManager::CloseShop() {
    if (Shown(monsterShopGroup)) SoundManager::PlaySound("close");
}
