#pragma once
// The ten arena bosses, fought in this order once Reflex is dead: one row per boss with its key,
// the second record's fields that hold its state and the constants of its fight.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/save_system.hpp"

inline constexpr int kArenaBossCount = 10;
inline constexpr int kArenaBossFirstStep = 100;  // the companion step of boss i's first victory is 100 + i

struct ArenaBossRow {
    std::string_view key;
    bool SaveSystem::*alive;  // true until it is beaten; the awakening brings it back
    int SaveSystem::*firstWin;  // 1 once it was beaten, for good
    std::string_view name;    // the name shown: a fixed text, or the text of this key when nameIsKey
    bool nameIsKey;
    double health;
    float seconds;
    double sanityAtLeast;  // lifetime sanity that opens its fight
    int rankAtLeast;       // and the arena rank
    std::string_view rankKey;  // the required rank as shown: text of rankKey + rankNumeral
    std::string_view rankNumeral;
};

namespace arena_boss_roster {
using S = SaveSystem;
// clang-format off
inline constexpr std::array<ArenaBossRow, kArenaBossCount> kTable = {{
    {"saci", &S::saciIsAlive, &S::achievSaci, "Saci", false, 1e28, 120, 1e90, 13, "spades", " V "},
    {"bagHead", &S::bagHeadIsAlive, &S::achievBagHead, "bagHead", true, 3e35, 90, 1e95, 17, "spades", " IX "},
    {"ruler", &S::rulerIsAlive, &S::achievRuler, "ruler", true, 2e40, 80, 1e105, 20, "hearts", " III "},
    {"kushisake", &S::kushisakeIsAlive, &S::achievKushisake, "Kuchisake-onna", false, 1e45, 75, 1e112, 25, "hearts",
     " VIII "},
    {"drPlague", &S::drPlagueIsAlive, &S::achievDoctor, "doctorPlague", true, 1e52, 75, 1e117, 27, "clubs", " I "},
    {"alchemist", &S::alchemistIsAlive, &S::achievAlchemist, "Alchemist", true, 1e60, 45, 1e122, 29, "clubs", " III "},
    {"oni", &S::oniIsAlive, &S::achievOni, "Oni", false, 1e65, 45, 1e127, 31, "clubs", " V "},
    {"drekavac", &S::drekavacIsAlive, &S::achievDrekavac, "Drekavac", false, 1e70, 45, 1e132, 37, "jack", " "},
    {"kraken", &S::krakenIsAlive, &S::achievKraken, "Kraken", false, 1e75, 45, 1e137, 38, "king", " "},
    {"mule", &S::muleIsAlive, &S::achievMule, "headlessMule", true, 1e80, 45, 1e144, 39, "JokerText", " "},
}};
// clang-format on
}  // namespace arena_boss_roster

inline constexpr const std::array<ArenaBossRow, kArenaBossCount>& kArenaBosses = arena_boss_roster::kTable;
