// The achievements: until the companion subsystem fills them, their title and the way back.
#include "companion/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"

engine::Node& BuildAchievementScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    return ui::PendingScreen(scene, &canvas, game, "achievementGroup", "achievments", "\u2605");
}
