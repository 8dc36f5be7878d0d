/*
 * Holds the fixed table of trophies that ties each boss's achievement and claim flag to its two
 * damage factors, its name and its picture. It stores pointers to members, not values, so the
 * table itself knows nothing of a player's progress; a caller applies them to its own records.
 */
#include "arena/boss_trophies.hpp"

#include "core/player_data.hpp"
#include "core/save_system.hpp"

namespace arena {

// The table is built at the first call and lives until the program ends, so the returned reference
// can be kept. A row's position is the trophy's index: inserting one in the middle shifts all that
// follow.
const std::array<Trophy, kTrophyCount>& Trophies() {
    static const std::array<Trophy, kTrophyCount> trophies = {{
        {&PlayerData::achievLongFingers, &SaveSystem::longfingersBoost, 2, 0.2, "trophyLongfingers", "hand"},
        {&PlayerData::achievScarecrow, &SaveSystem::scarecrowBoost, 4, 0.4, "trophyScarecrow", "sheaf"},
        // 0.2 × 3 as the fight has always computed it: the double just above 0.6.
        {&PlayerData::achievMorgana, &SaveSystem::morganaBoost, 6, 0.2 * 3, "trophyMorgana", "witch"},
        {&PlayerData::achievDracula, &SaveSystem::draculaBoost, 10, 1, "trophyDracula", "vampire"},
        {&PlayerData::achievEdward, &SaveSystem::edwardBoost, 15, 1.5, "trophyEdward", "tree"},
        {&PlayerData::achievFate, &SaveSystem::fateBoost, 25, 2.5, "trophyFate", "hourglass"},
        {&PlayerData::achievSabrina, &SaveSystem::sabrinaBoost, 40, 4, "trophySabrina", "wiltedRose"},
        {&PlayerData::achievMeow, &SaveSystem::meowBoost, 80, 8, "trophyMeow", "cat"},
        {&PlayerData::achievHydra, &SaveSystem::hydraBoost, 100, 10, "trophyHydra", "dragon"},
        {&PlayerData::achievHellknight, &SaveSystem::hellknightBoost, 150, 15, "trophyHellknight", "knight"},
        {&PlayerData::achievSilence, &SaveSystem::silenceBoost, 200, 20, "trophySilence", "mute"},
        {&PlayerData::achievReflex, &SaveSystem::reflexBoost, 300, 30, "trophyReflex", "diamond"},
    }};
    return trophies;
}

}  // namespace arena
