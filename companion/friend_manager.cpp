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
    // The first taps: the Friend speaks again once 10 sanity have been collected.
    constexpr int kFirstTaps = 3, kAfterFirstTaps = 4;
    if (data->tutorialProgress == kFirstTaps && data->coinsCollected >= HugeNumber(10)) {
        data->inTutorial = true;
        data->tutorialProgress = kAfterFirstTaps;
    }
    constexpr int kOpenUnderworld = 97;
    if (data->tutorialProgress == kOpenUnderworld && !Shown(game->underworldGroup)) game->ChangeTabs("under");
}
