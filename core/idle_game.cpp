// The driver's start-up, frame loop, autosave, quit and its small handlers.
#include "core/idle_game.hpp"

#include "companion/achiev_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/developer_switch.hpp"
#include "core/notation.hpp"
#include "core/offline_manager.hpp"
#include "core/player_data.hpp"
#include "core/popup_queue.hpp"
#include "core/random_boost_click.hpp"
#include "core/save_system.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/automator_manager.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/game_progress_manager.hpp"
#include "progression/upgrade_manager.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/underworld_manager.hpp"

namespace {
constexpr int kTargetFrameRate = 144;
constexpr float kAutosaveSeconds = 5;
constexpr float kTapRunGap = 2;        // seconds without a tap that end a run or a streak
constexpr float kStreakFeedbackTaps = 25;
constexpr int kNeutralFeedback = 6;    // the picture shown outside a streak
constexpr double kOfflineThreshold = 5;  // income per second above which time away pays
}  // namespace

std::string IdleGame::Tr(const std::string& key) const { return scene().Get<engine::Localization>().Text(key); }

std::string IdleGame::NotationMethod(const HugeNumber& x, std::string_view format) const {
    return scene().Get<Notation>().Format(x, format);
}

std::string IdleGame::NotationMethod(float x, std::string_view format) const {
    return scene().Get<Notation>().Format(x, format);
}

void IdleGame::Start() {
    auto& time = scene().time;
    time.targetFrameRate = kTargetFrameRate;
    RandomBoostClick::canGenerate = true;
    data->startScreen = 0;
    time.timeScale = 1;
    scene().input.backButtonLeavesApp = false;
    SetShown(mainMenuGroup, true);
    SetShown(upgradeGroup, false);
    SetShown(bravery->bravery, false);
    SetShown(postP, true);
    data->coinsClickValue = HugeNumber(1);
    bravery->StartBravery();
    automators->StartAutomators();
    data->Load();
    gameData->LoadGameValues();
    // Paid at every launch, even when an unfinished tutorial then starts over and clears sanity:
    // the popup's reward button still pays after that.
    if (TotalCoinsPerSecond() > HugeNumber(kOfflineThreshold)) offline->LoadOfflineProduction();
}

void IdleGame::Update() {
    const float dt = scene().time.deltaTime;
    RequestFullFrameRate();
    scene().time.renderFrameInterval = 1;
    ResetKey();
    bravery->Run();
    awakening->Run();
    AgeTapTimers(dt);
    upgrades->RunUpgrades();
    if (Shown(upgradeGroup)) {
        upgrades->RunUpgradesUI();
        if (sanityUpgradeText) sanityUpgradeText->text = NotationMethod(data->coins, "F0");
        if (sanitySecUpgradeText) sanitySecUpgradeText->text = NotationMethod(TotalCoinsPerSecond(), "F0") + "/s";
    }
    automators->Run();
    // Bravery points the next prestige would pay; B is a single-precision product.
    const double k = data->achievMorgana == 0 ? 10 : (data->achievMorgana == 1 && data->achievFate == 0 ? 5 : 2);
    const HugeNumber a = HugeNumber(k) * HugeNumber::Sqrt(data->coins / HugeNumber(10000000));
    const HugeNumber b(static_cast<double>(0.01f * static_cast<float>(bravery->levels[3])));
    data->gemsToGet = a + a * b;
    WriteHeaderTexts();
    AddIncome(dt);
    saveTime += scene().time.unscaledDeltaTime;
    AutoClick(dt);
    if (saveTime >= kAutosaveSeconds) Autosave();
    if (data->coins < HugeNumber(0)) data->coins = HugeNumber(0);
    CompanionHooks();
    RandomBoostManager();
}

void IdleGame::OnApplicationQuit() {
    SetShown(underworld->underworldGroup, false);
    SetShown(underworld->monsterWorld, false);
    data->SaveNow();
    gameData->SaveGameValues();
}

// The reset key wipes both records; a stray key press must not, so it needs the developer switch.
void IdleGame::ResetKey() {
    if (!scene().input.GetKeyDown(engine::Key::R) || !DeveloperSwitchOn(scene())) return;
    OnResetSaveButton();
    gameData->Clear();
    progress->DisableBosses();
    progress->DisableObjects();
}

void IdleGame::AgeTapTimers(float dt) {
    clickCooldown += dt;
    if (clickCooldown >= kTapRunGap) {
        timeClicking = 0;
        clickTimes = 0;
    } else {
        timeClicking += dt;
    }
    clickCountCooldown += dt;
    if (clickCountCooldown >= kTapRunGap) {
        clickCount = 0;
        if (feedbackImage) feedbackImage->sprite = feebackSprites[kNeutralFeedback];
    } else if (clickCount < kStreakFeedbackTaps) {
        if (feedbackImage) feedbackImage->sprite = feebackSprites[kNeutralFeedback];
    }
}

void IdleGame::WriteHeaderTexts() {
    if (coinsText) coinsText->text = NotationMethod(data->coins, "F0");
    if (coinsPerSecText) coinsPerSecText->text = NotationMethod(TotalCoinsPerSecond(), "F0") + "/s";
    auto& tweens = scene().tweens();
    if (!Shown(mainMenuGroup)) {
        tweens.Rewind("catIcon");
        return;
    }
    if (clickValueText) clickValueText->text = NotationMethod(TotalClickValue(), "F0") + " " + Tr("perTapText");
    tweens.Play("catIcon");
    if (data->coinsCollected >= HugeNumber(1000000) && data->questDamage == 1.0 && !data->isDev &&
        data->achievCoins01 == 0) {
        friend_->ChangeTutorialProgress(tutorial::kBossTutorial);
        data->questDamage = 2.0;
    }
}

// Each sum reads the income afresh: a threshold crossed by coinsCollected counts at once.
void IdleGame::AddIncome(float dt) {
    const HugeNumber frame(static_cast<double>(dt));
    data->coins = data->coins + TotalCoinsPerSecond() * frame;
    data->coinsCollected = data->coinsCollected + TotalCoinsPerSecond() * frame;
    data->sanityPerSecond = data->sanityPerSecond + TotalCoinsPerSecond() * frame;
}

void IdleGame::AutoClick(float dt) {
    const int level = data->autoClickUpgradeLevel;
    if (level >= 1) autoClickCount += dt;
    if (level >= 1 && autoClickCount >= static_cast<float>(11 - level)) {
        Click();
        autoClickCount = 0;
    }
}

void IdleGame::Autosave() {
    data->Save();
    gameData->SaveGameValues();
    TutorialPrompts();
    saveTime = 0;
}

void IdleGame::TutorialPrompts() {
    // The prompts wait for the first lessons to end and then for the Friend to be at rest: a hint
    // opens the upgrade screen, which sends the Friend to rest in the middle of a lesson (the boss
    // lesson, offered at the same million of sanity as the first hint, was lost for good).
    if (!data->tutorialFinished || data->tutorialProgress != tutorial::kIdle) return;
    // Nor do they open over a victory's souls or the rating prompt: they wait for a later tick.
    if (popups && popups->Busy()) return;
    struct Prompt {
        bool due;
        int step;
    };
    const Prompt prompts[] = {
        {data->achievLongFingers == 0 && data->coinsCollected >= HugeNumber(1e6) && data->clickBoost1Level == 0,
         tutorial::kTapBoostHint},
        {data->achievLongFingers == 0 && data->coinsCollected >= HugeNumber(5e6) && data->bloodPotion1Level == 0,
         tutorial::kBloodPotionHint},
        {data->achievScarecrow == 0 && data->coinsCollected >= HugeNumber(1e9) && data->criticalChanceLevel == 0,
         tutorial::kCriticalHint},
    };
    // Each prompt opens the upgrade screen, so a later one of the same tick finds it shown. None
    // pulls the player out of a fight: it waits for the next autosave after it.
    const bool fighting = bossFight && Shown(bossFight->bossFightsCanvas);
    for (const Prompt& p : prompts) {
        if (!p.due || Shown(upgradeGroup) || data->isDev || fighting) continue;
        ChangeTabs("upgrade");
        achievements->ClosePopup();
        friend_->ChangeTutorialProgress(p.step);
    }
    if (data->achievLongFingers == 1 && data->coins >= HugeNumber(15e6) && data->achievScarecrow == 0 &&
        data->braveryAmount == 0 && !fighting)
        friend_->ChangeTutorialProgress(tutorial::kFirstBravery);
}

void IdleGame::CompanionHooks() {
    if (!data->reflexIsAlive && !data->dialogueFinished && data->friendIsAlive && !inDialogue) {
        friend_->ChangeTutorialProgress(tutorial::kReflexDefeated);
        inDialogue = true;
    }
    if (!data->reflexIsAlive && data->dialogueFinished && !Shown(bossFight->bossFightsCanvas) && data->friendIsAlive) {
        data->nightCoins = HugeNumber(0);
        bossFight->ReturnButton("friend");
    }
    if (!data->tutorialFinished && !inTutorial && !data->isDev) {
        friend_->ChangeTutorialProgress(tutorial::kWelcome);
        data->coinsCollected = HugeNumber(0);
        data->coins = HugeNumber(0);
        data->productionUpgrade1Level = 0;
        data->clickUpgrade1Level = 0;
        data->coinsClickValue = HugeNumber(1);
        inTutorial = true;
        for (bool PlayerData::*flag :
             {&PlayerData::tutorial_upgrade04Check, &PlayerData::tutorial_upgradeCheck, &PlayerData::tutorial_skillTreeCheck,
              &PlayerData::tutorial_awakeningCheck, &PlayerData::tutorial_monsterShopCheck,
              &PlayerData::tutorial_braveryCheck, &PlayerData::tutorial_skillTreeCheck2,
              &PlayerData::tutorial_awakeningCheck2, &PlayerData::tutorial_monsterShopCheck2,
              &PlayerData::tutorial_braveryCheck2, &PlayerData::tutorial_upgrade02Check})
            data->*flag = false;
    }
    if (!data->friendIsAlive && !gameData->tutorialArena01 && !Shown(underworldGroup))
        friend_->ChangeTutorialProgress(tutorial::kArena);
}

void IdleGame::RequestFullFrameRate() { lastRequestedFrame = static_cast<float>(scene().time.frameCount); }

void IdleGame::OnResetSaveButton() {
    ChangeTabs("main");
    if (data->monsterUpgradeLevel01_isFirstTime) monsterShopManager->UpgradesLevel01();
    data->Reset();
}

void IdleGame::SaveGame() {
    data->Save();
    saveTime = 0;
}

void IdleGame::AwakeReset() {
    data->coins = HugeNumber(0);
    data->coinsCollected = HugeNumber(0);
    data->coinsClickValue = HugeNumber(1);
    for (int PlayerData::*level :
         {&PlayerData::clickUpgrade1Level, &PlayerData::clickUpgrade2Level, &PlayerData::productionUpgrade1Level,
          &PlayerData::productionUpgrade2Level, &PlayerData::clickCount1Level, &PlayerData::clickCount2Level,
          &PlayerData::monsterPenetration1Level, &PlayerData::monsterPenetration2Level, &PlayerData::bloodPotion1Level,
          &PlayerData::bloodPotion2Level, &PlayerData::clickBoost1Level, &PlayerData::clickBoost2Level,
          &PlayerData::clickLevel, &PlayerData::productionLevel, &PlayerData::braveryLevel,
          &PlayerData::darkUpgradeLevel1, &PlayerData::darkUpgradeLevel2})
        data->*level = 0;
    data->gems = HugeNumber(0);
    data->darkSanity = HugeNumber(0.01);
    data->monsterPenetration = HugeNumber(0);
    data->bloodBoost = HugeNumber(0);
    data->clickBoost = HugeNumber(0);
    SetShown(awakeningGroup, false);
    ChangeTabs("main");
}

void IdleGame::CheatForNoobs(int index) {
    if (index == 0) {
        data->coins = data->coins + HugeNumber(1000000);
        data->coinsCollected = data->coinsCollected + HugeNumber(1000000);
    } else if (index == 1) {
        ChangeTabs("main");
    }
}

void IdleGame::BrainClick() {
    for (engine::Node* n : {brainIcon, sanityText, sanitySecText, sanitySecIcon}) SetShown(n, false);
    for (engine::Node* n : {heartIcon, braveryText, braveryBoostText, boostIcon}) SetShown(n, true);
}

void IdleGame::BraveryClick() {
    for (engine::Node* n : {brainIcon, sanityText, sanitySecText, sanitySecIcon}) SetShown(n, true);
    for (engine::Node* n : {heartIcon, braveryText, braveryBoostText, boostIcon}) SetShown(n, false);
}
