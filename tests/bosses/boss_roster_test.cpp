/*
 * Checks the two boss tables, kBosses and kArenaBosses, against field names spelled out separately
 * here. The rows hold pointers to members, so a row aimed at the wrong field would still compile;
 * the tests turn each pointer back into its field's name and compare strings. Name does this for
 * PlayerData and ArenaName for SaveSystem. One more test resets a PlayerData and reads it through
 * the same pointers, so the starting record and the table's numbers must agree.
 */
#include "bosses/boss_roster.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <type_traits>

#include "arena/arena_boss_roster.hpp"

namespace {

// Takes a pointer to a field of whatever type, as the rows mix flags, numbers and levels. The
// tests rely on an unset pointer giving an empty name.
std::string Name(auto member) { return std::string(PlayerData::NameOf(member)); }

// The record's names of each boss's fields, as the save file spells them.
struct Expected {
    const char* key;
    const char* alive;
    const char* health;
    // Start of the five timing fields: "lf" stands for lfMaxTime, lfTimeLeft, lfInCooldown,
    // lfCooldown and lf_fstTime.
    const char* timeStem;
    // Can differ from the time stem: the witch's timing fields start with "witch", her damage and
    // items with "morgana".
    const char* statsPrefix;  // "" for none
    // A null marks an empty slot. Filled slots come first, because the item count is judged from
    // slot 2 alone.
    std::array<const char*, kBossItems> items;
    const char* hits;  // "" for none
    const char* story;
};
// Paired with kBosses by position, so a boss added or moved there needs the same change here.
const Expected kExpected[kBossCount] = {
    {"longfingers", "longFingerisAlive", "longFingersHealth", "lf", "lf", {"cat", "milk", "claws", "catLitter"},
     "longfingersHits", "storyLongfingers"},
    {"scarecrow", "scarecrowAlive", "scarecrowHealth", "sc", "sc", {"fire", "storm", "clock", "cut"}, "scarecrowHits",
     "storyScarecrow"},
    {"witch", "witchIsAlive", "witchHealth", "witch", "morgana", {"crossBow", "phosphor", "chain", "stones"},
     "morganaHits", "storyMorgana"},
    {"dracula", "draculaIsAlive", "draculaHealth", "dracula", "dracula", {"holyWater", "garlic", "stake", "salt"},
     "draculaHits", "storyDracula"},
    {"edward", "edwardWoodsIsAlive", "edwardHealth", "edward", "edward", {"beetle", "stick", "hacksaw", "poison"}, "",
     "storyEdward"},
    {"fate", "fateIsAlive", "fateHealth", "fate", "fate", {"manyClocks", "infinityWatch", "pocketWatch", "pendulum"},
     "", "storyFate"},
    {"sabrina", "sabrinaIsAlive", "sabrinaHealth", "sabrina", "sabrina", {"rope", "hand", "knife", "butterflies"}, "",
     "storySabrina"},
    {"meow", "meowIsAlive", "meowHealth", "meow", "meow", {"paw", "ballOfWool", "catMilk", "catTub"}, "", "storyMeow"},
    {"hydra", "hydraIsAlive", "hydraHealth", "hydra", "hydra", {"deadRose", "sword", "artifice", "torch"}, "",
     "storyHydra"},
    {"hellknight", "hellknightIsAlive", "hellknightHealth", "hellknight", "hellknight",
     {"skull", "dismemberer", "crow", "sun"}, "", "storyHellknight"},
    {"silence", "silenceIsAlive", "silenceHealth", "silence", "silence", {"needle", "hooter", "lighter", "megaphone"},
     "silenceHits", "storySilence"},
    {"reflex", "reflexIsAlive", "reflexHealth", "reflex", "reflex", {"glass", "masks", "mirror", "hammer"}, "",
     "storyReflex"},
    {"friend", "friendIsAlive", "friendHealth", "friend", "", {"madness", "misfortune", nullptr, nullptr}, "",
     "storyFriend"},
};

}  // namespace

TEST(BossRoster, EachRowPointsAtItsBossFields) {
    for (int i = 0; i < kBossCount; ++i) {
        const BossRow& row = kBosses[static_cast<size_t>(i)];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.key);
        // The index must equal the row's position, since code that goes from a boss to an array
        // slot counts on it.
        EXPECT_EQ(row.index(), i);
        EXPECT_EQ(row.key, e.key);
        // Compares addresses: the lookup has to hand back the table's own row, not an equal copy.
        EXPECT_EQ(FindBoss(e.key), &row);
        EXPECT_EQ(Name(row.alive), e.alive);
        EXPECT_EQ(Name(row.health), e.health);
        const std::string t = e.timeStem;
        EXPECT_EQ(row.timeStem, t);
        EXPECT_EQ(Name(row.maxTime), t + "MaxTime");
        EXPECT_EQ(Name(row.timeLeft), t + "TimeLeft");
        EXPECT_EQ(Name(row.inCooldown), t + "InCooldown");
        EXPECT_EQ(Name(row.cooldown), t + "Cooldown");
        EXPECT_EQ(Name(row.firstTime), t + "_fstTime");
        const std::string p = e.statsPrefix;
        // Without the test for an empty prefix, the Friend's row would be expected to name
        // "_recoveredHealth" instead of nothing.
        EXPECT_EQ(Name(row.recoveredHealth), p.empty() ? "" : p + "_recoveredHealth");
        EXPECT_EQ(Name(row.damage), p.empty() ? "" : p + "_damage");
        // Items take the stats prefix, or the time stem where there is none:
        // "morgana_crossBowUpgradeLevel" for the witch, "friend_madnessUpgradeLevel" for the
        // Friend.
        const std::string itemPrefix = p.empty() ? t : p;
        for (int k = 0; k < kBossItems; ++k) {
            const char* item = e.items[static_cast<size_t>(k)];
            EXPECT_EQ(Name(row.items[static_cast<size_t>(k)]), item ? itemPrefix + "_" + item + "UpgradeLevel" : "");
        }
        EXPECT_EQ(row.itemCount(), e.items[2] ? 4 : 2);
        EXPECT_EQ(Name(row.hits), e.hits);
        EXPECT_EQ(Name(row.story), e.story);
    }
}

TEST(BossRoster, CompanionAndBoostFieldsFollowTheBossNames) {
    for (int i = 0; i < kBossCount; ++i) {
        const BossRow& row = kBosses[static_cast<size_t>(i)];
        SCOPED_TRACE(row.key);
        // The first ten are introduced by the companion; the flag takes the diary's spelling.
        std::string diary(PlayerData::NameOf(row.story).substr(5));  // "Longfingers"
        // Only the first letter changes, so "storyMorgana" leads to "tutorial_morganaCheck"
        // although the row's key is "witch".
        diary[0] = static_cast<char>(std::tolower(diary[0]));
        EXPECT_EQ(Name(row.introduced), i < 10 ? "tutorial_" + diary + "Check" : "");
        for (int n = 0; n < kBossBoosts; ++n) {
            // Rows up to Fate have boosts, and their names count from one: slot 0 ends in
            // "BoostLevel_01". Later rows must leave every slot unset.
            const std::string expected =
                i <= static_cast<int>(Boss::Fate) ? std::string(row.boostTexts) + "BoostLevel_0" + std::to_string(n + 1)
                                                  : "";
            EXPECT_EQ(Name(row.boosts[static_cast<size_t>(n)]), expected);
        }
        // Only the first three bosses have a time boost of their own.
        EXPECT_EQ(Name(row.timeBoostLevel), i <= 2 ? std::string(row.timeStem) + "TimeBoostLevel" : "");
    }
}

// A new game holds each boss at its full health and base time, out of cooldown.
TEST(BossRoster, NewGameStartsEveryFightFromTheTable) {
    PlayerData data;
    data.Reset();
    for (const BossRow& row : kBosses) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(data.*row.alive);
        EXPECT_EQ(data.*row.health, row.fullHealth);
        // With nothing bought, the computed full health must equal the table's plain figure.
        EXPECT_EQ(data.*row.health, FullHealth(row, data));
        EXPECT_EQ(data.*row.maxTime, row.baseTime);
        EXPECT_EQ(data.*row.timeLeft, row.baseTime);
        EXPECT_FALSE(data.*row.inCooldown);
        EXPECT_TRUE(data.*row.firstTime);
    }
    EXPECT_EQ(data.edwardHealth, 2.5e8f);
    EXPECT_EQ(data.fateHealth, 5.075e9f);
    // The two purchases halve Edward's and Fate's full health, 2.5e8 to 1.25e8 and 5.075e9 to
    // 2.5375e9, and leave Longfingers at 1e4. Halving a float of this size loses nothing, so exact
    // comparison holds.
    data.theDoorIsBought = data.deathAxeIsBought = true;
    EXPECT_EQ(FullHealth(Roster(Boss::Edward), data), 1.25e8f);
    EXPECT_EQ(FullHealth(Roster(Boss::Fate), data), 2.5375e9f);
    EXPECT_EQ(FullHealth(Roster(Boss::Longfingers), data), 1e4f);
    EXPECT_EQ(FindBoss("Longfingers"), nullptr);  // keys are case-sensitive
}

namespace {

// Finds a field's name by comparing the pointer with every field the list macro expands to. Fields
// of another type are dropped at compile time, because their pointers could not be compared with
// this one. No match gives an empty string.
template <class T>
std::string ArenaName(T SaveSystem::*member) {
    std::string found;
#define HI_NAME(type, name, newRecord)                                                   \
    if constexpr (std::is_same_v<type, T>)                                                 \
        if (&SaveSystem::name == member) found = #name;
    HI_UPDATES_DATA_FIELDS(HI_NAME)
#undef HI_NAME
    return found;
}

}  // namespace

TEST(ArenaBossRoster, EachRowPointsAtItsBossFields) {
    // In table order, with one entry for each row, since the loop runs to the table's size and
    // indexes this array.
    const char* const firstWins[] = {"achievSaci",   "achievBagHead",   "achievRuler", "achievKushisake",
                                     "achievDoctor", "achievAlchemist", "achievOni",   "achievDrekavac",
                                     "achievKraken", "achievMule"};
    std::set<std::string_view> keys;
    for (size_t i = 0; i < kArenaBosses.size(); ++i) {
        const ArenaBossRow& row = kArenaBosses[i];
        SCOPED_TRACE(row.key);
        keys.insert(row.key);
        EXPECT_EQ(ArenaName(row.alive), std::string(row.key) + "IsAlive");
        EXPECT_EQ(ArenaName(row.firstWin), firstWins[i]);
        if (i > 0) {
            // Marks must rise strictly from row to row, so two arena bosses can't share one. The
            // first row has nothing to be compared with.
            EXPECT_GT(row.sanityAtLeast, kArenaBosses[i - 1].sanityAtLeast);
        }
    }
    // A set drops duplicates, so a repeated key would make it smaller than the table.
    EXPECT_EQ(keys.size(), kArenaBosses.size());
}
