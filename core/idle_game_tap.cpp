// The tap and the random boosts, in their least form until the economy brings the critical
// taps, the boosts, the streak pictures and the floating numbers.
#include "companion/friend_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"

void IdleGame::Click() {
    SoundManager::PlaySound("tap");
    const HugeNumber value = TotalClickValue();
    data->coins = data->coins + value;
    data->coinsCollected = data->coinsCollected + value;
    data->sanityClicking = data->sanityClicking + value;
    data->clicks += 1;
    clickCooldown = 0;
    clickTimes += 1;
    clickCountCooldown = 0;
    clickCount += 1;
    constexpr int kStepFirstTaps = 3;
    if (data->tutorialProgress == kStepFirstTaps) friend_->TutorialManager();
}

void IdleGame::RandomBoostManager() {}
