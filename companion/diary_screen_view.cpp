// The story diary: until the companion subsystem fills it, its title and the way back.
#include "companion/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"

engine::Node& BuildDiaryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    return ui::PendingScreen(scene, &canvas, game, "diaryGroup", "journal", "\u270E");
}
