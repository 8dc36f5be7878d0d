/*
 * Moves the tap boost through three stages: play time gathers in adCooldown until it reaches the
 * drawn threshold and the panel opens, GetBoost starts the countdown, and EndBoost closes
 * everything and draws the next wait. Update tells the stages apart by the flag and seconds in
 * PlayerData together with the button's interactable state, so code that starts or ends a boost
 * must change all of them together.
 */
#include "companion/ads_manager.hpp"
#include "core/offer_turns.hpp"

#include <cmath>

#include "core/player_data.hpp"
#include "engine/datetime.hpp"
#include "engine/random.hpp"

void AdsManager::DrawWait() { rand = static_cast<float>(scene().Get<engine::Random>().Range(kMinWait, kMaxWait + 1)); }

void AdsManager::SetButtonInteractable(bool interactable) {
    if (auto* button = adButton_NoAd ? adButton_NoAd->GetComponent<engine::Button>() : nullptr)
        button->interactable = interactable;
}

void AdsManager::Start() {
    DrawWait();
    SetShown(adObj_NoAd, false);
}

bool AdsManager::ButtonInteractable() const {
    auto* button = adButton_NoAd ? adButton_NoAd->GetComponent<engine::Button>() : nullptr;
    // A missing button counts as interactable; otherwise Update would take it for a reset and call
    // EndBoost in every frame without a boost.
    return !button || button->interactable;
}

void AdsManager::Update() {
    const bool boosting = data->isDoubleSanityTap;
    if (boosting) {
        if (pressFrame_ != scene().time.frameCount) AdBonusCooldown();
    }
    // The button is off only while a boost runs; off with no boost, a reset (the awakening) has
    // cleared the boost, which ends here as if it had run out.
    else if (!ButtonInteractable()) EndBoost();
    SetShown(timerText_NoAd ? &timerText_NoAd->node() : nullptr, boosting);
    SetShown(explationText_NoAd, !boosting);
    UpdateTimer(data->adTime);
    // The flag is read again instead of using boosting, so the frame that ends a boost already
    // counts toward the next wait.
    if (!data->isDoubleSanityTap && data->adTime == 0) data->adCooldown += scene().time.deltaTime;
    // An unanswered panel simply stays; the wait starts over behind it.
    if (rand <= data->adCooldown && MayOpen(turns, adObj_NoAd)) {
        SetShown(adObj_NoAd, true);
        data->adCooldown = 0;
    }
}

void AdsManager::OnApplicationQuit() {
    data->adTime = 0;
    data->sanitySecAdCooldown = 0;
}

void AdsManager::GetBoost() {
    data->isDoubleSanityTap = true;
    data->adTime = kBoostSeconds;
    SetButtonInteractable(false);
    pressFrame_ = scene().time.frameCount;
    UpdateTimer(data->adTime);
}

void AdsManager::UpdateTimer(float currentTime) {
    if (!timerText_NoAd) return;
    const double minutes = std::floor(currentTime / 60.0);
    // Both parts round down: 59.98 shows 0 minutes and 59 seconds.
    const double seconds = std::floor(std::fmod(static_cast<double>(currentTime), 60.0));
    std::string text = engine::ZeroPadded(minutes) + " : " + engine::ZeroPadded(seconds);
    if (timerText_NoAd->text != text) timerText_NoAd->text = std::move(text);
}

void AdsManager::AdBonusCooldown() {
    data->adTime -= scene().time.deltaTime;
    if (data->adTime > 0) return;
    EndBoost();
}

void AdsManager::EndBoost() {
    data->isDoubleSanityTap = false;
    // The last frame usually overshoots below zero, and Update gathers waiting time only while
    // this is exactly 0.
    data->adTime = 0;
    SetShown(adObj_NoAd, false);
    SetButtonInteractable(true);
    DrawWait();
}
