// The souls skill tree: until the side worlds fill it, its title and the way back.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "worlds/screen_views.hpp"

engine::Node& BuildSkillTreeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    return ui::PendingScreen(scene, &canvas, game, "primeGroup", "skillTree", "\u2698");
}
