#pragma once
// Builders of the side-world screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class UnderworldManager;
class ArenaManager;
class MonsterShopManager;

// The underworld hub with its side worlds and the arena screen inside it.
void BuildUnderworldScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UnderworldManager& underworld,
                           ArenaManager& arena);
void BuildMonsterShopScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, MonsterShopManager& shop);
void BuildSkillTreeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game);
