/*
 * Runs a loop that compares the time since the last claim with the delay, shows either the time
 * left or the waiting reward, and leaves the granting to the claim button. isRewardReady links the
 * two: the loop sets it, and a claim clears it and stores the new claim time and list position,
 * from which the loop counts again. Those two settings carry the state from one launch to the
 * next. The list and the widget pointers must be set before Start, which wraps the stored position
 * into the list and binds the buttons.
 */
#include "companion/daily_rewards.hpp"

#include <array>
#include <fstream>
#include <sstream>

#include "core/player_data.hpp"
#include "core/ui_kit.hpp"
#include "engine/huge_number.hpp"
#include "engine/json.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"
#include "engine/web_time.hpp"

namespace DailyRewardSystem {
namespace {

struct Kind {
    // Renaming a kind would leave its claimed total behind under the old key and drop the data
    // file's entries that still use the old name.
    std::string_view name;         // in the data file, the log and the settings key
    std::string_view logColour;
};
// The order must follow RewardType's values: KindOf uses the value as an index, and TypeNamed
// turns the index back into a value.
constexpr std::array<Kind, kRewardTypes> kKinds = {{
    {"SanitySec", "<color=white>"},
    {"SanityTap", "<color=yellow>"},
    {"Souls", "<color=green>"},
}};
const Kind& KindOf(RewardType type) { return kKinds[static_cast<std::size_t>(type)]; }

// The match is exact, including case: "Souls" is found, "souls" is not.
std::optional<RewardType> TypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].name == name) return static_cast<RewardType>(i);
    return std::nullopt;
}

// The waiting time's purple, as the window has always shown it.
constexpr std::string_view kWaitColour = "<color=#B22DD6>";

}  // namespace

std::string_view RewardTypeName(RewardType type) { return KindOf(type).name; }

RewardsDatabase RewardsDatabase::Parse(std::string_view json) {
    RewardsDatabase db;
    engine::JsonReadResult file = engine::ReadJson(json);
    const engine::Json* list = file ? engine::JsonMember(*file.json, "rewards") : nullptr;
    if (!list || !list->is_array()) {
        engine::LogError("Daily rewards: no reward list (" + (file ? std::string("no \"rewards\" array") : file.error) + ")");
        return db;
    }
    for (const engine::Json& entry : *list) {
        auto type = engine::JsonGet<std::string>(entry, "type");
        auto kind = type ? TypeNamed(*type) : std::nullopt;
        auto amount = engine::JsonGet<std::int32_t>(entry, "amount");
        // An amount of 0 or less is refused along with a missing one, so a claim can only raise a
        // total.
        if (kind && amount && *amount > 0)
            db.rewards.push_back({*kind, *amount});
        else
            engine::LogWarning("Daily rewards: an entry left out: " + engine::WriteJson(entry));
    }
    return db;
}

RewardsDatabase RewardsDatabase::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open still goes on to Parse as empty text, which logs a second error and
    // gives the empty list.
    if (!in) engine::LogError("Daily rewards: cannot read " + file.string());
    return Parse(text.str());
}

int GameData::Total(RewardType type) const { return settings_.GetInt(KindOf(type).name, 0); }

// Save is not called here; during a claim it follows in StoreClaimTime, together with the new
// index and time.
void GameData::Add(RewardType type, int amount) { settings_.SetInt(KindOf(type).name, Total(type) + amount); }

GameData DailyRewards::Totals() { return GameData(scene().Get<engine::Settings>()); }

void DailyRewards::Start() {
    clock_ = std::make_unique<RewardClock>(scene().Get<engine::Clock>(), scene().TryGet<engine::WebTimeClient>());
    Initialize();
    // Should Start run again, the earlier check loop ends here instead of running beside the new
    // one.
    StopAllSequences();
    StartSequence(CheckForRewards());
}

void DailyRewards::Initialize() {
    const int count = rewardsDB.rewardsCount();
    // Wrapped into the list's range below: with five entries a stored 7 becomes 2 and a stored -1
    // becomes (-1 + 5) % 5 = 4. An empty list gives 0 without a division by zero.
    const int stored = scene().Get<engine::Settings>().GetInt(kNextRewardIndexKey, 0);
    // A list shortened since the index was stored carries on from the start.
    nextRewardIndex = count > 0 ? (stored % count + count) % count : 0;
    UpdateMetalsTextUI();
    UpdateCoinsTextUI();
    UpdateGemsTextUI();
    const std::pair<engine::Button*, void (DailyRewards::*)()> bindings[] = {
        {openButton, &DailyRewards::OnOpenButtonClick},
        {closeButton, &DailyRewards::OnCloseButtonClick},
        {claimButton, &DailyRewards::OnClaimButtonClick},
    };
    for (auto [button, handler] : bindings) {
        if (!button) continue;
        // The window's builder has already given these buttons handlers for the same methods;
        // without the removal one click would run its method twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
    // The first claim time is stored at the first check that knows the time (see LastClaim).
    if (claimButton) claimButton->interactable = false;
    if (noRewardText) noRewardText->text = scene().Get<engine::Localization>().Text("rewardAsking");
}

// On a first launch nothing is stored, so the first check that knows the time stores it, measures
// 0 hours elapsed and puts the first reward a full delay away.
engine::DateTime DailyRewards::LastClaim(engine::DateTime now) {
    const std::string stored = scene().Get<engine::Settings>().GetString(kRewardClaimDatetimeKey);
    if (std::optional<engine::DateTime> last = engine::ParseIso8601(stored)) return *last;
    if (!stored.empty()) engine::LogWarning("Daily rewards: unreadable claim time \"" + stored + "\", the wait starts again");
    StoreClaimTime(now);
    return now;
}

void DailyRewards::StoreClaimTime(engine::DateTime moment) {
    auto& settings = scene().Get<engine::Settings>();
    settings.SetString(kRewardClaimDatetimeKey, engine::FormatIso8601(moment));
    settings.Save();
}

engine::Sequence DailyRewards::CheckForRewards() {
    while (true) {
        std::optional<engine::DateTime> now = clock_->Now();
        // A ready reward is not checked again, so it stays claimable however long it waits and
        // even if the clock should step back. With an empty list the window keeps its asking text.
        if (!isRewardReady && now && rewardsDB.rewardsCount() > 0) {
            const engine::DateTime last = LastClaim(*now);
            const double elapsed = (*now - last).TotalHours();
            if (noRewardText)
                noRewardText->text = scene().Get<engine::Localization>().Text("rewardWait") + "\n" +
                                     std::string(kWaitColour) +
                                     engine::FormatDaysClock(engine::TimeSpan::FromSeconds((nextRewardDelay - elapsed) * 3600)) +
                                     "</color>";
            if (elapsed >= nextRewardDelay)
                ActivateReward();
            else
                DesactivateReward();
        }
        // Until the web time has answered, look again every frame rather than every 5 seconds.
        if (now)
            co_await engine::WaitSeconds{checkForRewardDelay};
        else
            co_await engine::NextFrame{};
    }
}

// Needs a list with entries and an index inside it, since GetReward throws on a bad index;
// CheckForRewards tests the count first.
void DailyRewards::ActivateReward() {
    isRewardReady = true;
    SetShown(noMoreRewardsPanel, false);
    SetShown(rewardsNotification, true);
    if (claimButton) claimButton->interactable = true;
    const Reward& reward = rewardsDB.GetReward(nextRewardIndex);
    // Ordered by RewardType's values, like kKinds, because the value is the index.
    const std::string* icons[] = {&iconSanitySecSprite, &iconSanityTapSprite, &iconSoulsSprite};
    if (rewardImage) rewardImage->sprite = *icons[static_cast<std::size_t>(reward.Type)];
    if (rewardAmountText) rewardAmountText->text = "+" + std::to_string(reward.Amount);
}

void DailyRewards::DesactivateReward() {
    isRewardReady = false;
    SetShown(noMoreRewardsPanel, true);
    SetShown(rewardsNotification, false);
    if (claimButton) claimButton->interactable = false;
}

// This and the next two methods show the totals claimed so far from the settings, not the amounts
// the player holds in PlayerData.
void DailyRewards::UpdateMetalsTextUI() {
    if (sanitySecText) sanitySecText->text = std::to_string(Totals().Total(RewardType::SanitySec));
}
void DailyRewards::UpdateCoinsTextUI() {
    if (sanityTapText) sanityTapText->text = std::to_string(Totals().Total(RewardType::SanityTap));
}
void DailyRewards::UpdateGemsTextUI() {
    const int souls = Totals().Total(RewardType::Souls);
    if (soulsText) soulsText->text = std::to_string(souls);
    if (soulsCaption) soulsCaption->SetKey(souls == 1 ? "rewardTotalSoul" : "rewardTotalSouls");
}

void DailyRewards::OnOpenButtonClick() {
    SetShown(rewardsCanvas, true);
    // Restart plays the card's opening from its first frame on each click, and the Rewind on
    // closing sets the card back to its small starting size.
    scene().tweens().Restart("reward");
}

void DailyRewards::OnCloseButtonClick() {
    SetShown(rewardsCanvas, false);
    scene().tweens().Rewind("reward");
}

void DailyRewards::OnClaimButtonClick() {
    if (!isRewardReady) return;
    // A claim needs the time it is stored with; ready implies the clock has answered.
    std::optional<engine::DateTime> now = clock_->Now();
    if (!now) return;
    const Reward& reward = rewardsDB.GetReward(nextRewardIndex);
    // Comes before the switch because the labels updated there read the total back from the
    // settings.
    Totals().Add(reward.Type, reward.Amount);
    switch (reward.Type) {
    case RewardType::SanityTap:
        data->coinsClickValue = data->coinsClickValue + HugeNumber(reward.Amount);
        UpdateCoinsTextUI();
        break;
    case RewardType::Souls:
        data->souls = data->souls + HugeNumber(reward.Amount);
        UpdateGemsTextUI();
        break;
    // For this kind the claim changes nothing in PlayerData; only the claimed total grows.
    case RewardType::SanitySec:
        UpdateMetalsTextUI();
        break;
    }
    engine::LogInfo(std::string(KindOf(reward.Type).logColour) + std::string(KindOf(reward.Type).name) +
                    " Claimed : </color>+" + std::to_string(reward.Amount));
    // After the last entry the cycle returns to the first: with five entries, index 4 is followed
    // by 0.
    nextRewardIndex = (nextRewardIndex + 1) % rewardsDB.rewardsCount();
    auto& settings = scene().Get<engine::Settings>();
    settings.SetInt(kNextRewardIndexKey, nextRewardIndex);
    StoreClaimTime(*now);  // saves the settings file with the index
    // Clears isRewardReady, so a second click returns at the top of this method and the loop
    // resumes its checks.
    DesactivateReward();
}

}  // namespace DailyRewardSystem
