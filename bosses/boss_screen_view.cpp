// The boss selection screen: until the boss fights fill it, its title, the pieces the screen
// switch shows by the Friend's state, and the way back.
#include "bosses/boss_screen_manager.hpp"
#include "bosses/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"

engine::Node& BuildBossScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BossScreenManager& bossScreen) {
    engine::Node& screen = ui::PendingScreen(scene, &canvas, game, "bossScreenGroup", "bossRoom", "\u2620");
    for (auto [field, name] : {std::pair{&BossScreenManager::defautBg, "defautBg"},
                               std::pair{&BossScreenManager::postItTab, "postItTab"},
                               std::pair{&BossScreenManager::offerTab, "offerTab"},
                               std::pair{&BossScreenManager::arenaTab, "arenaTab"}}) {
        engine::Node& n = scene.CreateNode(name, &screen);
        bossScreen.*field = &n;
    }
    return screen;
}
