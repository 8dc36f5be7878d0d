#pragma once
// The Friend's explanations of a screen on the player's first visits, hooked on the screens'
// opening; and its lessons on the boss screen, hooked on its entries and splash arts.
class ScreenTable;
class FriendManager;
class PlayerData;
class BossScreenManager;
class IdleGame;
class AchievManager;

void RegisterScreenTutorialHooks(ScreenTable& screens, FriendManager& friendManager, PlayerData& data);
void RegisterBossScreenTutorialHooks(BossScreenManager& bossScreen, IdleGame& game, FriendManager& friendManager,
                                     AchievManager& achievements);
