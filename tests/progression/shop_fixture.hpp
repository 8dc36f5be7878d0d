#pragma once
// The whole game with the upgrade shop at hand: the first frame has run (the tutorial's fresh
// start has zeroed the balances), so a test sets the record and presses.
#include <string>
#include <vector>

#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "progression/upgrade_manager.hpp"
#include "tests/app/game_fixture.hpp"

class ShopFixture : public GameFixture {
protected:
    using Shop = UpgradeManager;

    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
        data().tutorialFinished = true;
        QuietAchievements();
    }

    Shop& shop() { return *game().upgrades; }
    // Gives sanity and lifetime sanity in one go.
    void Give(double coins, double collected) {
        data().coins = HugeNumber(coins);
        data().coinsCollected = HugeNumber(collected);
    }
    // The effect sounds played by what runs inside the call.
    template <class F>
    std::vector<std::string> Sounds(F&& press) {
        Frames(1);
        audioLog.clear();
        press();
        Frames(1);
        return PlayedOn(SoundManager::audioSource);
    }
    const std::string& hintText(Shop::Hint h) { return shop().hints[h].text->text; }
    bool hintShown(Shop::Hint h) { return shop().hints[h].tab->activeSelf(); }
    // Whether the call saved the record (a save marks it for offline earnings; it is made at the
    // end of the frame).
    template <class F>
    bool Saves(F&& press) {
        data().offlineProgressCheck = false;
        press();
        Frames(1);
        return data().offlineProgressCheck;
    }
};
