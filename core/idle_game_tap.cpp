// The tap: its credit, the run-of-taps and streak counters with their feedback picture, the
// critical roll and the random boost roll, and the floating number where the pointer is.
#include <vector>

#include <fmt/format.h>

#include "core/critical_click.hpp"
#include "core/driver_hooks.hpp"
#include "core/floating_numbers.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/random_boost_click.hpp"
#include "core/sound_manager.hpp"
#include "core/tap_rolls.hpp"
#include "core/utilities.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
// Streak counts at which the feedback picture changes: picture k at the k-th count.
constexpr int kStreakCounts[] = {125, 375, 750, 1000, 1500, 2000};
constexpr double kTripleSixSouls = 0.0001;
// Souls paid at once by a lucky boost roll, whether or not the object is caught.
constexpr float kBoostSoulsMin = 0.25f, kBoostSoulsMax = 2.0f;
constexpr int kBoostKinds = 5, kBoostPlaces = 10;
}  // namespace

int CriticalChancePoints(const PlayerData& d) {
    return d.criticalChanceLevel + d.monsterShop_CriticalChanceChapter01 + d.blessingBonus +
           d.monsterShop_CriticalChanceChapter02 + d.monsterShop_CriticalChanceChapter03 +
           d.monsterShop_CriticalChanceChapter04 + d.monsterShop_CriticalChanceChapter05;
}

int CriticalMultiplier(const PlayerData& d) { return 3 * d.criticalLevel + 150; }

void IdleGame::Click() {
    SoundManager::PlaySound("tap");
    PlayerData& d = *data;
    // Each sum takes its own evaluation, as the tap always has.
    d.coins = d.coins + TotalClickValue();
    d.coinsCollected = d.coinsCollected + TotalClickValue();
    d.sanityClicking = d.sanityClicking + TotalClickValue();
    CountUp(d.clicks);
    if (d.tripleSixIsBought) d.souls = d.souls + kTripleSixSouls;
    Run(Hooks().afterTapCredit);

    clickCooldown = 0;
    clickCountCooldown = 0;
    clickTimes += 1;
    clickCount += 1;
    ClickTexts();

    engine::Random& random = scene().Get<engine::Random>();
    if (d.criticalChanceLevel >= 1 && RollHits(random.Fresh().Range(kRollLowest, kRollEnd), CriticalChancePoints(d))) {
        const int m = CriticalMultiplier(d);
        d.coins = d.coins + TotalClickValue() * m;
        d.coinsCollected = d.coinsCollected + TotalClickValue() * m;
        CountUp(d.crits);
        GenerateCritText();
    }
    if (d.boostChanceLevel >= 1 && RollHits(random.Fresh().Range(kRollLowest, kRollEnd), d.boostChanceLevel) &&
        RandomBoostClick::canGenerate) {
        d.souls = d.souls + HugeNumber(random.Range(kBoostSoulsMin, kBoostSoulsMax));
        randomSpawn = random.Range(0, kBoostPlaces);
        randomNumber = random.Range(0, kBoostKinds);
        generate = true;  // the object itself appears in the next frame
    }
    ShowTapNumber();
}

// The floating number shows the plain tap value, never the critical extra. On a phone it
// appears where the first touch has just lifted; on the desktop at the pointer.
void IdleGame::ShowTapNumber() {
    engine::Vec2 at;
    if (!sanityValueText || !sanityTarget || !FloatingNumbers::TapPoint(scene(), at)) return;
    if (!scene().Get<engine::Platform>().IsPhone()) node().SetPosition({at.x, at.y, 0});
    tapNumbers_.ShowAt(scene(), sanityValueText, *sanityTarget, at, TotalClickValue());
}

// The burst of a tap: where a phone's touch has just begun, or at the pointer on the desktop.
void IdleGame::ParticleFx() {
    if (!clickFx) return;
    const engine::Input& input = scene().input;
    if (scene().Get<engine::Platform>().IsPhone()) {
        if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began || !clickTarget) return;
        const engine::Vec2 at = clickTarget->Center();
        scene().Instantiate(clickFx, sanityTarget, {at.x, at.y, 0});
        return;
    }
    const engine::Vec3 at{input.mousePosition().x, input.mousePosition().y, 0};
    node().SetPosition(at);
    scene().Instantiate(clickFx, sanityTarget, at);
}

void IdleGame::GenerateCritText() {
    if (!crit) return;
    // One critical text at a time: a new one replaces the one still in flight, so rapid
    // critical taps never pile their texts up.
    if (critSpawn)
        for (engine::Node* shown : std::vector<engine::Node*>(critSpawn->children()))
            if (shown->GetComponent<CriticalClick>() && !shown->destroyed()) {
                shown->SetActive(false);
                scene().Destroy(*shown);
            }
    engine::Node& text = scene().Instantiate(crit, critSpawn);
    if (auto* label = text.GetComponentInChildren<engine::Label>())
        label->text = Utilities::Fill(Tr("critText"), {std::to_string(CriticalMultiplier(*data))});
    if (auto* critical = text.GetComponent<CriticalClick>()) critical->Play();
}

void IdleGame::ClickTexts() {
    for (int k = 0; k < static_cast<int>(std::size(kStreakCounts)); ++k) {
        if (clickCount != static_cast<float>(kStreakCounts[k])) continue;
        scene().tweens().Restart("feedback");
        scene().tweens().Play("feedback");
        const std::string language = scene().Get<engine::Localization>().LanguageName();
        // Any other language keeps the picture it has.
        if (!feedbackImage) return;
        if (language == "Portuguese") feedbackImage->sprite = feebackSprites[static_cast<std::size_t>(k)];
        if (language == "English") feedbackImage->sprite = feebackSpritesEn_US[static_cast<std::size_t>(k)];
        return;
    }
}

void IdleGame::OnDown() { clickIsPressed = true; }
void IdleGame::OnUp() { clickIsPressed = false; }

void IdleGame::GainSanity(int level) {
    constexpr double kAmounts[] = {1e6, 1e9, 1e12};
    if (level < 0 || level >= static_cast<int>(std::size(kAmounts))) return;
    data->coins = data->coins + kAmounts[level];
    data->coinsCollected = data->coinsCollected + kAmounts[level];
}
