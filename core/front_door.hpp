#pragma once
// The front door's managers that nothing else in the scene holds: the rating prompt, the two
// timed offers, the developer keys and the back key, with their canvases. The composition root
// calls this once the game's screens, the transition and the overlays stand.
#include "engine/scene.hpp"

class IdleGame;
class StartMenuManager;
class SettingsManager;
class OfferTurns;
class RandomUpgrade;

// Returns the random boost, for the Friend's voice.
RandomUpgrade& BuildFrontDoor(engine::Scene& scene, IdleGame& game, engine::Node& gameCanvas, StartMenuManager& startMenu,
                    SettingsManager& settings, OfferTurns& turns);
