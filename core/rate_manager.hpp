#pragma once
// The prompt that asks the player to rate the game after some boss victories, until the player
// rates it or declines (SaveSystem.noThanksRateUs, kept until the second record is cleared).
#include "core/singleton.hpp"

class PopupQueue;
class SaveSystem;

// The popup itself, with its three buttons.
class RateBox : public engine::Component {
public:
    SaveSystem* gameData = nullptr;

    void RateNow();
    void NoThanks();
    void Later();
};

class RateManager : public Singleton<RateManager> {
public:
    RateBox* rateBox = nullptr;
    SaveSystem* gameData = nullptr;
    PopupQueue* queue = nullptr;  // the prompt waits its turn behind a victory's own popups

    // Called by the boss fights after the qualifying victories.
    void OpenTab();
};
