#pragma once
// The sanity-per-second offer: every 65 to 299 seconds of game time, once the Friend's first
// lessons are over, a popup offers ten-fold sanity per second for 60 seconds. The running boost (PlayerData.isDoubleSanitySec and the
// seconds left, sanitySecAdCooldown) is saved with the record, but the quit work of the tap
// boost offer (AdsManager) clears those seconds before the quit save, so a boost cut short by
// quitting ends in the next launch's first frame; the wait itself starts afresh.
#include "engine/widgets.hpp"

class PlayerData;
class OfferTurns;

class PlayerRewardManager : public engine::Component {
public:
    static constexpr int kMinWait = 65;
    static constexpr int kMaxWait = 299;
    static constexpr float kBoostSeconds = 60;

    PlayerData* data = nullptr;
    OfferTurns* turns = nullptr;  // the offer opens only in its turn
    engine::Node* popup = nullptr;
    engine::Button* btn = nullptr;  // made interactable again when a boost ends
    float randTime = 0;             // the wait until the popup opens
    float adTime = 0;               // waited so far
    // While the boost runs, the header shows its seconds left in place of the per-second caption.
    engine::Label* boostTimerText = nullptr;
    engine::Node* perSecondCaption = nullptr;

    void Start() override;
    void Update() override;

    void GetBoost();
    void OpenPopup();
    void ClosePopup();
    // One frame of the running boost's countdown.
    void AdBonusCooldown();

private:
    void DrawWait();
    void ShowTimer();
    int shownSeconds_ = -1;
};
