#pragma once
// The underworld hub: the three currencies, the two world boosts, the progress towards the
// next world, and the ways to Limbo, the Dark World, the Monster World and the arena. Each way
// opens its screen through the screen table. The boosts are the side worlds' factors on the
// main economy (the Dark World's on the income per second, the Monster World's on a boss tap).
#include <string>

#include "core/remembered.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class PlayerData;

class UnderworldManager : public engine::Component {
public:
    // Sanity collected that opens each world; below the first the hub counts down to it.
    static constexpr double kDarkWorldGate = 1e12;
    static constexpr double kMonsterWorldGate = 1e16;

    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    engine::Node* underworldGroup = nullptr;  // the hub screen (the driver's "under")
    engine::Node* limbo = nullptr;            // the hub's own page
    engine::Node* darkWorld = nullptr;        // the worlds' screens, beside the hub
    engine::Node* monsterWorld = nullptr;
    engine::Node* arena = nullptr;            // the whole arena screen
    engine::Button* darkWorldBtn = nullptr;
    engine::Button* monsterWorldBtn = nullptr;
    engine::Label* sanityToDarkWorld = nullptr;
    engine::Label* limboCoinsText = nullptr;
    engine::Label* darkWorldCoinsText = nullptr;
    engine::Label* monsterWorldCoinsText = nullptr;
    engine::Label* limbo_to_darkText = nullptr;
    engine::Label* limbo_to_monsterText = nullptr;
    engine::Slider* progressSlider = nullptr;
    float currentVelocity = 0;  // the slider's smoothing

    void Update() override;

    // "limbo" (the main screen), "darkWorld", "monsterWorld" or "arena": closes every screen,
    // then opens that one. Any other id only closes the hub and its worlds.
    void ChangeTabs(const std::string& id);
    // Hides the hub, its worlds and the room, counting one screen change.
    void DisableAll();

    // log2(√darkSanity + 1) + 10: 10 with no dark sanity, under 30 at 1e12.
    HugeNumber limboToDarkBoost() const;
    // log1000(√fear + 1) + 1: 1 with no fear, 4 at 1e18.
    HugeNumber limboToMonsterBoost() const;

private:
    void WriteProgress();
    // The income per second asks for this every frame; it is kept with the dark sanity it is for.
    mutable Remembered<NumberBits, HugeNumber> darkBoost_;
};
