#include "companion/friend_manager.hpp"

#include "companion/friend_sound_manager.hpp"
#include "companion/friend_text.hpp"
#include "companion/tutorial_steps.hpp"
#include "companion/tutorial_table.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "core/screen_table.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
constexpr float kSkipLockSeconds = 1;
constexpr float kBraveryWaitSeconds = 3;
constexpr float kEndGameSeconds = 55;
constexpr float kDimmed = 0.3f;  // the skip button's look while it waits for the boss button
}  // namespace

void FriendManager::Start() {
    // A new player's start and an unfinished tutorial begin through the title and the driver.
    if (data->isDev || data->startScreen != StartMenuManager::kGameScreen || !data->tutorialFinished) return;
    const int stored = data->tutorialProgress;
    if (stored == tutorial::kNotStarted || stored == tutorial::kIdle) return;
    const tutorial::State* state = tutorial::Find(stored);
    if (state && !(state->ignoredWhen && state->ignoredWhen(*this)))
        TutorialManager();
    else
        ChangeTutorialProgress(tutorial::kIdle);
}

void FriendManager::ChangeTutorialProgress(int index) {
    data->inTutorial = true;
    data->tutorialProgress = index;
    TutorialManager();
}

void FriendManager::TutorialManager() {
    if (data->isDev) {
        SetShown(tapHereObj, false);
        return;
    }
    const tutorial::State* state = tutorial::Find(data->tutorialProgress);
    if (!state || (state->ignoredWhen && state->ignoredWhen(*this))) return;
    if (state->idleWhen && state->idleWhen(*this)) {
        data->inTutorial = true;
        data->tutorialProgress = tutorial::kIdle;
        state = tutorial::Find(tutorial::kIdle);
    }
    for (const tutorial::Effect& step : state->steps) step(*this);
}

void FriendManager::SayLine(const std::string& key, bool named) {
    lineKey_ = key;
    lineNamed_ = named;
    lineLanguage_ = scene().Get<engine::Localization>().LanguageName();
    dialogue = DialogueText(*this, key);
    // The first line begins with the name the player gave: "Name"? ...
    if (named) dialogue = "\"" + NameForDisplay(*this) + "\"? " + dialogue;
}

void FriendManager::Update() {
    RefreshSkipButton();
    if (!dialogue.empty() && !lineKey_.empty() && scene().Get<engine::Localization>().LanguageName() != lineLanguage_)
        SayLine(lineKey_, lineNamed_);
    if (dialogueText && dialogueText->text != dialogue) dialogueText->text = dialogue;
    if (data->tutorial_upgradeCheck)
        for (engine::Node* n : {batUpgradeBlock, upgradeArrow, sceneBlock}) SetShown(n, false);
    // The upgrade list turned to its second or fourth page explains itself once.
    const bool upgradesShown = Shown(game->scene().Get<ScreenTable>().Canvas("upgrade"));
    const bool upgradesToldOf = data->tutorial_upgradeCheck;
    if (upgradesShown && upgradesToldOf && !data->tutorial_upgrade02Check && upgradePage.Page() == 1)
        ChangeTutorialProgress(tutorial::kUpgradePage1);
    if (upgradesShown && upgradesToldOf && !data->tutorial_upgrade03Check && upgradePage.Page() == 3)
        ChangeTutorialProgress(tutorial::kUpgradePage3);
}

void FriendManager::OpenTab() {
    StartSequence(ButtonCooldown());
    FriendVoiceManager();
    if (friendName_) friendName_->text = "[" + NameForDisplay(*this) + "]";
    for (engine::Node* n : {blockBackHeader, blockTabs, sceneBlock}) SetShown(n, false);
    SetShown(friendGroup, true);
    HideHighlights();
    scene().tweens().Rewind("tutorialTab");
    scene().tweens().Play("tutorialTab");
}

void FriendManager::HideHighlights() {
    for (engine::Node* n : {upgradeArrow, batUpgradeBlock, dreamEaterUpgradeBlock, tapHereObj, diaryBlock,
                            theEyeUpgradeBlock, reaperUpgradeBlock, luciferUpgradeBlock, sleepwalkerUpgradeBlock,
                            whiteFilter, underContentTutorial, underTutorialTab, bossTutorialBlock, bossTutorialBlock2,
                            bossTutorialHeader, braveryTutorial, underworldShadow})
        SetShown(n, false);
    if (underworldArenaBtn) SetShown(&underworldArenaBtn->node(), false);
}

void FriendManager::EnableButtons() {
    for (engine::Button* b : {homeBtn, upgradesBtn, diaryBtn, bossFightBtn, braveryBtn})
        if (b) b->interactable = true;
    for (engine::Node* n : {upgradeArrow, blockTabs, blockBackHeader, sceneBlock, batUpgradeBlock}) SetShown(n, false);
}

void FriendManager::DisableButtons() {
    for (engine::Button* b : {homeBtn, upgradesBtn, diaryBtn, bossFightBtn, braveryBtn})
        if (b) b->interactable = false;
}

void FriendManager::EnableAnotherWorld() {
    for (engine::Node* n : {header, backHeader, mainScreen}) SetShown(n, false);
}

void FriendManager::FriendVoiceManager() {
    rand = scene().Get<engine::Random>().Range(0, static_cast<int>(std::size(FriendSoundManager::kVoiceNames)));
    FriendSoundManager::StopVoice();
    FriendSoundManager::PlaySound(FriendSoundManager::kVoiceNames[static_cast<size_t>(rand)]);
}

// Openings close together share one lock, which lifts a second after the last of them. The second
// is the player's, not the game's: the boss lesson stops the game's time, and a line opened over
// it must still let go.
engine::Sequence FriendManager::ButtonCooldown() {
    ++skipLocks_;
    RefreshSkipButton();
    co_await engine::WaitSecondsRealtime{kSkipLockSeconds};
    --skipLocks_;
    RefreshSkipButton();
}

// While the boss button's highlight waits for its press, the panel stays open beside it with its
// own button dimmed: that button's listeners would lead back into the lesson's earlier step.
void FriendManager::RefreshSkipButton() {
    if (!skipButton) return;
    const bool bossButtonWaits = bossTutorialBlock2 && bossTutorialBlock2->activeSelf();
    skipButton->interactable = skipLocks_ == 0 && !bossButtonWaits;
    if (auto* look = skipButton->node().GetComponent<engine::CanvasGroup>()) look->alpha = bossButtonWaits ? kDimmed : 1;
}

engine::Sequence FriendManager::BraveryCooldown() {
    co_await engine::WaitSeconds{kBraveryWaitSeconds};
    ChangeTutorialProgress(tutorial::kBraveryDone);
}

engine::Sequence FriendManager::EndGame() {
    if (SoundManager::audioSource) SoundManager::audioSource->Stop();
    EnableButtons();
    SetShown(friendGroup, false);
    SetShown(diaryBlock, false);
    dialogue.clear();
    SetShown(endGameGroup, true);
    co_await engine::WaitSeconds{kEndGameSeconds};
    SetShown(endGameGroup, false);
}
