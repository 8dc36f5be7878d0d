#pragma once
// The arena item shop: the four item powers that the income formulas read. The shop itself
// comes with the arena.
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class SaveSystem;

class ArenaShopManager : public engine::Component {
public:
    SaveSystem* gameData = nullptr;

    HugeNumber daggerPower() const;  // 1e16 × 1.465^daggerLevel
    HugeNumber candlePower() const;  // 1e20 × 1.665^candleLevel
    HugeNumber stonePower() const;   // 0.1 × 1.12^stoneLevel
    HugeNumber robePower() const;    // 0.25 × 1.11^robeLevel
};
