// The arena's part of the scene: the arena and its item shop, with the arena's screen inside
// the underworld hub.
#include "app/subsystem_builders.hpp"
#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/music_manager.hpp"
#include "worlds/underworld_manager.hpp"

void BuildArena(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    auto& arenaShop = Manager<ArenaShopManager>(scene, "ArenaShopManager");
    arenaShop.gameData = b.gameData;
    b.game->arenaShop = &arenaShop;
    auto& arena = Manager<ArenaManager>(scene, "ArenaManager");
    b.music->arenaManager = &arena;

    BuildArenaScreen(scene, *b.underworld->arena, arena);
}
