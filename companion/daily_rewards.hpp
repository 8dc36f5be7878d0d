#pragma once
// The daily reward: every 23 hours by the web time (see RewardClock) the next entry of a cycling
// list can be claimed. Nothing of it lives in the player records: the cycle's position, the last
// claim's time and the claimed totals are in the settings store, so they outlast a new game,
// both resets and every launch; only the granted sanity per tap and souls go into PlayerData.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companion/reward_clock.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class PlayerData;
namespace engine {
class Settings;
}
namespace ui {
class LocalizedText;
}

namespace DailyRewardSystem {

enum class RewardType : int { SanitySec = 0, SanityTap = 1, Souls = 2 };
inline constexpr int kRewardTypes = 3;
std::string_view RewardTypeName(RewardType type);

struct Reward {
    RewardType Type = RewardType::SanityTap;
    int Amount = 0;
};

// The authored list (assets/daily_rewards.json): {"rewards": [{"type": "SanityTap", "amount": 2}, ...]}.
class RewardsDatabase {
public:
    std::vector<Reward> rewards;

    int rewardsCount() const { return static_cast<int>(rewards.size()); }
    const Reward& GetReward(int index) const { return rewards.at(static_cast<std::size_t>(index)); }

    // Entries of an unknown kind or without a positive amount are left out with a warning; a
    // file that cannot be read gives an empty list and an error line.
    static RewardsDatabase Parse(std::string_view json);
    static RewardsDatabase Load(const std::filesystem::path& file);
};

// The three claimed totals, one settings key per kind ("SanitySec", "SanityTap", "Souls"), read
// afresh and written at once.
class GameData {
public:
    explicit GameData(engine::Settings& settings) : settings_(settings) {}
    int Total(RewardType type) const;
    void Add(RewardType type, int amount);

private:
    engine::Settings& settings_;
};

inline constexpr std::string_view kNextRewardIndexKey = "Next_Reward_Index";
inline constexpr std::string_view kRewardClaimDatetimeKey = "Reward_Claim_Datetime";

class DailyRewards : public engine::Component {
public:
    PlayerData* data = nullptr;
    engine::Label* sanitySecText = nullptr;
    engine::Label* sanityTapText = nullptr;
    engine::Label* soulsText = nullptr;
    ui::LocalizedText* soulsCaption = nullptr;  // "souls", or "soul" beside a total of one
    engine::Node* rewardsCanvas = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Image* rewardImage = nullptr;
    engine::Label* rewardAmountText = nullptr;
    engine::Node* rewardsNotification = nullptr;
    engine::Node* noMoreRewardsPanel = nullptr;
    engine::Label* noRewardText = nullptr;
    std::string iconSanitySecSprite, iconSanityTapSprite, iconSoulsSprite;
    RewardsDatabase rewardsDB;
    double nextRewardDelay = 23.0;     // hours between claims
    float checkForRewardDelay = 5.0f;  // seconds between checks
    int nextRewardIndex = 0;
    bool isRewardReady = false;

    void Start() override;

    void Initialize();
    void ActivateReward();
    void DesactivateReward();
    void UpdateMetalsTextUI();
    void UpdateCoinsTextUI();
    void UpdateGemsTextUI();

    void OnOpenButtonClick();
    void OnCloseButtonClick();
    // Grants the waiting reward; does nothing while none is ready.
    void OnClaimButtonClick();

private:
    engine::Sequence CheckForRewards();
    // The stored claim time; an empty or unreadable one is replaced by now (so the wait starts again).
    engine::DateTime LastClaim(engine::DateTime now);
    void StoreClaimTime(engine::DateTime moment);
    GameData Totals();
    std::unique_ptr<RewardClock> clock_;
};

}  // namespace DailyRewardSystem
