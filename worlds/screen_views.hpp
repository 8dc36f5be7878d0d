#pragma once
// Builders of the side-world screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class UnderworldManager;
class MonsterShopManager;
class SkillTreeManager;
class SideWorld;

// The underworld hub; the side worlds and the arena have screens of their own beside it.
void BuildUnderworldScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UnderworldManager& underworld);
// A side world's screen over its table.
engine::Node& BuildSideWorldScreen(engine::Scene& scene, engine::Node& canvas, SideWorld& world);
engine::Node& BuildMonsterShopScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, MonsterShopManager& shop);
engine::Node& BuildSkillTreeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, SkillTreeManager& tree);
// The burst of souls where souls are given: a template that removes itself once it has faded.
engine::Node& SoulBurst(engine::Scene& scene, engine::Node* parent);
// The souls a boss death pays, over every screen.
void BuildSoulsPopup(engine::Scene& scene, engine::Node& overlay, SkillTreeManager& tree);
