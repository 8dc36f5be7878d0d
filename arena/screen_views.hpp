#pragma once
// Builders of the arena's screens, each beside its manager.
#include "engine/scene.hpp"

class ArenaManager;

// The arena's screen inside the underworld hub's arena canvas.
void BuildArenaScreen(engine::Scene& scene, engine::Node& arenaCanvas, ArenaManager& arena);
