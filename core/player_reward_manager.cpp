#include "core/player_reward_manager.hpp"

#include "core/player_data.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

void PlayerRewardManager::DrawWait() {
    randTime = static_cast<float>(scene().Get<engine::Random>().Range(kMinWait, kMaxWait + 1));
}

void PlayerRewardManager::Start() {
    DrawWait();
    SetShown(popup, false);
}

void PlayerRewardManager::Update() {
    if (data->isDoubleSanitySec) {
        AdBonusCooldown();
        SetShown(popup, false);
    }
    if (!data->isDoubleSanitySec && data->sanitySecAdCooldown <= 0) adTime += scene().time.deltaTime;
    // An unanswered popup opens again (its tween played again) after each further wait.
    if (adTime > randTime) {
        OpenPopup();
        adTime = 0;
    }
}

void PlayerRewardManager::GetBoost() {
    data->isDoubleSanitySec = true;
    data->sanitySecAdCooldown = kBoostSeconds;
    ClosePopup();
}

void PlayerRewardManager::OpenPopup() {
    SetShown(popup, true);
    scene().tweens().Play("tabReward");
}

void PlayerRewardManager::ClosePopup() {
    SetShown(popup, false);
    scene().tweens().Restart("tabReward");
}

void PlayerRewardManager::AdBonusCooldown() {
    data->sanitySecAdCooldown -= scene().time.deltaTime;
    if (data->sanitySecAdCooldown > 0) return;
    ClosePopup();
    data->isDoubleSanitySec = false;
    data->sanitySecAdCooldown = 0;
    SetShown(popup, false);
    if (btn) btn->interactable = true;
    DrawWait();
}
