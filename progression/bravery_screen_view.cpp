// The bravery screen: until the progression subsystem fills it, its title and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/screen_views.hpp"

void BuildBraveryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BraveryManager& bravery) {
    bravery.bravery = &ui::PendingScreen(scene, &canvas, game, "bravery", "braveryUpgrades", "\u2665");
}
