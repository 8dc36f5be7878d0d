// The arena's screen: until the arena fills it, the run screen the music listens to, closed.
#include "arena/arena_manager.hpp"
#include "arena/screen_views.hpp"

void BuildArenaScreen(engine::Scene& scene, engine::Node& arenaCanvas, ArenaManager& arena) {
    engine::Node& fight = scene.CreateNode("fightScreen", &arenaCanvas);
    fight.SetActive(false);
    arena.fightScreen = &fight;
}
