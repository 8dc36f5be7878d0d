// The underworld hub: until the side worlds fill it, its title and the way back, with the
// world and arena canvases the music listens to, all closed. The arena fills its own canvas.
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "worlds/screen_views.hpp"
#include "worlds/underworld_manager.hpp"

void BuildUnderworldScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UnderworldManager& underworld) {
    engine::Node& hub = scene.CreateNode("underworldGroup", &canvas);
    hub.rect.Stretch();
    engine::Node& limbo = ui::PendingScreen(scene, &hub, game, "limbo", "underworlds", "\u2625");
    limbo.SetActive(true);
    auto world = [&](const char* name) -> engine::Node& {
        engine::Node& n = scene.CreateNode(name, &hub);
        n.rect.Stretch();
        n.SetActive(false);
        return n;
    };
    underworld.underworldGroup = game.underworldGroup = &hub;
    underworld.limbo = &limbo;
    underworld.darkWorld = &world("darkWorld");
    underworld.monsterWorld = &world("monsterWorld");
    underworld.arena = &world("arena");
    hub.SetActive(false);
}
