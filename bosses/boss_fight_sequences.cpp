// The timed sequences of a fight: each attack's overlay and regeneration, the two
// transmutations, the death animation and the regeneration popup.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "engine/tween.hpp"

namespace {
constexpr float kRegenDelay = 1;    // seconds from the attack to the health it wins back
// Longer than the veil's 0.25-second rise, so the flash stands at full strength for the remaining
// 0.75 before it falls.
constexpr float kOverlaySeconds = 1;
constexpr float kTransSeconds = 0.5f;
}  // namespace

// The row is held by reference across the waits, here and in the other sequences, so it must
// outlive them: pass a roster row, never a temporary.
engine::Sequence BossFightManager::Overlay(const BossRow& boss) {
    if (boss.overlayWait > 0) co_await engine::WaitSeconds{boss.overlayWait};
    const std::string attack = std::string(boss.tweenStem) + "Attack";
    const std::string restart = std::string(boss.tweenStem) + "Restart";
    scene().tweens().Restart(attack);
    scene().tweens().Play(attack);
    co_await engine::WaitSeconds{kOverlaySeconds};
    scene().tweens().Restart(restart);
    scene().tweens().Play(attack);
}

bool BossFightManager::RegenHolds(const BossRow& boss) const {
    if (boss.regenStopItem >= 0 && data->*boss.items[static_cast<size_t>(boss.regenStopItem)] > boss.regenStopAbove)
        return false;
    const float health = data->*boss.health;
    // The lower bound is inclusive and the upper one is not: with a fullHealth of 1000 and a
    // regenFrom of 100, health of 100 or 999 passes, while 99 or 1000 does not.
    if (!(health < boss.fullHealth) || !(data->*boss.alive) || !(health >= boss.regenFrom)) return false;
    return !(boss.healthHalvedBy && data->*boss.healthHalvedBy);
}

engine::Sequence BossFightManager::Regen(const BossRow& boss) {
    const float amount = boss.regenAmount;
    co_await engine::WaitSeconds{kRegenDelay};
    // Checked after the delay, not before: taps during that second may have killed the boss or
    // changed its health.
    if (!RegenHolds(boss)) co_return;
    GenerateHealthRegenText(amount);
    // With an amount of 50 and level 3, a shrinking row gains 50 - 5 × 3 = 35. Such a row must
    // name a regenStopItem, since a negative one would index outside the items.
    float gain = amount;
    // Hydra's artifice takes a tenth of the gain per level.
    if (boss.regenShrinks)
        gain = amount + (amount / -10.0f) * static_cast<float>(data->*boss.items[static_cast<size_t>(boss.regenStopItem)]);
    data->*boss.health += gain;
    if (boss.recoveredHealth) data->*boss.recoveredHealth += gain;
}

engine::Sequence BossFightManager::Transmutation(const BossRow& boss) {
    engine::Animator* anim = SceneOf(boss).anim;
    if (anim) anim->SetBool("isTrans", true);
    co_await engine::WaitSeconds{kTransSeconds};
    if (anim) anim->SetBool("isTrans", false);
    if (boss.transFlag) data->*boss.transFlag = true;
}

engine::Sequence BossFightManager::Death(const BossRow& boss) {
    if (engine::Animator* anim = SceneOf(boss).anim) anim->SetBool("isDead", true);
    co_await engine::WaitSeconds{boss.deathWait};
    // DeathStep holds back the payout until it finds this set, so deathWait is also the delay
    // before the reward.
    animStarted[static_cast<size_t>(boss.index())] = true;
}

void BossFightManager::GenerateHealthRegenText(float regenValue) {
    if (!healthPopup || !lfPopupSpawn) return;
    engine::Node& copy = scene().Instantiate(healthPopup, lfPopupSpawn);
    if (engine::Label* text = copy.GetComponentInChildren<engine::Label>(true))
        text->text = "+" + scene().Get<Notation>().Plain(regenValue);
    if (HealthRegenPopup* popup = copy.GetComponent<HealthRegenPopup>()) popup->Play();
}
