#pragma once
// The boss selection screen. Until the selection screen proper comes (splash arts, the
// companion's introductions, the boost tab), each boss has one entry that opens its fight,
// shown while it is the boss to beat and the player's lifetime sanity has reached its mark.
#include <array>

#include "bosses/boss_roster.hpp"
#include "engine/scene.hpp"

class BossFightManager;

class BossScreenManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    BossFightManager* bossFight = nullptr;  // its entries open fights through ReturnButton
    engine::Node* bossScreen = nullptr;  // the screen; its entries follow the record while it is shown
    engine::Node* defautBg = nullptr;   // the default background
    engine::Node* postItTab = nullptr;  // the note tab
    engine::Node* offerTab = nullptr;
    engine::Node* arenaTab = nullptr;   // the arena entry, once the Friend is dead
    std::array<engine::Node*, kBossCount> entries{};  // in roster order
    engine::Node* emptyText = nullptr;  // shown while no boss can be fought

    void Update() override;
    // Whether the boss's fight may be entered now.
    bool Unlocked(const BossRow& boss) const;

    // Closes the percentage tab and the splash art; the offer tab shows again.
    void CloseSplashArt() {
        if (offerTab) offerTab->SetActive(true);
    }
};
