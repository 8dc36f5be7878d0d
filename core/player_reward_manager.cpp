/*
 * Update drives a cycle through the shared player record: waiting time builds up until the popup
 * opens, GetBoost starts the boost, and its countdown ends it and draws a new wait. The timer is
 * refreshed last, so it shows the state that frame left behind.
 */
#include "core/player_reward_manager.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/offer_turns.hpp"
#include "core/player_data.hpp"
#include "core/utilities.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

void PlayerRewardManager::DrawWait() {
    // The + 1 lets kMaxWait itself be drawn.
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
    // The wait begins once the Friend's first lessons are over: no offer comes in the middle of them.
    if (!data->isDoubleSanitySec && data->sanitySecAdCooldown <= 0 && data->tutorialFinished)
        adTime += scene().time.deltaTime;
    // An unanswered popup opens again (its tween played again) after each further wait.
    if (adTime > randTime && MayOpen(turns, popup)) {
        // While MayOpen refuses, adTime keeps its value, so the popup opens on the first frame it
        // agrees.
        OpenPopup();
        adTime = 0;
    }
    ShowTimer();
}

void PlayerRewardManager::ShowTimer() {
    const bool running = data->isDoubleSanitySec && data->sanitySecAdCooldown > 0;
    SetShown(boostTimerText ? &boostTimerText->node() : nullptr, running);
    SetShown(perSecondCaption, !running);
    if (!running || !boostTimerText) {
        // No real count is -1, so the next boost writes its text on its first frame.
        shownSeconds_ = -1;
        return;
    }
    // Rounding up keeps the last second visible: 59.2 left shows 01 : 00, and 0.4 shows 00 : 01.
    const int left = static_cast<int>(std::ceil(data->sanitySecAdCooldown));
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    boostTimerText->text = Utilities::Fill(scene().Get<engine::Localization>().Text("sanityBoostTimer"),
                                           {fmt::format("{:02} : {:02}", left / 60, left % 60)});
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
    // Drops the overshoot of the last frame; Update needs this at zero or below before waiting
    // time counts again.
    data->sanitySecAdCooldown = 0;
    SetShown(popup, false);
    if (btn) btn->interactable = true;
    DrawWait();
}
