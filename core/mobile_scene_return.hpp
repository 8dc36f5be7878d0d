#pragma once
// The device back key (Escape on a desktop): puts away the topmost popup or panel as its own
// button would; with none shown, from a screen whose row says so, back to the main screen.
// Elsewhere (the main screen, a boss fight, the settings) it does nothing here.
#include "engine/scene.hpp"

class IdleGame;

class MobileSceneReturn : public engine::Component {
public:
    IdleGame* game = nullptr;
    void Update() override;
};
