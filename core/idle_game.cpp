// The driver's start-up, frame loop, autosave, quit and its small handlers.
#include "core/idle_game.hpp"

#include "core/developer_switch.hpp"
#include "core/driver_hooks.hpp"
#include "core/notation.hpp"
#include "core/offline_manager.hpp"
#include "core/player_data.hpp"
#include "core/random_boost_click.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "engine/background_writer.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"

namespace {
constexpr int kTargetFrameRate = 144;
constexpr float kAutosaveSeconds = 5;
constexpr float kTapRunGap = 2;        // seconds without a tap that end a run or a streak
constexpr float kStreakFeedbackTaps = 25;
constexpr int kNeutralFeedback = 6;    // the picture shown outside a streak
constexpr double kOfflineThreshold = 5;  // income per second above which time away pays
}  // namespace

DriverHooks& IdleGame::Hooks() const { return scene().Get<DriverHooks>(); }

engine::Node* IdleGame::MainScreen() const { return scene().Get<ScreenTable>().Canvas("main"); }

std::string IdleGame::Tr(const std::string& key) const { return scene().Get<engine::Localization>().Text(key); }

void IdleGame::Start() {
    auto& time = scene().time;
    time.targetFrameRate = kTargetFrameRate;
    catIcon_ = scene().tweens().Find("catIcon");
    RandomBoostClick::canGenerate = true;
    data->startScreen = 0;
    time.timeScale = 1;
    scene().input.backButtonLeavesApp = false;
    SetShown(MainScreen(), true);
    Run(Hooks().afterMainScreenShown);
    SetShown(postP, true);
    data->coinsClickValue = HugeNumber(1);
    Run(Hooks().beforeLoad);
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
    const DriverHooks& hooks = Hooks();
    ResetKey();
    Run(hooks.afterResetKey);
    AgeTapTimers(dt);
    Run(hooks.afterTapTimers);
    WriteHeaderTexts();
    Run(hooks.afterHeaderTexts);
    AddIncome(dt);
    saveTime += scene().time.unscaledDeltaTime;
    AutoClick(dt);
    if (saveTime >= kAutosaveSeconds) Autosave();
    if (data->coins < HugeNumber(0)) data->coins = HugeNumber(0);
    Run(hooks.afterIncome);
    RandomBoostManager();
}

void IdleGame::OnApplicationQuit() {
    Run(Hooks().beforeQuitSave);
    HoldWrites();
    data->SaveNow();
    gameData->SaveGameValues();
}

// The reset key wipes both records; a stray key press must not, so it needs the developer switch.
void IdleGame::ResetKey() {
    if (!scene().input.GetKeyDown(engine::Key::R) || !DeveloperSwitchOn(scene())) return;
    OnResetSaveButton();
    gameData->Clear();
    Run(Hooks().afterWipe);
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

// Each text is made again only when its number or the language changes.
void IdleGame::WriteHeaderTexts() {
    const std::string& language = scene().Get<engine::Localization>().LanguageName();
    const Notation& notation = scene().Get<Notation>();
    if (coinsText)
        coinsShown_.Write(coinsText, {data->coins, language}, [&] { return notation.Format(data->coins, "F0"); });
    if (coinsPerSecText) {
        const HugeNumber perSecond = TotalCoinsPerSecond();
        perSecondShown_.Write(coinsPerSecText, {perSecond, language},
                              [&] { return notation.Format(perSecond, "F0") + "/s"; });
    }
    if (!Shown(MainScreen())) {
        catIcon_.Rewind();
        return;
    }
    if (clickValueText) {
        const HugeNumber perTap = TotalClickValue();
        perTapShown_.Write(clickValueText, {perTap, language},
                           [&] { return notation.Format(perTap, "F0") + " " + Tr("perTapText"); });
    }
    catIcon_.Play();
}

// Sanity is no term of the income, so the first sum serves the first two; coinsCollected is only
// through the underworld's threshold (a threshold it crosses counts at once), so the third sum
// reads the income afresh when this frame's sanity crossed it.
void IdleGame::AddIncome(float dt) {
    const HugeNumber frame(static_cast<double>(dt));
    const HugeNumber perSecond = TotalCoinsPerSecond();
    const bool wasPastGate = data->coinsCollected >= kUnderworldBoostGate;
    data->coins = data->coins + perSecond * frame;
    data->coinsCollected = data->coinsCollected + perSecond * frame;
    const bool crossed = (data->coinsCollected >= kUnderworldBoostGate) != wasPastGate;
    data->sanityPerSecond = data->sanityPerSecond + (crossed ? TotalCoinsPerSecond() : perSecond) * frame;
}

void IdleGame::AutoClick(float dt) {
    const int level = data->autoClickUpgradeLevel;
    if (level >= 1) autoClickCount += dt;
    if (level >= 1 && autoClickCount >= static_cast<float>(11 - level)) {
        Click();
        autoClickCount = 0;
    }
}

// Both records' files go to the disk together: the writer holds them until the frame's end,
// where the main record is written.
void IdleGame::Autosave() {
    HoldWrites();
    data->Save();
    gameData->SaveGameValues();
    Run(Hooks().afterAutosave);
    saveTime = 0;
}

void IdleGame::HoldWrites() {
    if (auto* writer = scene().TryGet<engine::BackgroundWriter>()) writer->Hold();
}

void IdleGame::RequestFullFrameRate() { lastRequestedFrame = static_cast<float>(scene().time.frameCount); }

void IdleGame::OnResetSaveButton() {
    ChangeTabs("main");
    Run(Hooks().beforeRecordReset);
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
    SetShown(scene().Get<ScreenTable>().Canvas("awakening"), false);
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
