#pragma once
// The underworld hub and its side worlds: the canvases the driver and the music test, and the
// two world boosts (the Dark World's on the income per second, the Monster World's on a boss
// tap). The worlds themselves come with their subsystem.
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class PlayerData;

class UnderworldManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    engine::Node* underworldGroup = nullptr;  // the hub screen (the driver's "under")
    engine::Node* limbo = nullptr;            // the hub's own page
    engine::Node* darkWorld = nullptr;
    engine::Node* monsterWorld = nullptr;
    engine::Node* arena = nullptr;            // the whole arena screen

    // Shows one page of the hub ("limbo", "darkWorld", "monsterWorld", "arena") after closing
    // them all; an id it does not know only closes them.
    void ChangeTabs(const std::string& id);

    // log2(√darkSanity + 1) + 10: 10 with no dark sanity, under 30 at 1e12.
    HugeNumber limboToDarkBoost() const;
    // log1000(√fear + 1) + 1: 1 with no fear, 4 at 1e18.
    HugeNumber limboToMonsterBoost() const;
};
