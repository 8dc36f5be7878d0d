// The automators: until the progression subsystem fills it, its title and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "progression/screen_views.hpp"

void BuildAutoScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    game.autoGroup = &ui::PendingScreen(scene, &canvas, game, "autoGroup", "automators", "\u2699");
}
