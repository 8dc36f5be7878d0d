// Screen switching: one screen at a time, opened by id after every screen has been closed.
#include "bosses/boss_screen_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/story_manager.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/bravery_manager.hpp"
#include "worlds/monster_shop_manager.hpp"

namespace {
// Tutorial steps that explain a screen on its first visit.
constexpr int kStepUpgradeIntro = 5;
constexpr int kStepUpgradeShown = 6;
constexpr int kStepIdle = 8;
constexpr int kStepSkillTree = 9;
constexpr int kStepAwakening = 11;
constexpr int kStepMonsterShop = 14;
constexpr int kStepUnderworld = 15;
constexpr int kStepAchievements = 16;
constexpr int kStepBossScreen = 17;
constexpr int kStepBravery = 19;
constexpr int kStepDarkWorld = 27;
constexpr int kStepBraveryReady = 75;

const char* const kTransitionTweens[] = {"backgroundTransition", "pageTransition", "catTransition", "textTransition"};
}  // namespace

void IdleGame::ChangeTabs(const std::string& id) {
    SoundManager::PlaySound("clickUI");
    engine::Node* canvas = nullptr;
    if (id == "main") canvas = mainMenuGroup;
    else if (id == "upgrade") canvas = upgradeGroup;
    else if (id == "bravery") canvas = bravery->bravery;
    else if (id == "under") canvas = underworldGroup;
    else if (id == "awakening") canvas = awakeningGroup;
    else if (id == "achievement") canvas = achievementGroup;
    else if (id == "diary") canvas = diaryGroup;
    else if (id == "config") canvas = questGroup;
    else if (id == "events") canvas = eventsGroup;
    else if (id == "auto") canvas = autoGroup;
    else if (id == "boss") canvas = bossScreenGroup;
    else if (id == "monster") canvas = monsterShopGroup;
    else if (id == "prime") canvas = primeGroup;
    else return;  // an id that names no screen only clicks
    if (Shown(canvas)) return;
    if (id == "diary") story->StoryControl();
    DisableAll();
    OpenScreen(id);
}

void IdleGame::OpenScreen(const std::string& id) {
    auto& tweens = scene().tweens();
    const HugeNumber collected = data->coinsCollected;
    const int step = data->tutorialProgress;
    FriendManager& f = *friend_;
    if (id == "main") {
        for (engine::Node* n : {mainMenuGroup, sceneObjs, header, backHeader}) SetShown(n, true);
        SetShown(backHeaderUpgrade, false);
        monsterShopManager->CloseShop();
        ScaleIn(mainMenuGroup);
        tweens.Play("mainDiary");
    } else if (id == "upgrade") {
        SetShown(upgradeGroup, true);
        SetShown(backHeader, false);
        SetShown(header, false);
        ScaleIn(upgradeGroup);
        TransitionSet("upgrade");
        f.ChangeTutorialProgress(step == kStepUpgradeIntro ? kStepUpgradeShown : kStepIdle);
    } else if (id == "bravery") {
        if (!data->tutorial_braveryCheck) f.ChangeTutorialProgress(kStepBravery);
        if (data->tutorialProgress == kStepIdle && collected >= HugeNumber(1e6) && !data->tutorial_braveryIsReadyCheck)
            f.ChangeTutorialProgress(kStepBraveryReady);
        BrainClick();
        SetShown(bravery->bravery, true);
        PlayTransitionTweens();
        tweens.Restart("braveryUI");
        tweens.Play("braveryUI");
        for (engine::Node* n : {transitionBG, transitionPage, header, backHeader}) SetShown(n, true);
        Title("braveryUpgrades");
        ScaleIn(bravery->bravery);
    } else if (id == "under") {
        if (step == kStepIdle && !data->tutorial_underworldCheck && collected <= HugeNumber(1e12))
            f.ChangeTutorialProgress(kStepUnderworld);
        if (data->tutorialProgress == kStepIdle && collected >= HugeNumber(1e12) && !data->tutorial_darkWorldCheck)
            f.ChangeTutorialProgress(kStepDarkWorld);
        SetShown(underworldGroup, true);
        SetShown(backHeader, false);
        SetShown(postP, false);
        PlayTransitionTweens();
        tweens.Rewind("dark");
        tweens.Rewind("darkMain");
        SetShown(transitionBG, true);
        SetShown(transitionPage, true);
        Title("underworlds");
        ScaleIn(underworldGroup);
    } else if (id == "awakening") {
        if (!data->tutorial_awakeningCheck) f.ChangeTutorialProgress(kStepAwakening);
        SetShown(awakeningGroup, true);
        SetShown(backHeader, false);
        SetShown(shadow, false);
        TransitionSet("AwakeningText");
        SetShown(header, true);
        ScaleIn(awakeningGroup);
    } else if (id == "achievement") {
        if (step == kStepIdle && !data->tutorial_achievCheck) f.ChangeTutorialProgress(kStepAchievements);
        SetShown(achievementGroup, true);
        TransitionSet("achievments");
        SetShown(header, true);
        SetShown(backHeader, true);
        ScaleIn(achievementGroup);
    } else if (id == "diary") {
        SetShown(diaryGroup, true);
        SetShown(backHeader, true);
        SoundManager::PlaySound("paper");
        tweens.Rewind("boss_shake");
        tweens.Play("boss_shake");
        TransitionSet("journal");
        SetShown(header, true);
        SetShown(backHeader, true);
        ScaleIn(diaryGroup);
    } else if (id == "config") {
        for (engine::Node* n : {questGroup, header, backHeader}) SetShown(n, true);
        TransitionSet("settings");
    } else if (id == "events") {
        SetShown(eventsGroup, true);
    } else if (id == "auto") {
        SetShown(autoGroup, true);
    } else if (id == "boss") {
        if (collected < HugeNumber(1e7) && step == kStepIdle && !data->tutorial_bossScreenCheck)
            f.ChangeTutorialProgress(kStepBossScreen);
        SetShown(bossScreenGroup, true);
        const bool friendAlive = data->friendIsAlive;
        for (engine::Node* n : {boss->defautBg, boss->postItTab, boss->offerTab}) SetShown(n, friendAlive);
        SetShown(boss->arenaTab, !friendAlive);
        TransitionSet("bossRoom");
        SetShown(header, true);
        SetShown(backHeader, true);
        ScaleIn(bossScreenGroup);
    } else if (id == "monster") {
        if (!data->tutorial_monsterShopCheck) f.ChangeTutorialProgress(kStepMonsterShop);
        SetShown(monsterShopGroup, true);
        TransitionSet("monsterShop");
        ScaleIn(monsterShopGroup);
        SetShown(header, true);
        SetShown(backHeader, true);
    } else if (id == "prime") {
        if (!data->tutorial_skillTreeCheck) f.ChangeTutorialProgress(kStepSkillTree);
        SetShown(primeGroup, true);
        tweens.Play("skilltreeTab");
        TransitionSet("skillTree");
        SetShown(header, true);
        SetShown(backHeader, true);
        ScaleIn(primeGroup);
    }
}

void IdleGame::DisableAll() {
    data->screenChangeAmount += 1;
    boss->CloseSplashArt();
    for (engine::Node* n : {mainMenuGroup, upgradeGroup, achievementGroup, eventsGroup, bravery->bravery, awakeningGroup,
                            autoGroup, underworldGroup})
        SetShown(n, false);
    SetShown(postP, true);
    for (engine::Node* n : {sceneObjs, bossGroup, bossScreenGroup, rewardTabGroup, diaryGroup, primeGroup, questGroup,
                            monsterShopGroup, creditsTab, minigame01})
        SetShown(n, false);
    SetShown(shadow, true);
    BraveryClick();
    SetShown(tabDebug, false);
    if (buttonsText) buttonsText->text = "+";
    auto& tweens = scene().tweens();
    for (const char* id : {"skilltreeTab", "tree_anim", "achievName"}) tweens.Restart(id);
    tweens.Rewind("mainDiary");
    SetShown(transitionBG, false);
    SetShown(transitionPage, false);
    for (const char* id : kTransitionTweens) tweens.Rewind(id);
    tweens.Rewind("braveryUI");
}

void IdleGame::ButtonsTab() {
    isOpen = !isOpen;
    if (!isOpen) {
        SetShown(tabDebug, false);
        if (buttonsText) buttonsText->text = "+";
        DisableAll();
        SetShown(mainMenuGroup, true);
        SetShown(sceneObjs, true);
    } else {
        DisableAll();
        SetShown(tabDebug, true);
        if (buttonsText) buttonsText->text = "-";
    }
}

void IdleGame::GoToSettings() { SetShown(settings, true); }
void IdleGame::GoBackFromSettings() { SetShown(settings, false); }

void IdleGame::PlayTransitionTweens() {
    for (const char* id : kTransitionTweens) scene().tweens().Play(id);
}

// The transition page over a newly opened screen, with the screen's title.
void IdleGame::TransitionSet(const std::string& titleKey) {
    PlayTransitionTweens();
    SetShown(transitionBG, true);
    SetShown(transitionPage, true);
    Title(titleKey);
}

void IdleGame::Title(const std::string& key) {
    if (transitionText) transitionText->text = Tr(key);
}

void IdleGame::ScaleIn(engine::Node* canvas) {
    if (canvas) scene().tweens().ScaleFromTo(*canvas, {1.5f, 1.5f, 1.5f}, {1, 1, 1}, 0.3f, engine::Ease::OutQuad);
}
