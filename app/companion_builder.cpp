// The companion's part of the scene: the Friend, its voice, the achievements, the story and the
// Friend's help, with the achievement and diary screens and the Friend's screen explanations;
// the daily reward, the tap boost offer and the rewarded video.
#include "app/subsystem_builders.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "companion/achiev_views.hpp"
#include "companion/ad_reward_mw.hpp"
#include "companion/ads_local_service.hpp"
#include "companion/ads_manager.hpp"
#include "companion/reward_boss_ad.hpp"
#include "companion/daily_rewards.hpp"
#include "companion/driver_tutorial_hooks.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/screen_views.hpp"
#include "companion/friend_help.hpp"
#include "companion/friend_manager.hpp"
#include "companion/friend_sound_manager.hpp"
#include "companion/friend_views.hpp"
#include "companion/player_dialogue.hpp"
#include "companion/screen_tutorial_hooks.hpp"
#include "companion/screen_views.hpp"
#include "companion/story_manager.hpp"
#include "app/game_scene.hpp"
#include "core/driver_hooks.hpp"
#include "core/idle_game.hpp"
#include "core/offer_turns.hpp"
#include "core/screen_table.hpp"
#include "core/sound_manager.hpp"
#include "core/start_menu_manager.hpp"
#include "engine/tween.hpp"
#include "progression/game_progress_manager.hpp"
#include "worlds/underworld_manager.hpp"

void BuildCompanion(SceneBuild& b) {
    engine::Scene& scene = b.scene;
    IdleGame& game = *b.game;
    auto& tweens = scene.tweens();

    WithSource<FriendSoundManager>(scene, "FriendSoundManager", kEffectsMixer);
    FriendManager& friendManager = *(b.friendManager = &Manager<FriendManager>(scene, "FriendManager"));
    friendManager.data = b.data;
    friendManager.gameData = b.gameData;
    friendManager.game = &game;
    friendManager.fight = b.bossFight;
    game.friend_ = &friendManager;
    b.bossFight->friendManager = &friendManager;
    b.startMenu->beginTutorial = BeginTutorial(*b.data, friendManager);
    AchievManager& achievements = *(game.achievements = &Manager<AchievManager>(scene, "AchievManager"));
    achievements.game = &game;
    achievements.data = b.data;
    achievements.fight = b.bossFight;
    auto& story = Manager<StoryManager>(scene, "StoryManager");
    story.data = b.data;
    auto& help = Manager<FriendHelp>(scene, "FriendHelp");
    help.data = b.data;
    help.progress = b.progress;
    help.gameData = b.gameData;
    BuildBoyBubble(scene, game).data = b.data;  // under the book of tips
    BuildFriendHelp(scene, game, help);
    b.progress->friendHelpGroup = help.friendHelpGroup;

    ScreenTable& screens = *b.screens;
    screens.Add({.id = "achievement",
                 .canvas = &BuildAchievementBook(scene, *b.canvas, *b.overlay, game, achievements),
                 .title = "achievments"});
    // The locks follow the flags as the book opens, a new game's too.
    screens.OnOpen("achievement", [&achievements] { achievements.Manager(); });
    screens.OnLeave("achievement", [&tweens] { tweens.Restart("achievName"); });
    screens.Add({.id = "diary", .canvas = &BuildDiaryScreen(scene, *b.canvas, game, story), .title = "journal"});
    screens.OnOpen("diary", [&story, &tweens] {
        story.StoryControl();
        SoundManager::PlaySound("paper");
        tweens.Rewind("boss_shake");
        tweens.Play("boss_shake");
    });
    screens.OnLeave("diary", [&story] {  // a gift left open stays in the diary, untaken
        SetShown(story.backHeaderBlock, false);
        for (engine::Node* gift : story.friendGift) SetShown(gift, false);
    });
    RegisterScreenTutorialHooks(screens, friendManager, *b.data);
    RegisterBossScreenTutorialHooks(*b.bossFight->bossScreen, game, friendManager, achievements);
    RegisterDriverTutorialHooks(scene.Get<DriverHooks>(),
                                {game, friendManager, achievements, *b.bossFight, *b.popupQueue, screens});
    BuildFriend(scene, screens, game, friendManager, *b.upgrades, *b.bravery, *b.underworld);
    // The lesson on the Dreadlings tells how near the first one is.
    BuildBossProgressTutorialText(scene, *friendManager.bossTutorialHeader, *b.bossProgressBar);

    auto& daily = Manager<DailyRewardSystem::DailyRewards>(scene, "DailyRewards");
    daily.data = b.data;
    daily.rewardsDB = DailyRewardSystem::RewardsDatabase::Load(b.config.assetsDir / "daily_rewards.json");
    BuildDailyRewards(scene, *b.overlay, *game.sceneObjs, daily);

    auto& ads = Manager<AdsManager>(scene, "AdsManager", kBeforeDriverQuit);
    ads.data = b.data;
    BuildTapBoostOffer(scene, *screens.Canvas("main"), *game.randSpawn.at(0)->parent(), ads);
    ads.turns = b.offerTurns;
    b.offerTurns->popups.push_back(ads.adObj_NoAd);
    auto& clickPower = Manager<AdRewardMW>(scene, "AdRewardMW");
    clickPower.game = &game;
    clickPower.gameData = b.gameData;
    clickPower.data = b.data;
    BuildMonsterWorldOffer(scene, *b.underworld->monsterWorld, clickPower);

    // The rewarded video: the service's stand-in, the components that start it, and the offer
    // on the Dreadlings' screen. The service comes first so it is awake before they call it.
    auto& service = Manager<LocalAdsService>(scene, "LocalAdsService", kBeforeDriverQuit);
    BuildLocalAdsService(scene, service);
    Manager<AdsInitializer_>(scene, "AdsInitializer_").ads = &service;
    Manager<Script_AdManager>(scene, "Script_AdManager").ads = &service;
    auto& rewardBoss = Manager<RewardBossAd>(scene, "RewardBossAd");
    rewardBoss.ads = &service;
    rewardBoss.game = &game;
    rewardBoss.boss = b.bossFight;
    rewardBoss.data = b.data;
    rewardBoss.upgrade = b.upgrades;
    BuildRewardBossOffer(scene, *screens.Canvas("boss"), rewardBoss);
}
