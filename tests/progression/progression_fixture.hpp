/*
 * Starts the whole game through the base fixture and hands its progression managers to the tests
 * by reference. The base SetUp has to run first, since the steps after it and the accessors work
 * on the running game.
 */
#pragma once
// The whole game headless, with the progression managers at hand.
#include <algorithm>

#include "core/sound_manager.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/game_progress_manager.hpp"
#include "tests/app/game_fixture.hpp"

class ProgressionFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (enterGame) FriendAtRest();
        QuietAchievements();
    }
    BraveryManager& bravery() { return *game().bravery; }
    AwakeningManager& awakening() { return *game().awakening; }
    GameProgressManager& progress() { return *game().progress; }
    // The result is dereferenced at once, so the scene must hold a BraveryAdsManager.
    BraveryAdsManager& offer() { return *scene().FindObjectOfType<BraveryAdsManager>(true); }

    // The effect sounds played since launch.
    std::vector<std::string> Sounds() { return PlayedOn(SoundManager::audioSource); }
    // Compares whole clip names, so part of a name does not match.
    bool Played(const std::string& clip) {
        const auto s = Sounds();
        return std::find(s.begin(), s.end(), clip) != s.end();
    }
};
