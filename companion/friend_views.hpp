#pragma once
// The builder of the Friend's panel and of the tutorial's hints inside the other screens.
#include "engine/scene.hpp"

class IdleGame;
class ScreenTable;
class FriendManager;
class UpgradeManager;
class BraveryManager;
class UnderworldManager;

// Builds the panel on a canvas of its own and the hints into the screens already built.
void BuildFriend(engine::Scene& scene, ScreenTable& screens, IdleGame& game, FriendManager& f, UpgradeManager& upgrades,
                 BraveryManager& bravery, UnderworldManager& underworld);
