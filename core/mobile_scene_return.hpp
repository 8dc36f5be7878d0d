#pragma once
// The device back key (Escape on a desktop): from one of nine screens, back to the main screen.
// Elsewhere (the main screen, a boss fight, the settings) it does nothing here.
#include "engine/scene.hpp"

class IdleGame;

class MobileSceneReturn : public engine::Component {
public:
    IdleGame* game = nullptr;
    void Update() override;
};
