/*
 * Turns bravery points into shadows while starting the game over, and keeps the awakening screen's
 * three figures current. Awakening checks three conditions before it changes anything, so a
 * refusal leaves both records as they were. Once past them it pays from the points held, notes
 * those points as the measure for the next awakening, resets the fields and saves both records.
 * Run only writes labels, and returns early while its canvas is hidden.
 */
#include "progression/awakening_manager.hpp"
#include "core/notation.hpp"

#include "core/player_data.hpp"
#include "core/screen_table.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/tween.hpp"
#include "progression/boss_chain.hpp"
#include "progression/game_progress_manager.hpp"
#include "progression/prestige_feedback.hpp"
#include "progression/prestige_resets.hpp"

namespace {

constexpr double kFirstAwakeningPoints = 100;
constexpr double kPointsGrowth = 200;
constexpr double kPointsGrowthReaper = 150;  // with "reaper's strength"
constexpr double kSanityCeiling = 1e150;

// Later trophies pay fewer shadows: half once Fate has fallen, a quarter once Meow has too.
double TrophyFactor(const PlayerData& d) {
    // Fate is tested first, so Meow's flag counts only once Fate's is set.
    if (d.achievFate == 0) return 1;
    if (d.achievMeow == 0) return 0.5;
    return 0.25;
}

}  // namespace

std::string AwakeningManager::Tr(const char* key) const { return scene().Get<engine::Localization>().Text(key); }

HugeNumber AwakeningManager::shadowsToGet() const {
    // 10,000 points give 10 shadows, and four times as many only double that. The least Awakening
    // accepts, 100, gives 10 x sqrt(0.01) = 1.
    return HugeNumber::Sqrt(data->gems / HugeNumber(10000.0)) * HugeNumber(10.0);
}

HugeNumber AwakeningManager::shadowsBoost() const { return data->shadows * HugeNumber(0.015) + HugeNumber(1); }

void AwakeningManager::Run() {
    if (!Shown(scene().Get<ScreenTable>().Canvas("awakening"))) return;
    if (shadowsText) shadowsText->text = Tr("ShadowsText") + " " + scene().Get<Notation>().Format(data->shadows, "F2");
    if (shadowsToGetText) {
        const std::string count = scene().Get<Notation>().Format(shadowsToGet(), "F0");
        // The singular is chosen by the formatted text, so the word agrees with the rounded number
        // on screen.
        shadowsToGetText->text = "+" + count + " " + Tr(count == "1" ? "ShadowInYourHead" : "ShadowsInYourHead");
    }
    if (shadowsBoostText)
        shadowsBoostText->text =
            Tr("BraveryPoints") + ": " + scene().Get<Notation>().Format(shadowsBoost(), "F2") + "x " + Tr("BetterText");
}

void AwakeningManager::Awakening() {
    const double growth = data->reapersStrengthIsBought ? kPointsGrowthReaper : kPointsGrowth;
    if (data->gems < HugeNumber(kFirstAwakeningPoints)) {
        // The 100 is written out here and has to be kept equal to kFirstAwakeningPoints.
        Refuse(Tr("youNeedAtLeast") + " 100 " + Tr("BraveryPoints") + ".");
        return;
    }
    // After an awakening at 500 points the next takes 100,000, or 75,000 with the lower growth;
    // while lastAwake is 0 only the floor above applies.
    const HugeNumber needed = data->lastAwake * HugeNumber(growth);
    if (data->gems < needed) {
        Refuse(Tr("youNeedAtLeast") + " " + scene().Get<Notation>().Format(needed, "F0") + " " + Tr("BraveryPoints") + ".");
        return;
    }
    if (data->coins >= HugeNumber(kSanityCeiling)) {
        Refuse(Tr("awanekingWarning"));
        return;
    }
    SoundManager::PlaySound("buy");
    StartSequence(AwakeningAnim());
    progress->DisableBosses();
    progress->DisableObjects();
    progress->gameLevel = 1;
    data->shadows = data->shadows + shadowsToGet() * HugeNumber(TrophyFactor(*data));
    data->lastAwake = data->gems;
    CountUp(data->awakeningAmount);
    AwakeningResetFields().ApplyTo(*data);
    // Dreadling entries hold a null arenaAlive; writing through it would be undefined, so they are
    // passed over.
    for (const ChainBoss& boss : kBossChain)
        if (boss.arenaAlive) gameData->*boss.arenaAlive = true;
    data->Save();
    // The arena bosses live in the second record: saved now too, or a quit before the next
    // autosave would bring them back dead beside a record that says the game started over.
    gameData->SaveGameValues();
}

void AwakeningManager::Refuse(const std::string& message) {
    // The popup id must be the one CloseErrorPopup restarts and the screen builder gives the
    // popup.
    ShowRefusal(scene(), errorGroup, errorText, "awakeningPopup", message);
}

void AwakeningManager::OpenTab() {
    scene().tweens().Restart("awakeningTab", true);
    scene().tweens().Play("awakeningTab");
    SoundManager::PlaySound("openShop");
}

void AwakeningManager::CloseTab() {
    SoundManager::PlaySound("close");
    scene().tweens().SmoothRewind("awakeningTab");
}

void AwakeningManager::CloseErrorPopup() {
    SetShown(errorGroup, false);
    scene().tweens().Restart("awakeningPopup", true);
}

void AwakeningManager::BoyTapsCount() { CountUp(data->boyTapsAmount); }

engine::Sequence AwakeningManager::AwakeningAnim() { return ResetPanelAnimation(scene(), awakeningPanel, "awakening"); }
