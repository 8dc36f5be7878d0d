#pragma once
// The Friend's tutorial steps that the rest of the game enters by name. The value is the step's
// number in PlayerData::tutorialProgress, which the save file keeps, so a number never changes.
#include <array>

namespace tutorial {

enum Step : int {
    kNotStarted = 0,
    kWelcome = 1,          // the first words, after the naming
    kFirstTaps = 3,        // tap until 10 sanity have been collected
    kAfterFirstTaps = 4,
    kUpgradeIntro = 5,     // only the upgrades button works
    kUpgradeShown = 6,     // the bat upgrade highlighted
    kIdle = 8,             // the panel closed, the game's buttons working
    kSkillTree = 9,
    kAwakening = 11,
    kLessonsEnd = 13,      // the awakening's last words, where the first lessons end
    kMonsterShop = 14,
    kUnderworld = 15,
    kAchievements = 16,
    kBossScreen = 17,
    kBravery = 19,
    kUpgradePage1 = 21,    // the upgrade list turned to its second family
    kUpgradePage3 = 22,
    kDarkWorld = 27,
    kReflexDefeated = 64,  // the long talk that opens the final fight
    kFriendDefeated = 74,
    kBraveryReady = 75,
    kTapBoostHint = 76,
    kBloodPotionHint = 79,
    kPenetrationHint = 82,
    kCriticalHint = 85,
    kMonsterWorldIntro = 88,
    kBossTutorial = 90,
    kFirstBravery = 94,
    kBraveryDone = 96,
    kArena = 97,
    kFirstArenaBossWin = 100,  // 100 to 109, arena bosses 0 to 9
    kLast = 110,
};

// The warning when a Dreadling becomes available, Longfingers to Hellknight.
inline constexpr std::array<int, 10> kBossWarnings = {30, 31, 35, 38, 41, 44, 47, 50, 53, 56};
// The lines after a Dreadling's defeat, Longfingers to the Friend.
inline constexpr std::array<int, 13> kBossDefeats = {28, 32, 36, 39, 42, 45, 48, 51, 54, 57, 62, 64, 74};

constexpr int ArenaBossWin(int arenaBoss) { return kFirstArenaBossWin + arenaBoss; }

}  // namespace tutorial
