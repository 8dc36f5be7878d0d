#pragma once
// Offline earnings: at start-up the player is paid a tenth of the income per second for every
// second the game was closed, with no upper limit, and a popup shows the time away and the
// amount. Its reward button pays three times the amount once more, to the balance only.
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class PlayerData;
class BossFightManager;

class OfflineManager : public engine::Component {
public:
    // Wired in the scene.
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    BossFightManager* fight = nullptr;
    engine::Node* offlinePopup = nullptr;
    engine::Label* timeAwayText = nullptr;
    engine::Label* limboGainsText = nullptr;
    engine::Node* rewardButton = nullptr;
    engine::Node* rewardAdGroup = nullptr;
    engine::Label* rewardText = nullptr;

    // The amount credited at this launch, kept for the reward button until the next launch.
    HugeNumber sanityGains;

    // Called once by the driver's start-up when the income per second exceeds 5.
    void LoadOfflineProduction();
    void GetBoost();
    void ClosePopup();
};

// Income per second × seconds away ÷ 10, the seconds taken as a 32-bit float.
HugeNumber OfflineGains(const HugeNumber& incomePerSecond, double secondsAway);
// The popup's first line and the time away: days with at least three digits, then hours,
// minutes and seconds, "001:02:03:04".
std::string TimeAwayText(const std::string& youWereAwayFor, double secondsAway);
