#pragma once
// Builders of the boss screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class BossScreenManager;
class BossFightManager;

engine::Node& BuildBossScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BossScreenManager& bossScreen);
void BuildBossFightScreen(engine::Scene& scene, engine::Node& canvas, BossFightManager& fights);
// The effect a hit spawner shows: one of four marks of a blow.
engine::Prefab HitEffectPrefab(int variant);
