/*
 * Turns lifetime sanity and the bosses' alive state into what the main screen shows. Each frame
 * the bar and the level are settled first, because the chapters then compare themselves with that
 * level. The level picks the boss figure and the current chapter, while sanity decides how many of
 * that chapter's props stand.
 */
#include "progression/game_progress_manager.hpp"

#include <fmt/format.h>

#include <optional>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/screen_table.hpp"
#include "engine/localization.hpp"

namespace {
// At or below this lifetime sanity the level is 1.
constexpr double kFirstLevelSanity = 1e7;
}  // namespace

void GameProgressManager::Start() {
    if (data->coinsCollected < HugeNumber(kFirstLevelSanity)) gameLevel = 1;
}

// While the main canvas is hidden or the tips are open, nothing is recomputed and the last state
// stays.
void GameProgressManager::Update() {
    if (!Shown(scene().Get<ScreenTable>().Canvas("main"))) return;
    if (Shown(friendHelpGroup)) return;
    ProgressControl();
    for (int c = 0; c < kChapterCount; ++c) {
        const Chapter& chapter = kChapters[static_cast<size_t>(c)];
        // A chapter with no afterBoss flag always runs; otherwise it is passed over while its flag
        // in the record is true.
        if (!chapter.afterBoss || !(data->*chapter.afterBoss)) ChapterControl(c);
    }
    SetShown(firstBossFigure, Alive(0));
}

// The index is not checked, so callers must keep it from 0 to kChainLength - 1.
bool GameProgressManager::Alive(int chainIndex) const {
    return IsAlive(kBossChain[static_cast<size_t>(chainIndex)], *data, *gameData);
}

void GameProgressManager::ProgressControl() {
    const HugeNumber lifetime = data->coinsCollected;
    std::optional<HugeNumber> goal;
    if (data->longFingerisAlive) goal = HugeNumber(kBossChain[0].goal);
    // The goal is the first living boss whose predecessor is dead: with entries 0 to 2 dead and 3
    // alive, it is entry 3's. With none left, the bar and text keep their last values.
    for (int e = 1; !goal && e < kChainLength; ++e)
        if (Alive(e) && !Alive(e - 1)) goal = HugeNumber(kBossChain[static_cast<size_t>(e)].goal);

    if (goal) {
        if (gameProgressBar) {
            gameProgressBar->maxValue = 1;
            // Dividing before the conversion keeps the ratio usable when both numbers exceed a
            // float's range.
            gameProgressBar->SetValue((lifetime / *goal).ToFloat());
        }
        if (progressText)
            progressText->text = fmt::format("{}/{} {} {}", scene().Get<Notation>().Format(lifetime, "F0"),
                                             scene().Get<Notation>().Format(*goal, "F0"),
                                             scene().Get<engine::Localization>().Text("ChapterText"), gameLevel);
    }
    if (progressBar) {
        // Read after SetValue, whose handler moves this fill, so the colour matches the new value.
        const engine::Color c = gradient.Evaluate(progressBar->fillAmount());
        if (gameProgressBar)
            if (auto* image = gameProgressBar->node().GetComponentInChildren<engine::Image>(true)) image->color = c;
        if (progressText) progressText->color = c;
    }

    if (lifetime <= HugeNumber(kFirstLevelSanity)) gameLevel = 1;
    if (gameLevel >= 1 && gameLevel < kChainLength) {
        const ChainBoss& boss = kBossChain[static_cast<size_t>(gameLevel - 1)];
        // Level L looks at entry L - 1, which must be dead and, unless leaveAt is 0, outgrown in
        // sanity. One call climbs one step: from level 3, entry 2 is checked, then level 4 shows
        // figure 3.
        if (!Alive(gameLevel - 1) && (boss.leaveAt == 0 || lifetime >= HugeNumber(boss.leaveAt))) {
            ++gameLevel;
            ShowOnlyBoss(gameLevel - 1);
        }
    } else if (gameLevel == kChainLength && !Alive(kChainLength - 1)) {
        DisableBosses();
    }
}

void GameProgressManager::ShowOnlyBoss(int index) {
    DisableBosses();
    if (index >= 0 && index < static_cast<int>(bosses.size())) SetShown(bosses[static_cast<size_t>(index)], true);
}

void GameProgressManager::ChapterControl(int chapterIndex) {
    const Chapter& chapter = kChapters[static_cast<size_t>(chapterIndex)];
    std::vector<engine::Node*>& props = chapterScenes[static_cast<size_t>(chapterIndex)];
    const HugeNumber lifetime = data->coinsCollected;
    // Chapter 0 stays current at any level while Longfingers lives; another chapter needs its own
    // level, so index 3 runs at level 4.
    const bool current = chapterIndex == 0 ? !(gameLevel >= 2 && !data->longFingerisAlive) : gameLevel == chapterIndex + 1;
    if (lifetime < ChapterGate(chapter) || !current) {
        for (engine::Node* prop : props) SetShown(prop, false);
        return;
    }
    // Props add up, while the counter takes the stage whose range holds the sanity. Past threshold
    // 3 and under that stage's upper bound, props 0 to 2 show and the counter is 3. The last stage
    // has no upper bound. Nothing is hidden here.
    for (int k = 1; k <= kStagesPerChapter; ++k) {
        if (lifetime < StageThreshold(chapter, k)) continue;
        if (k <= static_cast<int>(props.size())) SetShown(props[static_cast<size_t>(k - 1)], true);
        if (k == kStagesPerChapter) data->*chapter.counter = k;
        else if (lifetime < StageUpperBound(chapter, k)) data->*chapter.counter = k;
    }
}

// Leaves the level alone; ShowOnlyBoss calls it first so that two figures never stand together.
void GameProgressManager::DisableBosses() {
    for (engine::Node* boss : bosses) SetShown(boss, false);
}

// Each chapter is walked over its own props, so a chapter with fewer props than the first
// cannot be read past its end.
void GameProgressManager::DisableObjects() {
    for (auto& props : chapterScenes)
        for (engine::Node* prop : props) SetShown(prop, false);
}
