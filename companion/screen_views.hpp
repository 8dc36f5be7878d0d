#pragma once
// Builders of the companion's screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;

engine::Node& BuildAchievementScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
engine::Node& BuildDiaryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
