#pragma once
// The main screen's progression as data: the chain of 22 bosses that sets the game level and
// the progress bar's goal, and the twelve chapters of ten props that appear as lifetime sanity
// grows. The Friend is not in the chain.
#include <array>
#include <string_view>

#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "engine/huge_number.hpp"

struct ChainBoss {
    std::string_view name;
    // The alive flag: in the main record for the twelve Dreadlings, in the second for the ten
    // arena bosses. Exactly one of the two is set.
    bool PlayerData::*dreadlingAlive;
    bool SaveSystem::*arenaAlive;
    double goal;     // the bar's goal while this is the boss to beat
    double leaveAt;  // lifetime sanity needed to leave its level besides its death; 0: none
};

inline constexpr int kChainDreadlings = 12;  // Longfingers to Reflex
inline constexpr int kChainLength = kChainDreadlings + 10;  // then the ten arena bosses
// Entry L - 1 is the boss to beat at game level L.
extern const std::array<ChainBoss, kChainLength> kBossChain;
// Symbola glyphs, one per boss of the chain.
inline constexpr const char* kChainGlyphs[kChainLength] = {
    "\U0001F590", "\U0001F33E", "\U0001F9D9", "\U0001F9DB", "\u2702",     "\u231B",     "\U0001F578", "\U0001F408",
    "\U0001F409", "\u2694",     "\U0001F92B", "\U0001F464", "\U0001F32A", "\U0001F480", "\U0001F4CF", "\U0001F444",
    "\U0001F426", "\u2697",     "\U0001F479", "\U0001F43A", "\U0001F419", "\U0001F434",
};

bool IsAlive(const ChainBoss& boss, const PlayerData& data, const SaveSystem& gameData);

// How a chapter compares lifetime sanity with k x base: the early chapters hold their
// thresholds as 32-bit floats, so the ones a float cannot hold are a little off (3 x 1e10 is
// 30,000,001,024); chapter 9 only in its gate and in stage 1's upper bound; the late ones exactly.
enum class ThresholdPrecision { Single, Mixed, Exact };

struct Chapter {
    double base;
    bool PlayerData::*afterBoss;  // evaluated once this boss is dead; chapter 1 always
    int PlayerData::*counter;     // how many of its props have appeared
    ThresholdPrecision precision;
};

inline constexpr int kChapterCount = 12;
inline constexpr int kStagesPerChapter = 10;
extern const std::array<Chapter, kChapterCount> kChapters;

// Lifetime sanity from which the chapter can show at all.
HugeNumber ChapterGate(const Chapter& chapter);
// k x base: from it prop k - 1 shows (k = 1 to 10).
HugeNumber StageThreshold(const Chapter& chapter, int k);
// (k + 1) x base: below it the counter reads k (k = 1 to 9).
HugeNumber StageUpperBound(const Chapter& chapter, int k);
