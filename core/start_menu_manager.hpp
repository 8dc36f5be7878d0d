#pragma once
// The way into the game. Until the first-start screen (terms, naming the Friend) is built, a
// launch goes straight to the game: a record that never accepted the terms starts a new game,
// as accepting them does, and the game screen is shown.
#include "engine/scene.hpp"

class PlayerData;

class StartMenuManager : public engine::Component {
public:
    PlayerData* data = nullptr;

    // Runs after the driver's start-up, so it sees the loaded record.
    void Start() override;

private:
    void NewGame();
};
