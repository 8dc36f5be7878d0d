/*
 * Turns the record's progress into the next boss's icon, bar, colour and percentage. BarManager
 * draws from bossLevel, then CheckBossLifes moves it to the first living boss, so a change shows
 * on the following Update.
 */
#include "bosses/boss_progress_bar.hpp"

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"

namespace {
constexpr double kTutorialDone = 3;  // questDamage once the Friend's tutorial no longer shows the bar
}  // namespace

void BossProgressBar::CheckBossLifes() {
    auto alive = [this](int k) { return IsAlive(kBossChain[static_cast<size_t>(k)], *data, *gameData); };
    if (alive(0)) {
        data->bossLevel = 0;
        return;
    }
    // With all 22 dead the level stays where it was.
    for (int k = 1; k < kChainLength; ++k)
        if (!alive(k - 1) && alive(k)) {
            // Boss 0 is dead here, so the first dead-then-alive pair marks the first living boss:
            // 0 and 1 dead with 2 alive gives 2.
            data->bossLevel = k;
            return;
        }
}

void BossProgressBar::BarManager() {
    const int level = data->bossLevel;
    if (level >= 0 && level < kChainLength && bossProgressBar) {
        const size_t k = static_cast<size_t>(level);
        if (bossIcon) bossIcon->text = bossSprite[k];
        bossProgressBar->maxValue = 1;
        // Divided as HugeNumber first, so only the ratio has to fit a float.
        bossProgressBar->SetValue((data->coinsCollected / HugeNumber(kBossChain[k].goal)).ToFloat());
    }
    if (!bossProgressBar) return;
    if (progressBar)
        if (auto* image = bossProgressBar->node().GetComponentInChildren<engine::Image>(true))
            image->color = gradient.Evaluate(progressBar->fillAmount());
    // Read back from the slider so text and bar agree: 0.5 of 1 gives 50.
    const float percent = bossProgressBar->value() / bossProgressBar->maxValue * 100;
    const std::string text = scene().Get<Notation>().Format(percent, "F2") + "%";
    if (porcentText) porcentText->text = text;
    if (porcentTextTutorial && data->questDamage != kTutorialDone) porcentTextTutorial->text = text;
}
