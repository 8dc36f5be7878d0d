#pragma once
// Builders of what the economy shows in the scene.
#include "engine/scene.hpp"

class IdleGame;
class OfflineManager;

// Over the main screen's room: the ten places of the boost objects, the critical-tap texts, the
// streak feedback picture, the floating numbers, and the templates the tap copies.
void BuildTapEffects(engine::Scene& scene, engine::Node& mainGroup, IdleGame& game);
// The popup with the time away and the offline earnings, over every screen.
void BuildOfflinePopup(engine::Scene& scene, engine::Node& canvas, OfflineManager& offline);
