#pragma once
// Builders of the side-world screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class UnderworldManager;
class MonsterShopManager;
class SkillTreeManager;

// The underworld hub with the canvases of its side worlds and of the arena inside it.
void BuildUnderworldScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UnderworldManager& underworld);
engine::Node& BuildMonsterShopScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, MonsterShopManager& shop);
engine::Node& BuildSkillTreeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, SkillTreeManager& tree);
// The souls a boss death pays, over every screen.
void BuildSoulsPopup(engine::Scene& scene, engine::Node& overlay, SkillTreeManager& tree);
