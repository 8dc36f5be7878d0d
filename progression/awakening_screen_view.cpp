// The awakening screen: until the progression subsystem fills it, its title and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "progression/screen_views.hpp"

void BuildAwakeningScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    game.awakeningGroup = &ui::PendingScreen(scene, &canvas, game, "awakeningGroup", "AwakeningText", "\u263D");
}
