#include "progression/boss_chain.hpp"

const std::array<ChainBoss, kChainLength> kBossChain = {{
    {"longfingers", &PlayerData::longFingerisAlive, nullptr, 1e7, 1e7},
    {"scarecrow", &PlayerData::scarecrowAlive, nullptr, 1e9, 1e9},
    {"witch", &PlayerData::witchIsAlive, nullptr, 1e11, 1e11},
    {"dracula", &PlayerData::draculaIsAlive, nullptr, 1e13, 1e13},
    {"edward", &PlayerData::edwardWoodsIsAlive, nullptr, 1e15, 1e15},
    {"fate", &PlayerData::fateIsAlive, nullptr, 1e18, 1e18},
    {"sabrina", &PlayerData::sabrinaIsAlive, nullptr, 1e21, 1e21},
    {"meow", &PlayerData::meowIsAlive, nullptr, 1e28, 1e28},
    {"hydra", &PlayerData::hydraIsAlive, nullptr, 1e39, 1e31},
    {"hellknight", &PlayerData::hellknightIsAlive, nullptr, 1e48, 1e34},
    {"silence", &PlayerData::silenceIsAlive, nullptr, 1e62, 1e37},
    {"reflex", &PlayerData::reflexIsAlive, nullptr, 1e82, 0},
    {"saci", nullptr, &SaveSystem::saciIsAlive, 1e90, 0},
    {"bagHead", nullptr, &SaveSystem::bagHeadIsAlive, 1e95, 0},
    {"ruler", nullptr, &SaveSystem::rulerIsAlive, 1e105, 0},
    {"kushisake", nullptr, &SaveSystem::kushisakeIsAlive, 1e112, 0},
    {"drPlague", nullptr, &SaveSystem::drPlagueIsAlive, 1e117, 0},
    {"alchemist", nullptr, &SaveSystem::alchemistIsAlive, 1e122, 0},
    {"oni", nullptr, &SaveSystem::oniIsAlive, 1e127, 0},
    {"drekavac", nullptr, &SaveSystem::drekavacIsAlive, 1e132, 0},
    {"kraken", nullptr, &SaveSystem::krakenIsAlive, 1e137, 0},
    {"mule", nullptr, &SaveSystem::muleIsAlive, 1e144, 0},
}};

bool IsAlive(const ChainBoss& boss, const PlayerData& data, const SaveSystem& gameData) {
    return boss.dreadlingAlive ? data.*boss.dreadlingAlive : gameData.*boss.arenaAlive;
}

const std::array<Chapter, kChapterCount> kChapters = {{
    {1e6, nullptr, &PlayerData::chapter01StageUpgrade, ThresholdPrecision::Single},
    {1e8, &PlayerData::longFingerisAlive, &PlayerData::chapter02StageUpgrade, ThresholdPrecision::Single},
    {1e10, &PlayerData::scarecrowAlive, &PlayerData::chapter03StageUpgrade, ThresholdPrecision::Single},
    {1e12, &PlayerData::witchIsAlive, &PlayerData::chapter04StageUpgrade, ThresholdPrecision::Single},
    {1e14, &PlayerData::draculaIsAlive, &PlayerData::chapter05StageUpgrade, ThresholdPrecision::Single},
    {1e17, &PlayerData::edwardWoodsIsAlive, &PlayerData::chapter06StageUpgrade, ThresholdPrecision::Single},
    {1e20, &PlayerData::fateIsAlive, &PlayerData::chapter07StageUpgrade, ThresholdPrecision::Single},
    {1e27, &PlayerData::sabrinaIsAlive, &PlayerData::chapter08StageUpgrade, ThresholdPrecision::Single},
    {1e38, &PlayerData::meowIsAlive, &PlayerData::chapter09StageUpgrade, ThresholdPrecision::Mixed},
    {1e47, &PlayerData::hydraIsAlive, &PlayerData::chapter10StageUpgrade, ThresholdPrecision::Exact},
    {1e61, &PlayerData::hellknightIsAlive, &PlayerData::chapter11StageUpgrade, ThresholdPrecision::Exact},
    {1e81, &PlayerData::silenceIsAlive, &PlayerData::chapter12StageUpgrade, ThresholdPrecision::Exact},
}};

namespace {

HugeNumber AsFloat(double x) { return HugeNumber(static_cast<float>(x)); }
HugeNumber Times(const Chapter& chapter, int k) {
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
    return Times(chapter, k + 1);
}
