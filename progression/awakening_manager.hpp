#pragma once
// The awakening screen: the shadows boost that the bravery boost reads. The prestige and the
// screen's texts come with the progression subsystem.
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class PlayerData;

class AwakeningManager : public engine::Component {
public:
    PlayerData* data = nullptr;

    void Run() {}
    // shadows × 0.015 + 1.
    HugeNumber shadowsBoost() const;
};
