#pragma once
// The Friend's tutorial and dialogue state machine. Until the companion subsystem brings the
// dialogue steps, moving to a step records it and does what the rest of the game relies on:
// step 8 is idle, step 97 opens the underworld.
#include "engine/scene.hpp"

class PlayerData;
class IdleGame;

class FriendManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    IdleGame* game = nullptr;

    void ChangeTutorialProgress(int step);
    void TutorialManager();
};
