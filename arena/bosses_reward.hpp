#pragma once
// The trophy list: one trophy per main Dreadling, claimable once its boss is beaten. The
// twelve trophy flags of the second record are the only truth for claims; the working arrays
// are re-read from the records before anything is written or shown, so a reset record never
// gets old claims back.
#include <array>

#include "arena/boss_trophies.hpp"
#include "engine/scene.hpp"

class PlayerData;
class SaveSystem;

class BossesReward : public engine::Component {
public:
    static constexpr int kCount = arena::kTrophyCount;

    // Wired in the scene, one node per trophy in the bosses' order.
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    std::array<engine::Node*, kCount> blockObj{};  // the lock cover over an unbeaten boss's trophy
    std::array<engine::Node*, kCount> claim{};     // the claim button
    std::array<engine::Node*, kCount> claimed{};   // the claimed mark

    // Working copies of the records.
    std::array<int, kCount> defeatedBosses{};  // the bosses' achievements
    std::array<bool, kCount> isClaimed{};      // the trophy flags

    void Start() override;

    void ArrayManager();     // the records into the working copies
    void NonArrayManager();  // the working claims into the trophy flags
    // When the arena opens: the lock covers follow the beaten bosses.
    void UIManager();
    // The claim buttons and claimed marks follow the saved claims.
    void ClaimText();
    // Claim button index: claims the trophy of a beaten boss and saves both records; anything
    // else (an unbeaten boss, an index outside 0..11) changes nothing.
    void Buy(int index);
};
