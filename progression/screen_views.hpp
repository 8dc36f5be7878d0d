#pragma once
// Builders of the progression screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;
class BraveryManager;
class BraveryAdsManager;
class AwakeningManager;
class AutomatorManager;
class GameProgressManager;
class UpgradeManager;

engine::Node& BuildUpgradeScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, UpgradeManager& shop);
void BuildBraveryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, BraveryManager& bravery);
// The header's bravery side shows the manager's points and boost.
void ShowBraveryInHeader(IdleGame& game, BraveryManager& bravery);
engine::Node& BuildAwakeningScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, AwakeningManager& awakening);
// The progress bar on the main screen, and the chapters' props and boss figures in its room.
void BuildGameProgress(engine::Scene& scene, IdleGame& game, GameProgressManager& progress);
// The bravery points offer's panel, over every screen.
void BuildBraveryOffer(engine::Scene& scene, engine::Node& layer, BraveryAdsManager& offer);
void BuildAutoScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, AutomatorManager& automators);
