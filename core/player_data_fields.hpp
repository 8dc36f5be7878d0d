#pragma once
// The main player record's fields, in declaration order. That order is binding: it is the
// order of the keys in the saved record (open fields first, then the internal ones, then the
// base's groupID and autoSync). Declarations, new-game values, Reset, the saved record, JSON
// writing and reading and lookup by name all come from this one list.
//
// Entry: X(type, name, new-game value). NotReset marks the few fields a new game keeps.
//
// Lifetimes: every field is saved, so all of them survive a launch. The comment over each group
// says which resets rewrite it: the bravery reset, the awakening, and a new game (Reset, run
// at the first start and by the reset key). Counters and currencies that a prestige adds to
// (braveryAmount, gems, shadows, lastBravery, lastAwake ...) are kept, not reset.
#include <string>
#include <vector>

#include "engine/huge_number.hpp"

// A bool array of the record; owned by the record, and other code may replace it whole.
using BoolArray = std::vector<bool>;

// The new-game value of a field that Reset leaves as it finds it.
struct NotResetTag {};
inline constexpr NotResetTag NotReset{};

// clang-format off
#define HI_PLAYER_DATA_OPEN_FIELDS(X) \
    /* Never read or written in play. Reset by a new game only */ \
    X(bool, ad10k, true) \
    X(bool, ad1kk, true) \
    /* The Friend's tutorial and dialogue state, 0 to 110. Reset by a new game only */ \
    X(int, tutorialProgress, 0) \
    /* A Friend dialogue state is on screen. Reset by a new game only */ \
    X(bool, inTutorial, false) \
    /* True in every saved record; Load clears it first, so offline earnings are credited only after a \
       saved record was restored. Reset by: awakening, new game */ \
    X(bool, offlineProgressCheck, true) \
    /* Longfingers not yet defeated. Reset by: awakening, new game */ \
    X(bool, longFingerisAlive, true) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(bool, activeLongFingers, true) \
    /* Five answers; never read or written in play. Reset by a new game only */ \
    X(BoolArray, questAnswered, BoolArray(5, false)) \
    /* Moment of the last save (see Save); read by the offline earnings. Kept by every reset */ \
    X(double, OfflineTime, NotReset) \
    /* Scarecrow not yet defeated. Reset by: awakening, new game */ \
    X(bool, scarecrowAlive, true) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(bool, activeScarecrow, true) \
    /* Morgana not yet defeated. Reset by: awakening, new game */ \
    X(bool, witchIsAlive, true) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(bool, activeWitch, true) \
    /* Morgana's transformed state in her fight. Reset by: awakening, new game */ \
    X(bool, witchIsTrans, false) \
    /* Dracula not yet defeated. Reset by: awakening, new game */ \
    X(bool, draculaIsAlive, true) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(bool, activeDracula, true) \
    /* Dracula's transformed state in his fight. Reset by: awakening, new game */ \
    X(bool, draculaIsTrans, false) \
    /* The boss not yet defeated, in boss order Edward Woods, Fate, Sabrina, Meow, Hydra, Hellknight, \
       Silence, Reflex, the Friend. Reset by: awakening (edwardWoodsIsAlive .. reflexIsAlive), new game */ \
    X(bool, edwardWoodsIsAlive, true) \
    X(bool, fateIsAlive, true) \
    X(bool, sabrinaIsAlive, true) \
    X(bool, meowIsAlive, true) \
    X(bool, hydraIsAlive, true) \
    X(bool, hellknightIsAlive, true) \
    X(bool, silenceIsAlive, true) \
    X(bool, reflexIsAlive, true) \
    X(bool, friendIsAlive, true) \
    /* Dark sanity, the Dark World currency. Reset by a new game only */ \
    X(HugeNumber, darkSanity, 0.01) \
    /* Fear, the Monster World currency. Reset by a new game only */ \
    X(HugeNumber, fear, 0.01) \
    /* Levels of the three Dark World upgrades. Reset by a new game only */ \
    X(int, darkUpgradeLevel1, 0) \
    X(int, darkUpgradeLevel2, 0) \
    X(int, darkUpgradeLevel3, 0) \
    /* Levels of the four Monster World upgrades. Reset by a new game only */ \
    X(int, fearUpgradeLevel1, 0) \
    X(int, fearUpgradeLevel2, 0) \
    X(int, fearUpgradeLevel3, 0) \
    X(int, fearUpgradeLevel4, 0) \
    /* All 14 cards of monster-shop level 2, 3, 4, 5 bought. Reset by: awakening, new game */ \
    X(bool, completeMonsterShop02, false) \
    X(bool, completeMonsterShop03, false) \
    X(bool, completeMonsterShop04, false) \
    X(bool, completeMonsterShop05, false) \
    /* Count of bonus offers taken; read by two achievements. Reset by a new game only */ \
    X(int, achievsCount, 0) \
    /* One per achievement in this order: 0 = not earned, 1 = earned. Reset by a new game only */ \
    X(int, achievCoins01, 0) \
    X(int, achievClickPerSecond01, 0) \
    X(int, achievLongFingers, 0) \
    X(int, achievBravery01, 0) \
    X(int, achievScarecrow, 0) \
    X(int, achievFirstGameLevel, 0) \
    X(int, achievClickPerSecond02, 0) \
    X(int, achievClickLevel02, 0) \
    X(int, achievFirstSkillTree, 0) \
    X(int, achievShadows, 0) \
    X(int, achievSkipMonsterShop, 0) \
    X(int, achievDreadlingDamage, 0) \
    X(int, achievBatLevel02, 0) \
    X(int, achievBravery02, 0) \
    X(int, achievShadows02, 0) \
    X(int, achievAllMonsterShop02, 0) \
    X(int, achievSanityPerSecond02, 0) \
    X(int, achievClickBoost02, 0) \
    X(int, achievDreadlingDamage02, 0) \
    X(int, achievSecondGameLevel, 0) \
    X(int, achievSanity03, 0) \
    X(int, achievMorgana, 0) \
    X(int, achievClickLevel03, 0) \
    X(int, achievSanityPerSecond03, 0) \
    X(int, achievLeftSideSkillTree, 0) \
    X(int, achievRightSideSkillTree, 0) \
    X(int, achievUnderworld, 0) \
    X(int, achievDarkSanity01, 0) \
    X(int, achievBraveryUpgrade01, 0) \
    X(int, achievUnlockMonsterWorld, 0) \
    X(int, achievFear01, 0) \
    X(int, achievDracula, 0) \
    X(int, achievSanity04, 0) \
    X(int, achievAds01, 0) \
    X(int, achievAllMonsterShop03, 0) \
    X(int, achievSanityPerSecond04, 0) \
    X(int, achievDarkSanity02, 0) \
    X(int, achievCriticalChance01, 0) \
    X(int, achievSanity05, 0) \
    X(int, achievEdward, 0) \
    X(int, achievBravery03, 0) \
    X(int, achievRandomBoost, 0) \
    X(int, achievClicks01, 0) \
    X(int, achiev5MinutesClick, 0) \
    X(int, achiev1500Clicks, 0) \
    X(int, achievOnlySanityPerSecond01, 0) \
    X(int, achievOnlyClicking01, 0) \
    X(int, achievClicks02, 0) \
    X(int, achievCritsAmount, 0) \
    X(int, achievFate, 0) \
    X(int, achievBraveryAmount, 0) \
    X(int, achievAwakeningAmount, 0) \
    X(int, achievOnlyClicking02, 0) \
    X(int, achievChangeScreen01, 0) \
    X(int, achievSanity06, 0) \
    X(int, achievBossTap01, 0) \
    X(int, achievOneHitLongfingers, 0) \
    X(int, achievOneHitScarecrow, 0) \
    X(int, achievSabrina, 0) \
    X(int, achievClickValue, 0) \
    X(int, achievOneHitMorgana, 0) \
    X(int, achievChangeScreen02, 0) \
    X(int, achievAds02, 0) \
    X(int, achievOnlySanityPerSecond02, 0) \
    X(int, achievOnlyClicking03, 0) \
    X(int, achievClicks03, 0) \
    X(int, achievMeow, 0) \
    X(int, achievAwakeningAmount02, 0) \
    X(int, achievBravery04, 0) \
    X(int, achievDarkSanity03, 0) \
    X(int, achievCriticalChance02, 0) \
    X(int, achievCritsAmount02, 0) \
    X(int, achiev10MinutesClick, 0) \
    X(int, achievFear02, 0) \
    X(int, achievBossTap02, 0) \
    X(int, achievHydra, 0) \
    X(int, achievChangeScreen03, 0) \
    X(int, achievOneHitDracula, 0) \
    X(int, achievSameSanity, 0) \
    X(int, achievBoyTap, 0) \
    X(int, achiev15MinutesClick, 0) \
    X(int, achievHungryEyesSkillTree, 0) \
    X(int, achievBraveryUpgrade02, 0) \
    X(int, achievCritsAmount03, 0) \
    X(int, achievBossTap03, 0) \
    X(int, achievHellknight, 0) \
    X(int, achievShadows03, 0) \
    X(int, achievClickUpgradeLevel01, 0) \
    X(int, achievSanityPerSecondUpgradeLevel01, 0) \
    X(int, achievGhostUpgradeLevel01, 0) \
    X(int, achievMorningstarUpgradeLevel01, 0) \
    X(int, achiev10Skills, 0) \
    X(int, achievFriendGift00, 0) \
    X(int, achievStopBoyShaking00, 0) \
    X(int, achievSilence, 0) \
    X(int, achiev20Skills, 0) \
    X(int, achievClicks04, 0) \
    X(int, achievClicks05, 0) \
    X(int, achievCritsAmount04, 0) \
    X(int, achievAllMonsterShop04, 0) \
    X(int, achievFear03, 0) \
    X(int, achievClicks06, 0) \
    X(int, achievCritsAmount05, 0) \
    X(int, achievReflex, 0) \
    X(int, achievOnlySanityPerSecond03, 0) \
    X(int, achievOnlyClicking04, 0) \
    X(int, achievFear04, 0) \
    X(int, achievBravery05, 0) \
    X(int, achievShadows04, 0) \
    X(int, achievEndGame, 0) \
    /* Which random boost runs now: luck, bomb, grape, diamond, poison. Reset by: awakening, new game */ \
    X(bool, randBoostLuck, false) \
    X(bool, randomBoostBomb, false) \
    X(bool, randomBoostGrape, false) \
    X(bool, randomBoostDiamond, false) \
    X(bool, randomBoostPoison, false) \
    /* Seconds since the running random boost began; it ends at 10. Reset by: awakening, new game */ \
    X(float, boostCooldown, 0.0f) \
    /* Tap counter (main screen and both worlds). Reset by a new game only */ \
    X(int, clicks, 0) \
    /* Sanity gained from income per second (statistic). Reset by: bravery, awakening, new game */ \
    X(HugeNumber, sanityPerSecond, 0.0) \
    /* Sanity gained from taps (statistic). Reset by: bravery, awakening, new game */ \
    X(HugeNumber, sanityClicking, 0.0) \
    /* Screen switches (statistic). Reset by a new game only */ \
    X(int, screenChangeAmount, 0) \
    /* Taps on bosses (statistic). Reset by a new game only */ \
    X(int, bossTapAmount, 0) \
    /* Hits counted in the current fights of Longfingers, Scarecrow, Morgana, Silence and Dracula. Reset \
       by: awakening, new game */ \
    X(int, longfingersHits, 0) \
    X(int, scarecrowHits, 0) \
    X(int, morganaHits, 0) \
    X(int, silenceHits, 0) \
    X(int, draculaHits, 0) \
    /* Critical taps (statistic). Reset by a new game only */ \
    X(int, crits, 0) \
    /* Bravery and awakening prestiges done. Reset by a new game only */ \
    X(int, braveryAmount, 0) \
    X(int, awakeningAmount, 0) \
    /* Taps on the boy (statistic). Reset by a new game only */ \
    X(int, boyTapsAmount, 0) \
    /* Skills bought. Reset by a new game only */ \
    X(int, purchasedSkills, 0) \
    /* Never read. Reset by: awakening, new game */ \
    X(bool, randBoostCollected, false) \
    /* Index of the boss shown on the progress bar. Reset by: awakening, new game */ \
    X(int, bossLevel, 0) \
    /* Per boss in boss order: first-start flag of the fight, set again when a lost fight is reset. Reset \
       by: awakening, new game */ \
    X(bool, lf_fstTime, true) \
    X(bool, sc_fstTime, true) \
    X(bool, witch_fstTime, true) \
    X(bool, dracula_fstTime, true) \
    X(bool, edward_fstTime, true) \
    X(bool, fate_fstTime, true) \
    X(bool, sabrina_fstTime, true) \
    X(bool, meow_fstTime, true) \
    X(bool, hydra_fstTime, true) \
    X(bool, hellknight_fstTime, true) \
    X(bool, silence_fstTime, true) \
    X(bool, reflex_fstTime, true) \
    X(bool, friend_fstTime, true) \
    /* Marker of the tutorial steps 90 and 93: 1.0, then 2.0, then 3. Reset by a new game only */ \
    X(double, questDamage, 1.0) \
    /* Tutorial marker, 0 or 1, that gates a boss-screen splash. Reset by a new game only */ \
    X(int, minigameCoins, 0) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(float, level01Health, 100.0f) \
    X(float, leve101TimeLeft, 120.0f) \
    X(float, shieldCampTimeLeft, 20.0f) \
    X(bool, shieldIsOn, false) \
    X(float, shieldHealth, 50.0f) \
    /* One per skill of the skill tree: bought. Reset by a new game only */ \
    X(bool, everythingSeesIsBought, false) \
    X(bool, ghostIsBought, false) \
    X(bool, dreamLordIsBought, false) \
    X(bool, angelEyeIsBought, false) \
    X(bool, demonEyeIsBought, false) \
    X(bool, batIsBought, false) \
    X(bool, geniusBrainIsBought, false) \
    X(bool, blessingBrainIsBought, false) \
    X(bool, campFireIsBought, false) \
    X(bool, chefIsBought, false) \
    X(bool, deadTreeIsBought, false) \
    X(bool, giantIsBought, false) \
    X(bool, scytheIsBought, false) \
    X(bool, ultraInstinctIsBought, false) \
    X(bool, theThiefIsBought, false) \
    X(bool, tripleSixIsBought, false) \
    X(bool, theMonsterIsBought, false) \
    X(bool, braveHeartIsBought, false) \
    X(bool, hungryEyesIsBought, false) \
    X(bool, poisonIsBought, false) \
    X(bool, candleIsBought, false) \
    X(bool, possessionIsBought, false) \
    X(bool, stalkerIsBought, false) \
    X(bool, stalker2IsBought, false) \
    X(bool, theDoorIsBought, false) \
    X(bool, deathAxeIsBought, false) \
    X(bool, fingerIsBought, false) \
    X(bool, reapersStrengthIsBought, false) \
    X(bool, bloodyInstinctIsBought, false) \
    X(bool, carnivorousPlantIsBought, false) \
    /* Critical-chance bonus of the blessing skill. Reset by: awakening, new game */ \
    X(int, blessingBonus, 0) \
    /* Counters fed by the scythe, hungry eyes and candle skills. Reset by: awakening (scytheCount), new \
       game */ \
    X(int, scytheCount, 0) \
    X(int, hungryEyesCount, 0) \
    X(int, candleCount, 0) \
    /* Extra seconds for every boss fight (ghost skill). Reset by: awakening, new game */ \
    X(float, timePerkLvl1, 0.0f) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(HugeNumber, dreadlingsDamagePerk, 0.0) \
    X(HugeNumber, dreadlingsDamagePerk2, 0.0) \
    /* Start-up screen: 0 title, 1 name entry, 2 game. Reset by a new game only */ \
    X(int, startScreen, 0) \
    /* The Friend's name, typed at the first start. Reset by a new game only */ \
    X(std::string, friendName, "") \
    /* Monster-shop levels 1 to 5: the 14 cards of the level, bought or not. Reset by: awakening, new game */ \
    X(BoolArray, monsterUpgrades, BoolArray(14, false)) \
    X(BoolArray, monsterUpgrades02, BoolArray(14, false)) \
    X(BoolArray, monsterUpgrades03, BoolArray(14, false)) \
    X(BoolArray, monsterUpgrades04, BoolArray(14, false)) \
    X(BoolArray, monsterUpgrades05, BoolArray(14, false)) \
    /* Index of the card the monster shop shows. Reset by a new game only */ \
    X(int, randNumber, 0) \
    /* Open level tab of the monster shop, 0 to 4. Reset by: awakening, new game */ \
    X(int, monsterShopTabIndex, 0) \
    /* The tap offer (x10 for 60 s) runs. Reset by: awakening, new game */ \
    X(bool, isDoubleSanityTap, false) \
    /* Timers of the tap offer, in seconds. Reset by: awakening, new game */ \
    X(float, adTime, 0.0f) \
    X(float, adCooldown, 0.0f) \
    /* Per monster-shop level 1 to 5: set whenever the level draws a card; skips bought (a skip costs 2 x \
       2^skips); critical-chance bonus of the level's card 7. Reset by: awakening, new game */ \
    X(bool, monsterUpgradeLevel01_isFirstTime, true) \
    X(double, monsterSkip_Level01, 0.0) \
    X(int, monsterShop_CriticalChanceChapter01, 0) \
    X(bool, monsterUpgradeLevel02_isFirstTime, true) \
    X(double, monsterSkip_Level02, 0.0) \
    X(int, monsterShop_CriticalChanceChapter02, 0) \
    X(bool, monsterUpgradeLevel03_isFirstTime, true) \
    X(double, monsterSkip_Level03, 0.0) \
    X(int, monsterShop_CriticalChanceChapter03, 0) \
    X(bool, monsterUpgradeLevel04_isFirstTime, true) \
    X(double, monsterSkip_Level04, 0.0) \
    X(int, monsterShop_CriticalChanceChapter04, 0) \
    X(bool, monsterUpgradeLevel05_isFirstTime, true) \
    X(double, monsterSkip_Level05, 0.0) \
    X(int, monsterShop_CriticalChanceChapter05, 0) \
    /* Monster-shop card: offer bonus unlocked and its step 0 to 4. Reset by: bravery, awakening, new game */ \
    X(int, adBonusUpgrade, 0) \
    X(int, adBonusUpgrade2, 0) \
    /* Per chapter 1 to 12: highest stage reached. Reset by: bravery (chapter01StageUpgrade .. \
       chapter09StageUpgrade), awakening, new game */ \
    X(int, chapter01StageUpgrade, 0) \
    X(int, chapter02StageUpgrade, 0) \
    X(int, chapter03StageUpgrade, 0) \
    X(int, chapter04StageUpgrade, 0) \
    X(int, chapter05StageUpgrade, 0) \
    X(int, chapter06StageUpgrade, 0) \
    X(int, chapter07StageUpgrade, 0) \
    X(int, chapter08StageUpgrade, 0) \
    X(int, chapter09StageUpgrade, 0) \
    X(int, chapter10StageUpgrade, 0) \
    X(int, chapter11StageUpgrade, 0) \
    X(int, chapter12StageUpgrade, 0) \
    /* Level of the auto-clicker card (one tap every 11 - level seconds). Reset by: bravery, awakening, new \
       game */ \
    X(int, autoClickUpgradeLevel, 0) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(int, playerRewardLevel, 0) \
    /* Never read or written in play. Reset by a new game only */ \
    X(bool, reward01_isTrue, false) \
    X(bool, reward02_isTrue, false) \
    X(bool, reward03_isTrue, false) \
    X(BoolArray, rewardIsChecked, BoolArray(3, false)) \
    /* Never read or written in play. Kept by every reset */ \
    X(int, sanitySec, NotReset) \
    X(int, sanityTap, NotReset) \
    X(int, rewardSouls, NotReset) \
    /* Boss tutorial: skipped; not to be shown again. Reset by a new game only */ \
    X(bool, bossSkipTutorial, false) \
    X(bool, bossDontShowAgain, false) \
    /* Never read in play. Reset by a new game only */ \
    X(bool, isFirstTimePlaying, true) \
    /* Terms accepted at the first start. Reset by a new game only */ \
    X(bool, termsAndPolityIsAgreed, false) \
    /* Bravery points held at the last awakening. Reset by a new game only */ \
    X(HugeNumber, lastAwake, 0.0) \
    /* Developer switch. Reset by a new game only */ \
    X(bool, isDev, false) \
    /* Developer switch: boss and arena taps deal huge damage. Reset by a new game only */ \
    X(bool, infiniteDamage, false) \
    /* One-shot flags of tutorial prompts (each prompt shows once). Reset by a new game only */ \
    X(bool, tutorial_upgradeCheck, false) \
    X(bool, tutorial_skillTreeCheck, false) \
    X(bool, tutorial_awakeningCheck, false) \
    X(bool, tutorial_monsterShopCheck, false) \
    X(bool, tutorial_underworldCheck, false) \
    X(bool, tutorial_achievCheck, false) \
    X(bool, tutorial_bossScreenCheck, false) \
    X(bool, tutorial_braveryCheck, false) \
    X(bool, tutorial_upgrade02Check, false) \
    X(bool, tutorial_upgrade03Check, false) \
    X(bool, tutorial_diaryCheck, false) \
    X(bool, tutorial_longfingersCheck, false) \
    X(bool, tutorial_scarecrowCheck, false) \
    X(bool, tutorial_morganaCheck, false) \
    X(bool, tutorial_draculaCheck, false) \
    X(bool, tutorial_edwardCheck, false) \
    X(bool, tutorial_fateCheck, false) \
    X(bool, tutorial_sabrinaCheck, false) \
    X(bool, tutorial_meowCheck, false) \
    X(bool, tutorial_hydraCheck, false) \
    X(bool, tutorial_hellknightCheck, false) \
    X(bool, tutorial_silenceCheck, false) \
    X(bool, tutorial_reflexCheck, false) \
    X(bool, tutorial_monsterShopCheck2, false) \
    X(bool, tutorial_skillTreeCheck2, false) \
    X(bool, tutorial_braveryCheck2, false) \
    X(bool, tutorial_awakeningCheck2, false) \
    X(bool, tutorial_darkWorldCheck, false) \
    X(bool, tutorial_braveryIsReadyCheck, false) \
    /* Silence is attacking in her fight. Reset by a new game only */ \
    X(bool, silenceIsAttacking, false) \
    /* Boss tap damage grown in the Monster World. Reset by a new game only */ \
    X(HugeNumber, dreadlingDamageMonsterWorld, 0.0) \
    /* Music and sound-effect volumes, 0 to 1. Reset by a new game only */ \
    X(float, musicVol, 1.0f) \
    X(float, sfxVol, 1.0f) \
    /* One-shot flag of a tutorial prompt. Reset by a new game only */ \
    X(bool, tutorial_upgrade04Check, false) \
    /* Per boss in boss order: its story chapter is complete. Reset by a new game only */ \
    X(bool, storyLongfingers, false) \
    X(bool, storyScarecrow, false) \
    X(bool, storyMorgana, false) \
    X(bool, storyDracula, false) \
    X(bool, storyEdward, false) \
    X(bool, storyFate, false) \
    X(bool, storySabrina, false) \
    X(bool, storyMeow, false) \
    X(bool, storyHydra, false) \
    X(bool, storyHellknight, false) \
    X(bool, storySilence, false) \
    X(bool, storyReflex, false) \
    X(bool, storyFriend, false) \
    /* The Friend's gifts 0 to 9 opened. Reset by a new game only */ \
    X(bool, friendGift0, false) \
    X(bool, friendGift1, false) \
    X(bool, friendGift2, false) \
    X(bool, friendGift3, false) \
    X(bool, friendGift4, false) \
    X(bool, friendGift5, false) \
    X(bool, friendGift6, false) \
    X(bool, friendGift7, false) \
    X(bool, friendGift8, false) \
    X(bool, friendGift9, false) \
    /* Never read or written in play. Reset by a new game only */ \
    X(int, rewardIndex, 0) \
    X(float, rewardTimeLeft, 0.0f) \
    /* The boy's reward was taken. Reset by a new game only */ \
    X(bool, boyReward0, false) \
    /* Times the achievement book was opened. Reset by a new game only */ \
    X(int, achievOpenCount, 0) \
    /* Tap damage in the Friend fight. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, damageInFriend, 1.0) \
    /* The Friend's dialogue finished; the tutorial finished. Reset by: awakening (dialogueFinished), new \
       game */ \
    X(bool, dialogueFinished, false) \
    X(bool, tutorialFinished, false) \
    /* Sanity held at the last bravery prestige. Reset by a new game only */ \
    X(HugeNumber, lastBravery, 0.0) \
    /* The sanity-per-second offer (x10 for 60 s) runs. Reset by a new game only */ \
    X(bool, isDoubleSanitySec, false) \
    /* Seconds left of that offer. Reset by: awakening, new game */ \
    X(float, sanitySecAdCooldown, 0.0f) \
    /* Random boss boosts per chapter boss Longfingers, Scarecrow, Morgana, Dracula, Edward Woods, Fate: \
       levels of boosts 1 to 5. Reset by: bravery (longfingersBoostLevel_01 .. edwardBoostLevel_05), \
       awakening (longfingersBoostLevel_01 .. edwardBoostLevel_05), new game */ \
    X(int, longfingersBoostLevel_01, 0) \
    X(int, longfingersBoostLevel_02, 0) \
    X(int, longfingersBoostLevel_03, 0) \
    X(int, longfingersBoostLevel_04, 0) \
    X(int, longfingersBoostLevel_05, 0) \
    X(int, scarecrowBoostLevel_01, 0) \
    X(int, scarecrowBoostLevel_02, 0) \
    X(int, scarecrowBoostLevel_03, 0) \
    X(int, scarecrowBoostLevel_04, 0) \
    X(int, scarecrowBoostLevel_05, 0) \
    X(int, morganaBoostLevel_01, 0) \
    X(int, morganaBoostLevel_02, 0) \
    X(int, morganaBoostLevel_03, 0) \
    X(int, morganaBoostLevel_04, 0) \
    X(int, morganaBoostLevel_05, 0) \
    X(int, draculaBoostLevel_01, 0) \
    X(int, draculaBoostLevel_02, 0) \
    X(int, draculaBoostLevel_03, 0) \
    X(int, draculaBoostLevel_04, 0) \
    X(int, draculaBoostLevel_05, 0) \
    X(int, edwardBoostLevel_01, 0) \
    X(int, edwardBoostLevel_02, 0) \
    X(int, edwardBoostLevel_03, 0) \
    X(int, edwardBoostLevel_04, 0) \
    X(int, edwardBoostLevel_05, 0) \
    X(int, fateBoostLevel_01, 0) \
    X(int, fateBoostLevel_02, 0) \
    X(int, fateBoostLevel_03, 0) \
    X(int, fateBoostLevel_04, 0) \
    X(int, fateBoostLevel_05, 0) \
    /* Random boss boosts once those six bosses are dead: levels of boosts 1 to 5. Reset by a new game only */ \
    X(int, othersBoostLevel_01, 0) \
    X(int, othersBoostLevel_02, 0) \
    X(int, othersBoostLevel_03, 0) \
    X(int, othersBoostLevel_04, 0) \
    X(int, othersBoostLevel_05, 0)

#define HI_PLAYER_DATA_INTERNAL_FIELDS(X) \
    /* Sanity, the main currency: current balance. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, coins, 0.0) \
    /* Sanity collected in total; gates bosses, chapters, the underworld and the arena bosses. Reset by: \
       awakening, new game */ \
    X(HugeNumber, coinsCollected, 0.0) \
    /* Base sanity per tap; the click family and tap rewards add to it. Reset by: bravery, awakening, new \
       game */ \
    X(HugeNumber, coinsClickValue, 1.0) \
    /* Souls, the skill-tree currency. Reset by a new game only */ \
    X(HugeNumber, souls, 1.0) \
    /* Never read or written in play. Reset by a new game only */ \
    X(bool, lockUpgradesLvl1, true) \
    X(bool, lockUpgradesLvl2, true) \
    X(bool, lockUpgradesLvl3, true) \
    X(bool, lockUpgradesLvl4, true) \
    X(bool, lockUpgradesLvl5, true) \
    /* Per boss in boss order (Longfingers to the Friend): the fight's time ran out and it waits to be \
       reset; seconds counted since then. Reset by: awakening, new game */ \
    X(bool, lfInCooldown, false) \
    X(float, lfCooldown, 0.0f) \
    X(bool, scInCooldown, false) \
    X(float, scCooldown, 0.0f) \
    X(bool, witchInCooldown, false) \
    X(float, witchCooldown, 0.0f) \
    X(bool, draculaInCooldown, false) \
    X(float, draculaCooldown, 0.0f) \
    X(bool, edwardInCooldown, false) \
    X(float, edwardCooldown, 0.0f) \
    X(bool, fateInCooldown, false) \
    X(float, fateCooldown, 0.0f) \
    X(bool, sabrinaInCooldown, false) \
    X(float, sabrinaCooldown, 0.0f) \
    X(bool, meowInCooldown, false) \
    X(float, meowCooldown, 0.0f) \
    X(bool, hydraInCooldown, false) \
    X(float, hydraCooldown, 0.0f) \
    X(bool, hellknightInCooldown, false) \
    X(float, hellknightCooldown, 0.0f) \
    X(bool, silenceInCooldown, false) \
    X(float, silenceCooldown, 0.0f) \
    X(bool, reflexInCooldown, false) \
    X(float, reflexCooldown, 0.0f) \
    X(bool, friendInCooldown, false) \
    X(float, friendCooldown, 0.0f) \
    /* Per boss in boss order: fight length in seconds; seconds left in the current fight. Reset by: \
       awakening, new game */ \
    X(float, lfMaxTime, 120.0f) \
    X(float, lfTimeLeft, 120.0f) \
    X(float, scMaxTime, 160.0f) \
    X(float, scTimeLeft, 160.0f) \
    X(float, witchMaxTime, 200.0f) \
    X(float, witchTimeLeft, 200.0f) \
    X(float, draculaMaxTime, 210.0f) \
    X(float, draculaTimeLeft, 210.0f) \
    X(float, edwardMaxTime, 150.0f) \
    X(float, edwardTimeLeft, 150.0f) \
    X(float, fateMaxTime, 60.0f) \
    X(float, fateTimeLeft, 60.0f) \
    X(float, sabrinaMaxTime, 180.0f) \
    X(float, sabrinaTimeLeft, 180.0f) \
    X(float, meowMaxTime, 180.0f) \
    X(float, meowTimeLeft, 180.0f) \
    X(float, hydraMaxTime, 120.0f) \
    X(float, hydraTimeLeft, 120.0f) \
    X(float, hellknightMaxTime, 120.0f) \
    X(float, hellknightTimeLeft, 120.0f) \
    X(float, silenceMaxTime, 150.0f) \
    X(float, silenceTimeLeft, 150.0f) \
    X(float, reflexMaxTime, 150.0f) \
    X(float, reflexTimeLeft, 150.0f) \
    X(float, friendMaxTime, 60.0f) \
    X(float, friendTimeLeft, 60.0f) \
    /* Per boss in boss order: the boss's current health. Reset by: awakening, new game */ \
    X(float, longFingersHealth, 10000.0f) \
    X(float, scarecrowHealth, 100000.0f) \
    X(float, witchHealth, 500000.0f) \
    X(float, draculaHealth, 7500000.0f) \
    X(float, edwardHealth, 2.5e8f) \
    X(float, fateHealth, 5.075e9f) \
    X(float, sabrinaHealth, 8.1e10f) \
    X(float, meowHealth, 3.5e11f) \
    X(float, hydraHealth, 8.85e12f) \
    X(float, hellknightHealth, 4.2e13f) \
    X(float, silenceHealth, 5e13f) \
    X(float, reflexHealth, 2e14f) \
    X(float, friendHealth, 4e14f) \
    /* Fight currency earned by taps in a boss fight, spent in that boss's shop. Reset by: bravery, \
       awakening, new game */ \
    X(HugeNumber, nightCoins, 0.0) \
    /* Levels of the four items of Longfingers' fight shop. Reset by: awakening, new game */ \
    X(int, lf_catUpgradeLevel, 0) \
    X(int, lf_milkUpgradeLevel, 0) \
    X(int, lf_clawsUpgradeLevel, 0) \
    X(int, lf_catLitterUpgradeLevel, 0) \
    /* Health Longfingers regained in the current fight. Reset by: awakening, new game */ \
    X(float, lf_recoveredHealth, 0.0f) \
    /* Damage statistic of the Longfingers fight. Reset by: awakening, new game */ \
    X(HugeNumber, lf_damage, 0.0) \
    /* Health Scarecrow regained in the current fight. Reset by: awakening, new game */ \
    X(float, sc_recoveredHealth, 0.0f) \
    /* Damage statistic of the Scarecrow fight. Reset by: awakening, new game */ \
    X(HugeNumber, sc_damage, 0.0) \
    /* Levels of the four items of Scarecrow's fight shop. Reset by: awakening, new game */ \
    X(int, sc_fireUpgradeLevel, 0) \
    X(int, sc_stormUpgradeLevel, 0) \
    X(int, sc_clockUpgradeLevel, 0) \
    X(int, sc_cutUpgradeLevel, 0) \
    /* Health Morgana regained in the current fight. Reset by: awakening, new game */ \
    X(float, morgana_recoveredHealth, 0.0f) \
    /* Damage statistic of the Morgana fight. Reset by: awakening, new game */ \
    X(HugeNumber, morgana_damage, 0.0) \
    /* Levels of the four items of Morgana's fight shop. Reset by: awakening, new game */ \
    X(int, morgana_crossBowUpgradeLevel, 0) \
    X(int, morgana_phosphorUpgradeLevel, 0) \
    X(int, morgana_chainUpgradeLevel, 0) \
    X(int, morgana_stonesUpgradeLevel, 0) \
    /* Health Dracula regained in the current fight. Reset by: awakening, new game */ \
    X(float, dracula_recoveredHealth, 0.0f) \
    /* Damage statistic of the Dracula fight. Reset by: awakening, new game */ \
    X(HugeNumber, dracula_damage, 0.0) \
    /* Levels of the four items of Dracula's fight shop. Reset by: awakening, new game */ \
    X(int, dracula_holyWaterUpgradeLevel, 0) \
    X(int, dracula_garlicUpgradeLevel, 0) \
    X(int, dracula_stakeUpgradeLevel, 0) \
    X(int, dracula_saltUpgradeLevel, 0) \
    /* Health Edward Woods regained in the current fight. Reset by: awakening, new game */ \
    X(float, edward_recoveredHealth, 0.0f) \
    /* Damage statistic of the Edward Woods fight. Reset by: awakening, new game */ \
    X(HugeNumber, edward_damage, 0.0) \
    /* Levels of the four items of Edward Woods's fight shop. Reset by: awakening, new game */ \
    X(int, edward_beetleUpgradeLevel, 0) \
    X(int, edward_stickUpgradeLevel, 0) \
    X(int, edward_hacksawUpgradeLevel, 0) \
    X(int, edward_poisonUpgradeLevel, 0) \
    /* Health Fate regained in the current fight. Reset by: awakening, new game */ \
    X(float, fate_recoveredHealth, 0.0f) \
    /* Damage statistic of the Fate fight. Reset by: awakening, new game */ \
    X(HugeNumber, fate_damage, 0.0) \
    /* Levels of the four items of Fate's fight shop. Reset by: awakening, new game */ \
    X(int, fate_manyClocksUpgradeLevel, 0) \
    X(int, fate_infinityWatchUpgradeLevel, 0) \
    X(int, fate_pocketWatchUpgradeLevel, 0) \
    X(int, fate_pendulumUpgradeLevel, 0) \
    /* Health Sabrina regained in the current fight. Reset by: awakening, new game */ \
    X(float, sabrina_recoveredHealth, 0.0f) \
    /* Damage statistic of the Sabrina fight. Reset by: awakening, new game */ \
    X(HugeNumber, sabrina_damage, 0.0) \
    /* Levels of the four items of Sabrina's fight shop. Reset by: awakening, new game */ \
    X(int, sabrina_ropeUpgradeLevel, 0) \
    X(int, sabrina_handUpgradeLevel, 0) \
    X(int, sabrina_knifeUpgradeLevel, 0) \
    X(int, sabrina_butterfliesUpgradeLevel, 0) \
    /* Health Meow regained in the current fight. Reset by: awakening, new game */ \
    X(float, meow_recoveredHealth, 0.0f) \
    /* Damage statistic of the Meow fight. Reset by: awakening, new game */ \
    X(HugeNumber, meow_damage, 0.0) \
    /* Levels of the four items of Meow's fight shop. Reset by: awakening, new game */ \
    X(int, meow_pawUpgradeLevel, 0) \
    X(int, meow_ballOfWoolUpgradeLevel, 0) \
    X(int, meow_catMilkUpgradeLevel, 0) \
    X(int, meow_catTubUpgradeLevel, 0) \
    /* Health Hydra regained in the current fight. Reset by: awakening, new game */ \
    X(float, hydra_recoveredHealth, 0.0f) \
    /* Damage statistic of the Hydra fight. Reset by: awakening, new game */ \
    X(HugeNumber, hydra_damage, 0.0) \
    /* Levels of the four items of Hydra's fight shop. Reset by: awakening, new game */ \
    X(int, hydra_deadRoseUpgradeLevel, 0) \
    X(int, hydra_swordUpgradeLevel, 0) \
    X(int, hydra_artificeUpgradeLevel, 0) \
    X(int, hydra_torchUpgradeLevel, 0) \
    /* Health Hellknight regained in the current fight. Reset by: awakening, new game */ \
    X(float, hellknight_recoveredHealth, 0.0f) \
    /* Damage statistic of the Hellknight fight. Reset by: awakening, new game */ \
    X(HugeNumber, hellknight_damage, 0.0) \
    /* Levels of the four items of Hellknight's fight shop. Reset by: awakening, new game */ \
    X(int, hellknight_skullUpgradeLevel, 0) \
    X(int, hellknight_dismembererUpgradeLevel, 0) \
    X(int, hellknight_crowUpgradeLevel, 0) \
    X(int, hellknight_sunUpgradeLevel, 0) \
    /* Health Silence regained in the current fight. Reset by: awakening, new game */ \
    X(float, silence_recoveredHealth, 0.0f) \
    /* Damage statistic of the Silence fight. Reset by: awakening, new game */ \
    X(HugeNumber, silence_damage, 0.0) \
    /* Levels of the four items of Silence's fight shop. Reset by: awakening, new game */ \
    X(int, silence_needleUpgradeLevel, 0) \
    X(int, silence_hooterUpgradeLevel, 0) \
    X(int, silence_lighterUpgradeLevel, 0) \
    X(int, silence_megaphoneUpgradeLevel, 0) \
    /* Health Reflex regained in the current fight. Reset by: awakening, new game */ \
    X(float, reflex_recoveredHealth, 0.0f) \
    /* Damage statistic of the Reflex fight. Reset by: awakening, new game */ \
    X(HugeNumber, reflex_damage, 0.0) \
    /* Levels of the four items of Reflex's fight shop. Reset by: awakening, new game */ \
    X(int, reflex_glassUpgradeLevel, 0) \
    X(int, reflex_masksUpgradeLevel, 0) \
    X(int, reflex_mirrorUpgradeLevel, 0) \
    X(int, reflex_hammerUpgradeLevel, 0) \
    /* Levels of the two items of the Friend's fight shop. Reset by: awakening, new game */ \
    X(int, friend_madnessUpgradeLevel, 0) \
    X(int, friend_misfortuneUpgradeLevel, 0) \
    /* Bravery points, paid by the bravery prestige. Reset by a new game only */ \
    X(HugeNumber, gems, 0.0) \
    /* Bravery points that a bravery prestige would pay now; recomputed every frame. Kept by every reset */ \
    X(HugeNumber, gemsToGet, NotReset) \
    /* Never written in play. Kept by every reset */ \
    X(int, clickCount, NotReset) \
    X(int, clickCount2, NotReset) \
    X(int, clickCount3, NotReset) \
    X(int, clickCount4, NotReset) \
    X(int, clickCount5, NotReset) \
    /* Set to 0 by a new game and by both prestige resets; nothing else writes or reads them. Reset by: \
       bravery, awakening, new game */ \
    X(HugeNumber, clickCountBoost01, 0.0) \
    X(HugeNumber, clickCountBoost02, 0.0) \
    X(HugeNumber, clickCountBoost03, 0.0) \
    X(HugeNumber, clickCountBoost04, 0.0) \
    X(HugeNumber, clickCountBoost05, 0.0) \
    /* Never read in play. Reset by: awakening, new game */ \
    X(double, achLevel1, 0.0) \
    X(double, achLevel2, 0.0) \
    /* Never read or written in play. Reset by a new game only */ \
    X(double, eventCoins, 0.0) \
    /* Price slot of click tier 1; never read (prices are computed). Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickUpgrade1Cost, 10.0) \
    /* Level of click tier 1. Reset by: bravery, awakening, new game */ \
    X(int, clickUpgrade1Level, 0) \
    /* Price slot of production tier 1; never read. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade1Cost, 25.0) \
    /* Level of production tier 1. Reset by: bravery, awakening, new game */ \
    X(int, productionUpgrade1Level, 0) \
    /* Never read or written in play. Kept by every reset */ \
    X(HugeNumber, clickUpgrade1Power, NotReset) \
    /* Price slots of click-count tiers 1 to 5; never read. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickCount1Cost, 2000.0) \
    X(HugeNumber, clickCount2Cost, 200000.0) \
    X(HugeNumber, clickCount3Cost, 2000000.0) \
    X(HugeNumber, clickCount4Cost, 2e8) \
    X(HugeNumber, clickCount5Cost, 2e10) \
    /* Levels of click-count tiers 1 to 5. Reset by: bravery, awakening, new game */ \
    X(int, clickCount1Level, 0) \
    X(int, clickCount2Level, 0) \
    X(int, clickCount3Level, 0) \
    X(int, clickCount4Level, 0) \
    X(int, clickCount5Level, 0) \
    /* Monster-penetration tiers 1 to 5: price slot (never read) and level. Reset by: bravery, awakening, \
       new game */ \
    X(HugeNumber, monsterPenetration1Cost, 10000.0) \
    X(int, monsterPenetration1Level, 0) \
    X(HugeNumber, monsterPenetration2Cost, 1000000.0) \
    X(int, monsterPenetration2Level, 0) \
    X(HugeNumber, monsterPenetration3Cost, 1e8) \
    X(int, monsterPenetration3Level, 0) \
    X(HugeNumber, monsterPenetration4Cost, 1e11) \
    X(int, monsterPenetration4Level, 0) \
    X(HugeNumber, monsterPenetration5Cost, 3e14) \
    X(int, monsterPenetration5Level, 0) \
    /* Boss tap damage bought in the monster-penetration family (sum of the tier powers). Reset by: \
       bravery, awakening, new game */ \
    X(HugeNumber, monsterPenetration, 0.0) \
    /* Sanity-per-second bonus fraction bought in the blood-potion family. Reset by: bravery, awakening, \
       new game */ \
    X(HugeNumber, bloodBoost, 0.0) \
    /* Blood-potion tiers 1 to 5: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, bloodPotion1Cost, 100000.0) \
    X(int, bloodPotion1Level, 0) \
    X(HugeNumber, bloodPotion2Cost, 1e7) \
    X(int, bloodPotion2Level, 0) \
    X(HugeNumber, bloodPotion3Cost, 1e9) \
    X(int, bloodPotion3Level, 0) \
    X(HugeNumber, bloodPotion4Cost, 1e12) \
    X(int, bloodPotion4Level, 0) \
    X(HugeNumber, bloodPotion5Cost, 1e16) \
    X(int, bloodPotion5Level, 0) \
    /* Tap bonus fraction bought in the click-boost family. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickBoost, 0.0) \
    /* Click-boost tiers 1 to 5: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickBoost1Cost, 10000.0) \
    X(int, clickBoost1Level, 0) \
    X(HugeNumber, clickBoost2Cost, 1000000.0) \
    X(int, clickBoost2Level, 0) \
    X(HugeNumber, clickBoost3Cost, 1e8) \
    X(int, clickBoost3Level, 0) \
    X(HugeNumber, clickBoost4Cost, 1e11) \
    X(int, clickBoost4Level, 0) \
    X(HugeNumber, clickBoost5Cost, 1e15) \
    X(int, clickBoost5Level, 0) \
    /* Click tier 2: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickUpgrade2Cost, 100.0) \
    X(int, clickUpgrade2Level, 0) \
    /* Production tier 2: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade2Cost, 250.0) \
    X(int, productionUpgrade2Level, 0) \
    /* Sanity per second per level of production tier 2. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade2Power, 5.0) \
    /* Click tier 3: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickUpgrade3Cost, 10000.0) \
    X(int, clickUpgrade3Level, 0) \
    /* Production tier 3: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade3Cost, 50000.0) \
    X(int, productionUpgrade3Level, 0) \
    /* Sanity per second per level of production tier 3. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade3Power, 25.0) \
    /* Click tier 4: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickUpgrade4Cost, 100000.0) \
    X(int, clickUpgrade4Level, 0) \
    /* Production tier 4: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade4Cost, 500000.0) \
    X(int, productionUpgrade4Level, 0) \
    /* Sanity per second per level of production tier 4. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade4Power, 100.0) \
    /* Click tier 5: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, clickUpgrade5Cost, 1e7) \
    X(int, clickUpgrade5Level, 0) \
    /* Production tier 5: price slot (never read) and level. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade5Cost, 2.5e8) \
    X(int, productionUpgrade5Level, 0) \
    /* Sanity per second per level of production tier 5. Reset by: bravery, awakening, new game */ \
    X(HugeNumber, productionUpgrade5Power, 250.0) \
    /* Level of the critical-chance upgrade. Reset by: bravery, awakening, new game */ \
    X(int, criticalChanceLevel, 0) \
    /* Level of the random-boost chance upgrade. Reset by: bravery, awakening, new game */ \
    X(int, boostChanceLevel, 0) \
    /* Levels of the fight-time upgrades of Longfingers, Scarecrow and Morgana. Reset by: awakening, new \
       game */ \
    X(int, lfTimeBoostLevel, 0) \
    X(int, scTimeBoostLevel, 0) \
    X(int, witchTimeBoostLevel, 0) \
    /* Levels of the four bravery upgrades: tap, production, critical, bravery. Reset by: awakening, new \
       game */ \
    X(int, clickLevel, 0) \
    X(int, productionLevel, 0) \
    X(int, criticalLevel, 0) \
    X(int, braveryLevel, 0) \
    /* Shadows, paid by the awakening prestige. Reset by a new game only */ \
    X(HugeNumber, shadows, 0.0) \
    /* Levels of the three automators. Reset by a new game only */ \
    X(int, autoLevel1, 0) \
    X(int, autoLevel2, 0) \
    X(int, autoLevelDoubleClick1, 0)
// clang-format on

#define HI_PLAYER_DATA_FIELDS(X) HI_PLAYER_DATA_OPEN_FIELDS(X) HI_PLAYER_DATA_INTERNAL_FIELDS(X)
