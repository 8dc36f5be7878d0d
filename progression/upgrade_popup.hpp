#pragma once
// A small sprite that flies out of a buy, spins and fades: the same flight as the floating
// numbers of the side worlds, on an image that shows one of two sprites.
#include <array>
#include <string>

#include "core/damage_popup.hpp"

class UpgradePopup : public DamagePopup {
public:
    engine::Image* image_ = nullptr;
    std::array<std::string, 2> sprite_;
    int rotateDir = 0;  // which sprite is shown

    void Start() override;
    void Update() override;
};

// What a buy spawns at its anchor: a spray of embers and two such sprites; it removes itself.
engine::Node& BuyBurstPrefab(engine::Scene& scene, engine::Node* parent);
