#pragma once
// The fights' one-time lesson: an overlay over Longfingers's fight that holds the game still
// until the player skips it (it comes back after the rewarded fight reset) or asks never to
// see it again.
#include <string>

#include "engine/scene.hpp"

class PlayerData;

class BossTutorial : public engine::Component {
public:
    PlayerData* data = nullptr;
    engine::Node* bossGroup = nullptr;      // the fight whose opening shows the lesson
    engine::Node* tutorialGroup = nullptr;  // the overlay ("bossTutorialGroup": the Friend has a tutorialGroup)

    void Update() override;
    // "skip" or "dontShow"; anything else does nothing.
    void SkipOrDontShow(const std::string& type);

private:
    bool holding_ = false;  // the overlay holds time at 0
};
