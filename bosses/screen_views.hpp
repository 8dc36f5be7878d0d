#pragma once
// Builders of the boss screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class BossScreenManager;
class BossFightManager;
struct BossRow;

engine::Node& BuildBossScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BossScreenManager& bossScreen);
void BuildBossFightScreen(engine::Scene& scene, engine::Node& canvas, BossFightManager& fights);
// The effect a hit spawner shows: one of four marks of a blow.
engine::Prefab HitEffectPrefab(int variant);
// Drops of blood that spatter from a blow and fall.
engine::Node& BloodPrefab(engine::Scene& scene, engine::Node* parent);
// A boss drawn as its fight draws it, in a 700 x 700 box centred on its parent.
engine::Node& BossPortrait(engine::Scene& scene, engine::Node& parent, const BossRow& boss);
class BossProgressBar;
// The bar towards the next boss, under the main screen's own progress line.
void BuildBossProgressBar(engine::Scene& scene, engine::Node& mainScreen, BossProgressBar& bar);
// The same percentage in the Friend's lesson on the Dreadlings, beside its button.
void BuildBossProgressTutorialText(engine::Scene& scene, engine::Node& lesson, BossProgressBar& bar);
class BossTutorial;
// The fights' lesson over the fight canvas.
void BuildBossTutorial(engine::Scene& scene, engine::Node& fightCanvas, BossTutorial& tutorial);
class BossDialogue;
// The talk before a fight, in the middle of that boss's fight; it starts closed and at its first question.
void BuildPrefightDialogue(engine::Scene& scene, BossFightManager& fights, BossDialogue& talk);
class DreadlingsUpgrades;
class BossUpgradesManager;
// What every fight's shop and stats tabs hold.
void BuildBossShop(engine::Scene& scene, const BossUpgradesManager& tabs, DreadlingsUpgrades& shop);
// The fights' tab bar and every boss's empty tabs, over the fight canvas.
void BuildBossTabBar(engine::Scene& scene, engine::Node& fightsCanvas, BossUpgradesManager& tabs,
                     const BossFightManager& fights);
