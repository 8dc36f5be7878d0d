#pragma once
// The tap boost offer: after two to five minutes of play on the main screen a panel offers ten
// times the sanity per tap for 60 seconds, and counts the minute down while it runs. The wait
// (adCooldown), the boost's flag and its seconds left live in PlayerData; the threshold `rand` is
// drawn afresh at every start. A boost never outlives a quit: the quit work, which runs before
// the driver's quit save, sets its seconds to 0, so the next start ends it in its first frame.
#include "engine/widgets.hpp"

class PlayerData;
class OfferTurns;

class AdsManager : public engine::Component {
public:
    static constexpr int kMinWait = 120;
    static constexpr int kMaxWait = 299;
    static constexpr float kBoostSeconds = 60;

    PlayerData* data = nullptr;
    OfferTurns* turns = nullptr;  // the panel opens only in its turn among the timed offers
    float rand = 0;  // seconds of waiting before the panel shows
    engine::Label* timerText_NoAd = nullptr;
    engine::Node* explationText_NoAd = nullptr;
    engine::Node* adObj_NoAd = nullptr;
    engine::Node* adButton_NoAd = nullptr;

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void GetBoost();
    // "mm : ss" of the whole minutes and seconds left.
    void UpdateTimer(float currentTime);
    // One frame of the running boost's countdown.
    void AdBonusCooldown();

private:
    void DrawWait();
    void SetButtonInteractable(bool interactable);
    bool ButtonInteractable() const;
    void EndBoost();  // the boost over: the panel away, its button on again, a new wait
    long long pressFrame_ = 0;  // the frame of the last press: its minute starts counting in the next
};
