#pragma once
// Builders of the companion's screens, each beside its manager.
#include "engine/scene.hpp"

class IdleGame;

class StoryManager;
// The diary's book and its gifts; the block over the back header while a gift is open.
engine::Node& BuildDiaryScreen(engine::Scene& scene, engine::Node& canvas, IdleGame& game, StoryManager& story);
namespace DailyRewardSystem {
class DailyRewards;
}
// The daily reward's gift in the boy's room and its window on the canvas given.
void BuildDailyRewards(engine::Scene& scene, engine::Node& canvas, engine::Node& room,
                       DailyRewardSystem::DailyRewards& daily);
class AdsManager;
// The tap boost offer's panel on the main screen, drawn just under the boost objects' layer.
void BuildTapBoostOffer(engine::Scene& scene, engine::Node& mainScreen, engine::Node& boostLayer, AdsManager& ads);
class RewardBossAd;
class LocalAdsService;
// The rewarded video's offer on the Dreadlings' screen.
void BuildRewardBossOffer(engine::Scene& scene, engine::Node& bossScreen, RewardBossAd& offer);
// The stand-in advertising service's tape panel, on a canvas of its own over everything.
void BuildLocalAdsService(engine::Scene& scene, LocalAdsService& service);
class AdRewardMW;
// The Monster World's click-power tab, closed (nothing opens it).
void BuildMonsterWorldOffer(engine::Scene& scene, engine::Node& monsterWorld, AdRewardMW& offer);
class FriendHelp;
// The Friend's book of tips over the main screen, and its button in the boy's room.
void BuildFriendHelp(engine::Scene& scene, IdleGame& game, FriendHelp& help);
class PlayerDialogue;
// The boy's speech bubble on the main screen.
PlayerDialogue& BuildBoyBubble(engine::Scene& scene, IdleGame& game);
