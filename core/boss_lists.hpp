#pragma once
// The bosses as the core's managers walk them: each list in the roster's order, filled by the
// bosses' builder (bosses/boss_lists.cpp), so the core names no boss. The scene provides the
// lists: scene().Get<BossLists>().
#include <array>
#include <string_view>
#include <vector>

class PlayerData;

struct BossLists {
    // Every boss's fight and diary chapter: alive at a new game, its chapter untold. The
    // developer's kill keys kill the bosses in this order.
    std::vector<bool PlayerData::*> alive;
    std::vector<bool PlayerData::*> story;

    // The idle music, in the order the random draw picks from: the track plays when this boss is
    // alive and the one before it is dead (nullptr: no condition).
    struct Theme {
        std::string_view track;
        bool PlayerData::*alive;
        bool PlayerData::*deadBefore;
    };
    std::vector<Theme> musicRotation;
    // Every boss's music (its theme, its fight's own), once each: the music plays them by name.
    std::vector<std::string_view> tracks;

    // The random boost's chapters: the first boss of the list still alive gives its five boosts.
    static constexpr int kBoosts = 5;
    struct BoostChapter {
        bool PlayerData::*alive;
        std::string_view textKeyPrefix;  // the result texts are <prefix>UpgradeText<boost>
        std::array<int PlayerData::*, kBoosts> levels;
        std::array<int, kBoosts> braveryPoints;  // granted besides the level
    };
    std::vector<BoostChapter> boostChapters;
};
