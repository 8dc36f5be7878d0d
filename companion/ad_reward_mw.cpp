/*
 * Start draws one random wait and hides the tab without saving; both handlers switch the tab
 * first, then save through gameData.
 */
#include "companion/ad_reward_mw.hpp"

#include "core/save_system.hpp"
#include "engine/random.hpp"

void AdRewardMW::Start() {
    randTime = static_cast<float>(scene().Get<engine::Random>().Range(kMinWait, kMaxWait + 1));
    SetShown(tab, false);
}

void AdRewardMW::OpenPopup() {
    SetShown(tab, true);
    gameData->SaveGameValues();
}

void AdRewardMW::ClosePopup() {
    SetShown(tab, false);
    gameData->SaveGameValues();
}
