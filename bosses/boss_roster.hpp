#pragma once
// The thirteen Dreadlings, in story order: one row per boss with its key, the player record
// fields that hold its fight (the names are irregular, so they are member pointers) and the
// constants of its fight. Every per-boss list in the game is a walk over this table.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/player_data.hpp"

enum class Boss { Longfingers, Scarecrow, Witch, Dracula, Edward, Fate, Sabrina, Meow, Hydra, Hellknight, Silence,
                  Reflex, Friend };
inline constexpr int kBossCount = 13;
inline constexpr int kBossItems = 4;  // the per-boss shop sells four items (the Friend two)
inline constexpr int kBossBoosts = 5;  // levels of a boss's random boosts

// What else, besides the attack timer, a boss's attack waits for.
enum class AttackGate {
    CooldownAndAlive,  // not in cooldown and still alive
    Cooldown,          // not in cooldown (the Scarecrow attacks also while dying)
    Health,            // health above kAttackHealthFloor
};
inline constexpr float kAttackHealthFloor = 1e4f;

// When a fight's per-step control shows the fight header.
enum class FightHeader { Always, OutOfCooldown, OutOfCooldownAndSeen, Never };

// The order of the per-step control's sub-steps: visibility (V), attack timer (A),
// countdown (C), clamp of the time left (K).
enum class ControlOrder {
    AttackFirst,  // A C V K (Longfingers)
    HeaderFirst,  // V K A C, no second clamp (the Scarecrow)
    Standard,     // V A C K
};

// The scene's node names of a fight's pieces; the Friend's fight has no time-out panel.
struct FightNodes {
    std::string_view group, obj, attackButton, slider, timeSlider, timerText, cooldownPanel, cooldownTimer, anim,
        target;
};

// What only a few bosses have; most rows leave it empty.
struct Quirks {
    // The fight.
    std::string_view halfHealthFlag = {};  // the animator flag set from half its health on (a second face)
    bool dropsLateAttack = false;          // an attack its gate refuses is dropped: the timer starts again
    std::string_view timeoutTween = {};    // the tween restarted and played at its time-out
    bool finalFight = false;  // runs from the final dialogue on, open or not; its time-out asks for no talk again
    // The boss screen compares its unlock mark as a 32-bit float (the Witch wakes at 99,999,997,952).
    bool unlockInSinglePrecision = false;
    // The world beyond.
    int monsterShopLevel = 0;  // the Monster World shop's level its death opens; 0: none
};

// What each level of a boss's random boosts adds to a tap's and to a second's income: the level
// times the boost's factor, in the roster's and the boosts' order.
struct BoostIncome {
    std::array<double, kBossBoosts> tap = {}, second = {};
    bool int32 = false;  // the products are formed in 32-bit integers
};

// How the souls of a death reach the player.
enum class Payout {
    Popup,        // the souls popup, before the companion's line
    Direct,       // added quietly; the companion's line comes after the save (Reflex)
    DirectFinal,  // the same, and the end of the game rewinds (the Friend)
};

// The main shop's time boost against a boss: seconds of its fights sold for sanity while it
// lives, five levels of the row's timeBoostLevel.
struct TimeBoostItem {
    float power;         // seconds a level adds to an attempt
    double baseCost;     // the first level's price; each level doubles it
    double multiGrowth;  // the multi-buy's growth of the price per level
    double gate;         // lifetime sanity from which the shop sells it
    std::string_view title, name;  // text keys of the shop row's title and of the boss in its description
    std::string_view icon;         // the shop row's sprite
};

struct BossRow {
    Boss id;
    std::string_view key;        // "longfingers": what the boss screen passes and the fight switches on
    std::string_view timeStem;   // lf: lfMaxTime, lfTimeLeft, lfInCooldown, lfCooldown
    std::string_view tweenStem;  // longfingers: the tweens longfingersAttack and longfingersRestart

    // Saved fight state.
    bool PlayerData::*alive;
    float PlayerData::*health;
    float PlayerData::*maxTime;
    float PlayerData::*timeLeft;
    bool PlayerData::*inCooldown;
    float PlayerData::*cooldown;
    bool PlayerData::*firstTime;
    float PlayerData::*recoveredHealth;  // nullptr: no statistics (the Friend)
    HugeNumber PlayerData::*damage;
    std::array<int PlayerData::*, kBossItems> items;  // shop levels in declaration order; the Friend's last two empty
    int PlayerData::*hits;                            // taps in this attempt; nullptr: not counted
    bool PlayerData::*story;                          // its diary chapter is told
    bool PlayerData::*introduced;                     // the companion has introduced it; nullptr: never
    std::array<int PlayerData::*, kBossBoosts> boosts;  // random boost levels while it is the boss to beat
    std::string_view boostTexts;                       // their result texts are <boostTexts>UpgradeText<n>
    int PlayerData::*timeBoostLevel;                   // the main shop's time boost; nullptr: none

    // Health and time.
    float fullHealth;
    bool PlayerData::*healthHalvedBy;  // the skill that halves its full health and stops its regeneration
    float baseTime;                    // seconds of an attempt before the time perk and boost
    float attackInterval;

    // Attacks.
    AttackGate attackGate;
    bool hasMode;                 // an attack-mode flag toggled by every attack
    std::string_view modeText;    // the text key of the mode ("fury")
    bool triggerFirst;            // the animator trigger before the overlay (Reflex, the Friend)
    float overlayWait;            // seconds before the overlay's attack tweens
    int regenNeedsItemZero;       // the attack starts no regeneration while this item is owned; -1: none
    ControlOrder controlOrder;
    FightHeader header;

    // Regeneration, one second after each attack.
    float regenAmount;
    float regenFrom;     // health at or above
    int regenStopItem;   // the item whose level stops it; -1: none
    int regenStopAbove;  // the level above which the item stops it (Hydra's artifice: 8)
    bool regenShrinks;   // each level of the stop item takes 10 % off the gain (Hydra)

    // Time-out.
    bool keepsItems;             // the reset keeps the item levels (Reflex)
    bool PlayerData::*transFlag;  // cleared at the time-out; nullptr: none
    float adResetTime;            // seconds of an attempt after the rewarded reset, before the perk and
                                  // boost; 0: the reset passes it by (the Friend's fight is its own)

    // Death.
    float deathWait;  // seconds the death animation plays before the payout
    int souls;
    Payout payout;
    bool rateUs;         // the rate-us box after this victory
    int companionStep;   // the companion's line about this victory
    bool cutscene;       // the diary's cutscene restarts after it (Meow)

    // The boss screen.
    double unlockAt;        // lifetime sanity that unlocks it; 0: opened by the story (the Friend)
    int introductionStep;   // the companion step that introduces it; 0: none
    std::string_view theme; // its music while it is the boss to beat; empty: none
    int PlayerData::*achievement;  // its achievement flag, 1 once it has fallen; nullptr: none (the Friend)

    // The prestiges, the bravery offer and the main shop.
    bool PlayerData::*active;   // a flag never read in play that the awakening sets again; nullptr: none
    bool braveryClearsBoosts;   // the bravery reset clears its random boosts' levels (Fate's stay)
    bool awakeningRevives;      // the awakening brings it back to life (not the Friend)
    double braveryOffer;        // bravery points of the free offer while it is the furthest boss fallen
    TimeBoostItem timeBoost;    // with timeBoostLevel; all zero and empty when it has none

    // The scene.
    std::string_view fightMusic;  // the fight's own music while it is open; empty: none
    std::string_view splashArt;   // node names: its splash art on the boss screen,
    std::string_view tabSet;      // its set of tabs under the fight,
    std::string_view modeNode;    // the text of its attack mode; empty: no mode
    FightNodes fightNodes;        // and its fight's pieces
    Quirks quirks = {};
    BoostIncome boostIncome = {};

    constexpr int index() const { return static_cast<int>(id); }
    constexpr int itemCount() const { return items[2] ? kBossItems : 2; }
};

namespace boss_roster {
using P = PlayerData;
// clang-format off
inline constexpr std::array<BossRow, kBossCount> kTable = {{
    {Boss::Longfingers, "longfingers", "lf", "longfingers",
     &P::longFingerisAlive, &P::longFingersHealth, &P::lfMaxTime, &P::lfTimeLeft, &P::lfInCooldown, &P::lfCooldown,
     &P::lf_fstTime, &P::lf_recoveredHealth, &P::lf_damage,
     {&P::lf_catUpgradeLevel, &P::lf_milkUpgradeLevel, &P::lf_clawsUpgradeLevel, &P::lf_catLitterUpgradeLevel},
     &P::longfingersHits, &P::storyLongfingers, &P::tutorial_longfingersCheck,
     {&P::longfingersBoostLevel_01, &P::longfingersBoostLevel_02, &P::longfingersBoostLevel_03,
      &P::longfingersBoostLevel_04, &P::longfingersBoostLevel_05}, "longfingers", &P::lfTimeBoostLevel,
     1e4f, nullptr, 120, 5,
     AttackGate::CooldownAndAlive, true, "fury", false, 0, -1, ControlOrder::AttackFirst, FightHeader::Always,
     500, 1e3f, 2, 0, false,
     false, nullptr, 120,
     3, 2, Payout::Popup, true, 28, false,
     1e7, 30, "longfingersAmbience", &P::achievLongFingers,
     &P::activeLongFingers, true, true, 20, {4, 1e5, 1.12f, 1e7, "timeLongfingers", "timeLongfingers", "hand"},
     "longfingersTheme", "lfSplashArt", "lfTab", "furyModeText",
     {"bossGroup", "longFingersObj", "attackButton", "lfSlider", "lfTimeSlider",
      "lfTimerText", "cooldownPanel", "lfCooldownTimer", "longFingers", "canvasObj"},
     {.monsterShopLevel = 2}, {.tap = {100, 50, 0, 0, 100}, .second = {0, 0, 100, 50, 100}, .int32 = true}},
    {Boss::Scarecrow, "scarecrow", "sc", "scarecrow",
     &P::scarecrowAlive, &P::scarecrowHealth, &P::scMaxTime, &P::scTimeLeft, &P::scInCooldown, &P::scCooldown,
     &P::sc_fstTime, &P::sc_recoveredHealth, &P::sc_damage,
     {&P::sc_fireUpgradeLevel, &P::sc_stormUpgradeLevel, &P::sc_clockUpgradeLevel, &P::sc_cutUpgradeLevel},
     &P::scarecrowHits, &P::storyScarecrow, &P::tutorial_scarecrowCheck,
     {&P::scarecrowBoostLevel_01, &P::scarecrowBoostLevel_02, &P::scarecrowBoostLevel_03, &P::scarecrowBoostLevel_04,
      &P::scarecrowBoostLevel_05}, "scarecrow", &P::scTimeBoostLevel,
     1e5f, nullptr, 160, 7,
     AttackGate::Cooldown, true, "sick", false, 0, -1, ControlOrder::HeaderFirst, FightHeader::OutOfCooldown,
     5000, 1e3f, 3, 0, false,
     false, nullptr, 120,
     2, 4, Payout::Popup, false, 32, false,
     1e9, 31, "scarecrowTheme", &P::achievScarecrow,
     &P::activeScarecrow, true, true, 75, {6, 1e7, 2, 1e10, "timeScarecrow", "scarecrow", "sheaf"},
     "", "scSplashArt", "scTab", "sickModeText",
     {"scarecrowGroup", "scarecrowObj", "attackButton_sc", "scSlider", "scTimeSlider",
      "scTimerText", "scCooldownPanel", "scCooldownTimer", "scarecrow", "scarecrowTarget"},
     {}, {.tap = {750, 500, 0, 0, 750}, .second = {0, 0, 750, 500, 750}, .int32 = true}},
    {Boss::Witch, "witch", "witch", "morgana",
     &P::witchIsAlive, &P::witchHealth, &P::witchMaxTime, &P::witchTimeLeft, &P::witchInCooldown, &P::witchCooldown,
     &P::witch_fstTime, &P::morgana_recoveredHealth, &P::morgana_damage,
     {&P::morgana_crossBowUpgradeLevel, &P::morgana_phosphorUpgradeLevel, &P::morgana_chainUpgradeLevel,
      &P::morgana_stonesUpgradeLevel},
     &P::morganaHits, &P::storyMorgana, &P::tutorial_morganaCheck,
     {&P::morganaBoostLevel_01, &P::morganaBoostLevel_02, &P::morganaBoostLevel_03, &P::morganaBoostLevel_04,
      &P::morganaBoostLevel_05}, "morgana", &P::witchTimeBoostLevel,
     5e5f, nullptr, 200, 5,
     AttackGate::CooldownAndAlive, true, "curse", false, 0, -1, ControlOrder::Standard, FightHeader::Always,
     2500, 1e3f, 2, 0, false,
     false, &P::witchIsTrans, 120,
     2, 5, Payout::Popup, true, 36, false,
     1e11, 35, "morganaTheme", &P::achievMorgana,
     &P::activeWitch, true, true, 550, {6, 1e9, 2, 1000000000001.0, "timeMorgana", "timeMorgana", "witch"},
     "morganaTheme", "witchSplashArt", "morganaTab", "curseModeText",
     {"witchGroup", "witchObj", "attackButton_witch", "witchSlider", "witchTimeSlider",
      "witchTimerText", "witchCooldownPanel", "witchCooldownTimer", "witchAnim", "witchTarget"},
     {.unlockInSinglePrecision = true, .monsterShopLevel = 3},
     {.tap = {1e4, 7e3, 0, 0, 1e4}, .second = {0, 0, 1e4, 7e3, 1e4}, .int32 = true}},
    {Boss::Dracula, "dracula", "dracula", "dracula",
     &P::draculaIsAlive, &P::draculaHealth, &P::draculaMaxTime, &P::draculaTimeLeft, &P::draculaInCooldown,
     &P::draculaCooldown, &P::dracula_fstTime, &P::dracula_recoveredHealth, &P::dracula_damage,
     {&P::dracula_holyWaterUpgradeLevel, &P::dracula_garlicUpgradeLevel, &P::dracula_stakeUpgradeLevel,
      &P::dracula_saltUpgradeLevel},
     &P::draculaHits, &P::storyDracula, &P::tutorial_draculaCheck,
     {&P::draculaBoostLevel_01, &P::draculaBoostLevel_02, &P::draculaBoostLevel_03, &P::draculaBoostLevel_04,
      &P::draculaBoostLevel_05}, "dracula", nullptr,
     7.5e6f, nullptr, 210, 5,
     AttackGate::Health, false, "", false, 1, 2, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     875000, 1e3f, 3, 0, false,
     false, &P::draculaIsTrans, 120,
     2, 5, Payout::Popup, false, 39, false,
     1e13, 38, "draculaTheme", &P::achievDracula,
     &P::activeDracula, true, true, 2000, {},
     "", "dracSplashArt", "draculaTab", "",
     {"draculaGroup", "draculaObj", "draculaAttackButton", "draculaSlider", "draculaTimeSlider",
      "draculaTimerText", "draculaCooldownPanel", "draculaCooldownTimer", "draculaAnim", "draculaTarget"},
     {.halfHealthFlag = "Idle2", .dropsLateAttack = true, .unlockInSinglePrecision = true},
     {.tap = {1e8, 1e6, 0, 0, 1e8}, .second = {0, 0, 1e8, 1e6, 1e8}}},
    {Boss::Edward, "edward", "edward", "edward",
     &P::edwardWoodsIsAlive, &P::edwardHealth, &P::edwardMaxTime, &P::edwardTimeLeft, &P::edwardInCooldown,
     &P::edwardCooldown, &P::edward_fstTime, &P::edward_recoveredHealth, &P::edward_damage,
     {&P::edward_beetleUpgradeLevel, &P::edward_stickUpgradeLevel, &P::edward_hacksawUpgradeLevel,
      &P::edward_poisonUpgradeLevel},
     nullptr, &P::storyEdward, &P::tutorial_edwardCheck,
     {&P::edwardBoostLevel_01, &P::edwardBoostLevel_02, &P::edwardBoostLevel_03, &P::edwardBoostLevel_04,
      &P::edwardBoostLevel_05}, "edward", nullptr,
     2.5e8f, &P::theDoorIsBought, 150, 7,
     AttackGate::Health, true, "defense", false, 0.25f, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     1.25e7f, 1e4f, 2, 0, false,
     false, nullptr, 120,
     2, 6, Payout::Popup, true, 42, false,
     1e15, 41, "edwardTheme", &P::achievEdward,
     nullptr, true, true, 250000, {},
     "", "edwardSplashArt", "edwardTab", "defenseModeText",
     {"edwardGroup", "edwardObj", "edwardAttackButton", "edwardSlider", "edwardTimeSlider",
      "edwardTimerText", "edwardCooldownPanel", "edwardCooldownTimer", "edwardAnim", "edwardTarget"},
     {.unlockInSinglePrecision = true, .monsterShopLevel = 4},
     {.tap = {0, 0, 3e10, 0, 0}, .second = {0, 0, 0, 5e10, 5e10}}},
    {Boss::Fate, "fate", "fate", "fate",
     &P::fateIsAlive, &P::fateHealth, &P::fateMaxTime, &P::fateTimeLeft, &P::fateInCooldown, &P::fateCooldown,
     &P::fate_fstTime, &P::fate_recoveredHealth, &P::fate_damage,
     {&P::fate_manyClocksUpgradeLevel, &P::fate_infinityWatchUpgradeLevel, &P::fate_pocketWatchUpgradeLevel,
      &P::fate_pendulumUpgradeLevel},
     nullptr, &P::storyFate, &P::tutorial_fateCheck,
     {&P::fateBoostLevel_01, &P::fateBoostLevel_02, &P::fateBoostLevel_03, &P::fateBoostLevel_04,
      &P::fateBoostLevel_05}, "fate", nullptr,
     5.075e9f, &P::deathAxeIsBought, 60, 5,
     AttackGate::Health, false, "", false, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     2.5375e8f, 1e5f, 2, 0, false,
     false, nullptr, 120,
     2, 8, Payout::Popup, false, 45, false,
     1e18, 44, "fateTheme", &P::achievFate,
     nullptr, false, true, 1.2e6, {},
     "", "fateSplashArt", "fateTab", "",
     {"fateGroup", "fateObj", "fateAttackButton", "fateSlider", "fateTimeSlider",
      "fateTimerText", "fateCooldownPanel", "fateCooldownTimer", "fateAnim", "fateTarget"},
     {.unlockInSinglePrecision = true}, {.tap = {0, 0, 1e12, 0, 0}, .second = {0, 0, 0, 1e12, 1e12}}},
    {Boss::Sabrina, "sabrina", "sabrina", "sabrina",
     &P::sabrinaIsAlive, &P::sabrinaHealth, &P::sabrinaMaxTime, &P::sabrinaTimeLeft, &P::sabrinaInCooldown,
     &P::sabrinaCooldown, &P::sabrina_fstTime, &P::sabrina_recoveredHealth, &P::sabrina_damage,
     {&P::sabrina_ropeUpgradeLevel, &P::sabrina_handUpgradeLevel, &P::sabrina_knifeUpgradeLevel,
      &P::sabrina_butterfliesUpgradeLevel},
     nullptr, &P::storySabrina, &P::tutorial_sabrinaCheck, {}, "", nullptr,
     8.1e10f, nullptr, 180, 5,
     AttackGate::Health, true, "defense", false, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     7.55e9f, 1e5f, 2, 0, false,
     false, nullptr, 120,
     2, 8, Payout::Popup, true, 48, false,
     1e21, 47, "sabrinaTheme", &P::achievSabrina,
     nullptr, false, true, 5e8, {},
     "", "sabrinaSplashArt", "sabrinaTab", "sabrinaDefenseModeText",
     {"sabrinaGroup", "sabrinaObj", "sabrinaAttackButton", "sabrinaSlider", "sabrinaTimeSlider",
      "sabrinaTimerText", "sabrinaCooldownPanel", "sabrinaCooldownTimer", "sabrinaAnim", "sabrinaTarget"},
     {.unlockInSinglePrecision = true}},
    {Boss::Meow, "meow", "meow", "meow",
     &P::meowIsAlive, &P::meowHealth, &P::meowMaxTime, &P::meowTimeLeft, &P::meowInCooldown, &P::meowCooldown,
     &P::meow_fstTime, &P::meow_recoveredHealth, &P::meow_damage,
     {&P::meow_pawUpgradeLevel, &P::meow_ballOfWoolUpgradeLevel, &P::meow_catMilkUpgradeLevel,
      &P::meow_catTubUpgradeLevel},
     nullptr, &P::storyMeow, &P::tutorial_meowCheck, {}, "", nullptr,
     3.5e11f, nullptr, 180, 3,
     AttackGate::Health, true, "defense", false, 0.5f, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     1.75e10f, 1e5f, 2, 0, false,
     false, nullptr, 120,
     2, 9, Payout::Popup, false, 51, true,
     1e28, 50, "meowTheme", &P::achievMeow,
     nullptr, false, true, 1e12, {},
     "", "meowSplashArt", "meowTab", "meowDefenseModeText",
     {"meowGroup", "meowObj", "meowAttackButton", "meowSlider", "meowTimeSlider",
      "meowTimerText", "meowCooldownPanel", "meowCooldownTimer", "meowAnim", "meowTarget"},
     {.unlockInSinglePrecision = true, .monsterShopLevel = 5}},
    {Boss::Hydra, "hydra", "hydra", "hydra",
     &P::hydraIsAlive, &P::hydraHealth, &P::hydraMaxTime, &P::hydraTimeLeft, &P::hydraInCooldown, &P::hydraCooldown,
     &P::hydra_fstTime, &P::hydra_recoveredHealth, &P::hydra_damage,
     {&P::hydra_deadRoseUpgradeLevel, &P::hydra_swordUpgradeLevel, &P::hydra_artificeUpgradeLevel,
      &P::hydra_torchUpgradeLevel},
     nullptr, &P::storyHydra, &P::tutorial_hydraCheck, {}, "", nullptr,
     8.85e12f, nullptr, 120, 5,
     AttackGate::Health, false, "", false, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     4.425e10f, 1e5f, 2, 8, true,
     false, nullptr, 120,
     2, 11, Payout::Popup, true, 54, false,
     1e39, 53, "hydraTheme", &P::achievHydra,
     nullptr, false, true, 1e15, {},
     "", "hydraSplashArt", "hydraTab", "",
     {"hydraGroup", "hydraObj", "hydraAttackButton", "hydraSlider", "hydraTimeSlider",
      "hydraTimerText", "hydraCooldownPanel", "hydraCooldownTimer", "hydraAnim", "hydraTarget"}},
    {Boss::Hellknight, "hellknight", "hellknight", "hellknight",
     &P::hellknightIsAlive, &P::hellknightHealth, &P::hellknightMaxTime, &P::hellknightTimeLeft,
     &P::hellknightInCooldown, &P::hellknightCooldown, &P::hellknight_fstTime, &P::hellknight_recoveredHealth,
     &P::hellknight_damage,
     {&P::hellknight_skullUpgradeLevel, &P::hellknight_dismembererUpgradeLevel, &P::hellknight_crowUpgradeLevel,
      &P::hellknight_sunUpgradeLevel},
     nullptr, &P::storyHellknight, &P::tutorial_hellknightCheck, {}, "", nullptr,
     4.2e13f, nullptr, 120, 5,
     AttackGate::Health, false, "", false, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     1.386e13f, 1e5f, 2, 0, false,
     false, nullptr, 120,
     2, 13, Payout::Popup, false, 57, false,
     1e48, 56, "hellknightTheme", &P::achievHellknight,
     nullptr, false, true, 1e18, {},
     "", "hellknightSplashArt", "hellknightTab", "",
     {"hellknightGroup", "hellknightObj", "hellknightAttackButton", "hellknightSlider", "hellknightTimeSlider",
      "hellknightTimerText", "hellknightCooldownPanel", "hellknightCooldownTimer", "hellknightAnim",
      "hellknightTarget"}},
    {Boss::Silence, "silence", "silence", "silence",
     &P::silenceIsAlive, &P::silenceHealth, &P::silenceMaxTime, &P::silenceTimeLeft, &P::silenceInCooldown,
     &P::silenceCooldown, &P::silence_fstTime, &P::silence_recoveredHealth, &P::silence_damage,
     {&P::silence_needleUpgradeLevel, &P::silence_hooterUpgradeLevel, &P::silence_lighterUpgradeLevel,
      &P::silence_megaphoneUpgradeLevel},
     &P::silenceHits, &P::storySilence, nullptr, {}, "", nullptr,
     5e13f, nullptr, 150, 15,
     AttackGate::Health, false, "", false, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     2.5e12f, 1e5f, 2, 0, false,
     false, nullptr, 150,
     2, 15, Payout::Popup, false, 62, false,
     1e62, 0, "", &P::achievSilence,
     nullptr, false, true, 1e22, {},
     "", "silenceSplashArt", "silenceTab", "",
     {"silenceGroup", "silenceObj", "silenceAttackButton", "silenceSlider", "silenceTimeSlider",
      "silenceTimerText", "silenceCooldownPanel", "silenceCooldownTimer", "silenceAnim", "silenceTarget"}},
    {Boss::Reflex, "reflex", "reflex", "reflex",
     &P::reflexIsAlive, &P::reflexHealth, &P::reflexMaxTime, &P::reflexTimeLeft, &P::reflexInCooldown,
     &P::reflexCooldown, &P::reflex_fstTime, &P::reflex_recoveredHealth, &P::reflex_damage,
     {&P::reflex_glassUpgradeLevel, &P::reflex_masksUpgradeLevel, &P::reflex_mirrorUpgradeLevel,
      &P::reflex_hammerUpgradeLevel},
     nullptr, &P::storyReflex, nullptr, {}, "", nullptr,
     2e14f, nullptr, 150, 5,
     AttackGate::Health, false, "", true, 0, -1, ControlOrder::Standard, FightHeader::OutOfCooldownAndSeen,
     1e13f, 1e5f, 2, 0, false,
     true, nullptr, 150,
     2, 16, Payout::Direct, false, 64, false,
     1e82, 0, "reflexTheme", &P::achievReflex,
     nullptr, false, true, 1e42, {},
     "", "reflexSplashArt", "reflexTab", "",
     {"reflexGroup", "reflexObj", "reflexAttackButton", "reflexSlider", "reflexTimeSlider",
      "reflexTimerText", "reflexCooldownPanel", "reflexCooldownTimer", "reflexAnim", "reflexTarget"},
     {.timeoutTween = "finalFight"}},
    {Boss::Friend, "friend", "friend", "friend",
     &P::friendIsAlive, &P::friendHealth, &P::friendMaxTime, &P::friendTimeLeft, &P::friendInCooldown,
     &P::friendCooldown, &P::friend_fstTime, nullptr, nullptr,
     {&P::friend_madnessUpgradeLevel, &P::friend_misfortuneUpgradeLevel, nullptr, nullptr},
     nullptr, &P::storyFriend, nullptr, {}, "", nullptr,
     4e14f, nullptr, 60, 3,
     AttackGate::Health, false, "", true, 0, -1, ControlOrder::Standard, FightHeader::Never,
     2e13f, 1e5f, -1, 0, false,
     false, nullptr, 0,
     2, 100, Payout::DirectFinal, false, 74, false,
     0, 0, "", nullptr,
     nullptr, false, false, 0, {},
     "", "friendSplashArt", "friendTab", "",
     {"friendFightGroup", "friendObj", "friendAttackButton", "friendSlider", "friendTimeSlider",
      "friendTimerText", "", "", "friendAnim", "friendTarget"},
     {.finalFight = true}},
}};
// clang-format on
}  // namespace boss_roster

inline constexpr const std::array<BossRow, kBossCount>& kBosses = boss_roster::kTable;

constexpr const BossRow& Roster(Boss b) { return kBosses[static_cast<std::size_t>(b)]; }

// The row of a key, or nullptr: keys are exact and case-sensitive.
constexpr const BossRow* FindBoss(std::string_view key) {
    for (const BossRow& row : kBosses)
        if (row.key == key) return &row;
    return nullptr;
}

// The full health of an attempt: halved once its skill is bought.
inline float FullHealth(const BossRow& row, const PlayerData& data) {
    return row.healthHalvedBy && data.*row.healthHalvedBy ? row.fullHealth / 2 : row.fullHealth;
}
