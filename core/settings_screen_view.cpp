// The settings screen ("config") and the events screen: their content comes with the front
// door issue; until then they show their title and the way back.
#include "core/idle_game.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"

void BuildSettingsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    game.questGroup = &ui::PendingScreen(scene, &canvas, game, "questGroup", "settings", "\u2630");
}

void BuildEventsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    game.eventsGroup = &ui::PendingScreen(scene, &canvas, game, "eventsGroup", "events", "\u2709");
}
