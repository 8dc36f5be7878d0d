// The events screen: what it shows is still to come; until then its title and the way back.
#include "core/idle_game.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"

engine::Node& BuildEventsScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game) {
    return ui::PendingScreen(scene, &canvas, game, "eventsGroup", "events", "\u2709");
}
