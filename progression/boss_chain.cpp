/*
 * Builds the boss chain and the chapter table once from the boss rosters and a few local figures,
 * then answers questions about their entries. The sources are joined by position, so the order of
 * the roster rows decides which figure belongs to which boss. The threshold functions work from a
 * chapter's base, in 32-bit or full precision as its row says.
 */
#include "progression/boss_chain.hpp"

#include "arena/arena_boss_roster.hpp"
#include "bosses/boss_roster.hpp"

// The header writes the ten arena bosses as a plain number; a roster of another size would leave
// entries empty or run past the array in the second loop below.
static_assert(kChainLength == kChainDreadlings + kArenaBossCount);

// The twelve Dreadlings before the Friend, then the ten arena bosses; each bar's goal is the
// lifetime sanity that unlocks the boss.
const std::array<ChainBoss, kChainLength> kBossChain = [] {
    // Lifetime sanity needed besides the death to leave a Dreadling's level (Reflex: none).
    constexpr double kLeaveAt[kChainDreadlings] = {1e7, 1e9, 1e11, 1e13, 1e15, 1e18,
                                                   1e21, 1e28, 1e31, 1e34, 1e37, 0};
    std::array<ChainBoss, kChainLength> chain{};
    for (int i = 0; i < kChainDreadlings; ++i) {
        const BossRow& boss = kBosses[static_cast<size_t>(i)];
        chain[static_cast<size_t>(i)] = {boss.key, boss.alive, nullptr, boss.unlockAt, kLeaveAt[i]};
    }
    for (int i = 0; i < kArenaBossCount; ++i) {
        const ArenaBossRow& boss = kArenaBosses[static_cast<size_t>(i)];
        chain[static_cast<size_t>(kChainDreadlings + i)] = {boss.key, nullptr, boss.alive, boss.sanityAtLeast, 0};
    }
    return chain;
}();

bool IsAlive(const ChainBoss& boss, const PlayerData& data, const SaveSystem& gameData) {
    // Tests which pointer is set, not the flag's value: a dead Dreadling must not fall through to
    // its null arenaAlive.
    return boss.dreadlingAlive ? data.*boss.dreadlingAlive : gameData.*boss.arenaAlive;
}

// Chapter n + 1 opens after the death of boss n (chapter 1 always).
const std::array<Chapter, kChapterCount> kChapters = [] {
    struct Row {
        double base;
        int PlayerData::*counter;
        ThresholdPrecision precision;
    };
    using enum ThresholdPrecision;
    constexpr Row kRows[kChapterCount] = {
        {1e6, &PlayerData::chapter01StageUpgrade, Single},  {1e8, &PlayerData::chapter02StageUpgrade, Single},
        {1e10, &PlayerData::chapter03StageUpgrade, Single}, {1e12, &PlayerData::chapter04StageUpgrade, Single},
        {1e14, &PlayerData::chapter05StageUpgrade, Single}, {1e17, &PlayerData::chapter06StageUpgrade, Single},
        {1e20, &PlayerData::chapter07StageUpgrade, Single}, {1e27, &PlayerData::chapter08StageUpgrade, Single},
        {1e38, &PlayerData::chapter09StageUpgrade, Mixed},  {1e47, &PlayerData::chapter10StageUpgrade, Exact},
        {1e61, &PlayerData::chapter11StageUpgrade, Exact},  {1e81, &PlayerData::chapter12StageUpgrade, Exact},
    };
    std::array<Chapter, kChapterCount> chapters{};
    // Chapter 12, at index 11, waits for kBosses[10]; the Dreadling at index 11 opens no chapter.
    for (size_t i = 0; i < kChapterCount; ++i)
        chapters[i] = {kRows[i].base, i == 0 ? nullptr : kBosses[i - 1].alive, kRows[i].counter, kRows[i].precision};
    return chapters;
}();

namespace {

HugeNumber AsFloat(double x) { return HugeNumber(static_cast<float>(x)); }
HugeNumber Times(const Chapter& chapter, int k) {
    // Mixed takes the exact path below, since 4 x 1e38 is already past the largest 32-bit float,
    // about 3.4e38.
    if (chapter.precision == ThresholdPrecision::Single)
        return HugeNumber(static_cast<float>(k) * static_cast<float>(chapter.base));
    return HugeNumber(k) * HugeNumber(chapter.base);
}

}  // namespace

HugeNumber ChapterGate(const Chapter& chapter) {
    return chapter.precision == ThresholdPrecision::Exact ? HugeNumber(chapter.base) : AsFloat(chapter.base);
}

HugeNumber StageThreshold(const Chapter& chapter, int k) { return Times(chapter, k); }

HugeNumber StageUpperBound(const Chapter& chapter, int k) {
    if (chapter.precision == ThresholdPrecision::Mixed && k == 1) return AsFloat(2 * chapter.base);
    // The same product as StageThreshold for k + 1, so neighbouring stages meet without a gap: in
    // chapter 1, stage 3 runs from 3e6 to just below 4e6.
    return Times(chapter, k + 1);
}
