#pragma once
// The Friend's explanations of a screen on the player's first visits, hooked on the screens'
// opening.
class ScreenTable;
class FriendManager;
class PlayerData;

void RegisterScreenTutorialHooks(ScreenTable& screens, FriendManager& friendManager, PlayerData& data);
