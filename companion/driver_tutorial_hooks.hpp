#pragma once
// The Friend's lessons that the game's own course starts: checks over the record at fixed
// points of the driver's frame (core/driver_hooks.hpp) and a tap's, registered by the
// companion's builder; and the title's start of the first lesson.
#include <functional>

struct DriverHooks;
class IdleGame;
class FriendManager;
class AchievManager;
class BossFightManager;
class PopupQueue;
class ScreenTable;
class PlayerData;

struct FriendLessonParts {
    IdleGame& game;
    FriendManager& friendManager;
    AchievManager& achievements;
    BossFightManager& bossFight;
    const PopupQueue& popups;  // the prompts wait while popups wait in line
    ScreenTable& screens;
};
void RegisterDriverTutorialHooks(DriverHooks& hooks, const FriendLessonParts& parts);

// What the title's play and the naming's confirm call: a new game's first lesson begins, or the
// one under way goes on.
std::function<void()> BeginTutorial(PlayerData& data, FriendManager& friendManager);
