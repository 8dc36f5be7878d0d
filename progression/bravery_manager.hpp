#pragma once
// The bravery screen: its canvas, the copy of the four bravery upgrade levels that the driver
// reads, and the total bravery boost of both income formulas. The prestige itself, the
// upgrades' prices and the screen's rows come with the progression subsystem.
#include <array>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class PlayerData;
class AwakeningManager;

class BraveryManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    AwakeningManager* awakening = nullptr;
    engine::Node* bravery = nullptr;  // the bravery screen's canvas

    // Copy of the record's clickLevel, productionLevel, criticalLevel, braveryLevel, refreshed by Run.
    std::array<int, 4> levels{};

    void StartBravery();
    void Run();
    // 1 + bravery points × shadowsBoost × 0.05; the points term × 1.05 with the camp fire skill.
    HugeNumber TotalBraveryBoost() const;
};
