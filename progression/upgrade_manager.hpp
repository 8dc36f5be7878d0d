#pragma once
// The sanity upgrade shop. Its families, prices, buys and screen come with the upgrade shop;
// the driver already calls its two per-frame steps in their place in the loop.
#include "engine/scene.hpp"

class UpgradeManager : public engine::Component {
public:
    void RunUpgrades() {}
    void RunUpgradesUI() {}
};
