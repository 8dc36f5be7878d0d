// The old man's monster shop: until the side worlds fill it, its title and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/screen_views.hpp"

engine::Node& BuildMonsterShopScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, MonsterShopManager& shop) {
    shop.monsterShopGroup = &ui::PendingScreen(scene, &canvas, game, "monsterShopGroup", "monsterShop", "\u2696");
    return *shop.monsterShopGroup;
}
