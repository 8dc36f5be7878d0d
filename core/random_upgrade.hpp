#pragma once
// The random boss boost: every 210 to 420 seconds of game time a panel opens, spins a slot for
// 3 seconds and shows one of five boosts of the current boss chapter; taking it raises that
// boost's level in the player record. Nothing here is saved: every launch waits afresh.
#include <array>
#include <functional>
#include <string>

#include "core/boss_lists.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class OfferTurns;

class RandomUpgrade : public engine::Component {
public:
    static constexpr int kBoosts = BossLists::kBoosts;
    static constexpr float kMinWait = 210;
    static constexpr float kMaxWait = 420;
    static constexpr float kSpinSeconds = 3;

    PlayerData* data = nullptr;
    OfferTurns* turns = nullptr;  // the offer opens only in its turn
    std::function<void()> friendVoice;  // the Friend speaks as the slot starts to spin
    engine::Node* randomBoostTab = nullptr;
    engine::Node* slotIcon = nullptr;
    engine::Node* slotText = nullptr;
    engine::Image* upgradeIcon = nullptr;
    std::array<std::string, kBoosts> upgradeSprite{};
    engine::Label* upgradeText = nullptr;
    engine::Node* okBtn = nullptr;

    float randCooldown = 0;  // the wait until the next offer
    float cooldown = 0;      // waited so far
    int rand = 0;            // the boost of the next or current offer, drawn in advance
    bool canGenerate = true; // the wait runs; false while an offer is up

    void Start() override;
    void Update() override;

    engine::Sequence GenerateRandomUpgrade();
    // Grants the boost shown (always rand, whatever the argument) and closes the panel.
    void GetUpgrade(int index);
    void CloseTab();

    // The chapter of the first boss of BossLists::boostChapters still alive; "others" once all
    // of them are dead.
    using Chapter = BossLists::BoostChapter;
    const Chapter& CurrentChapter() const;

private:
    void DrawNextOffer();
};
