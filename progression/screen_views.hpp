#pragma once
// Builders of the progression screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class BraveryManager;

void BuildUpgradeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
void BuildBraveryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BraveryManager& bravery);
void BuildAwakeningScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
void BuildAutoScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
