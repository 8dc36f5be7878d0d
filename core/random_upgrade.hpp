#pragma once
// The random boss boost: every 210 to 420 seconds of game time a panel opens, spins a slot for
// 3 seconds and shows one of five boosts of the current boss chapter; taking it raises that
// boost's level in the player record. Nothing here is saved: every launch waits afresh.
#include <array>
#include <string>

#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class OfferTurns;

class RandomUpgrade : public engine::Component {
public:
    static constexpr int kBoosts = 5;
    static constexpr float kMinWait = 210;
    static constexpr float kMaxWait = 420;
    static constexpr float kSpinSeconds = 3;

    PlayerData* data = nullptr;
    OfferTurns* turns = nullptr;  // the offer opens only in its turn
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

    // The chapter of the first boss in the chain still alive; "others" once all six are dead.
    struct Chapter {
        const char* textKeyPrefix;  // the result texts are <prefix>UpgradeText<boost>
        std::array<int PlayerData::*, kBoosts> levels;
        std::array<int, kBoosts> braveryPoints;
    };
    const Chapter& CurrentChapter() const;

private:
    void DrawNextOffer();
};
