#include "companion/friend_manager.hpp"

#include "core/idle_game.hpp"
#include "core/player_data.hpp"

void FriendManager::ChangeTutorialProgress(int step) {
    data->inTutorial = true;
    data->tutorialProgress = step;
    TutorialManager();
}

void FriendManager::TutorialManager() {
    if (data->isDev) return;
    constexpr int kOpenUnderworld = 97;
    if (data->tutorialProgress == kOpenUnderworld && !Shown(game->underworldGroup)) game->ChangeTabs("under");
}
