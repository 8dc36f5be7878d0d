#pragma once
// Builders of the companion's screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;

void BuildAchievementScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
void BuildDiaryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
