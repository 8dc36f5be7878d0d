// A tap on a boss: one routine over the roster and a row per boss of how its attack mode
// answers the tap and how far its figure flinches.
#include "bosses/boss_fight_manager.hpp"
#include "bosses/hit_effects.hpp"
#include "core/sound_manager.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
struct TapRow {
    double modeFactor;      // of the damage while the attack mode is on; 0: no damage at all
    bool modeSoundNegative;  // the mode's tap sounds "negative", else "attackBoss"
    bool burstsInMode;       // the burst also plays on mode taps
    float modeTimeCost;      // seconds a mode tap takes from the time left
    float punchFrom, punchTo;  // the figure's flinch, as the scene's scale values
};
// clang-format off
constexpr TapRow kTaps[kBossCount] = {
    {0, true, false, 0, 25, 23.5f},       // Longfingers: fury
    {0, true, false, 1, 20, 18.5f},       // Scarecrow: sick
    {0.5, true, true, 0, 20, 18.5f},      // the Witch: curse
    {1, false, true, 0, 11.5f, 10},       // Dracula
    {0.25, false, true, 0, 26.5f, 25},    // Edward: defense
    {1, false, true, 0, 26.5f, 25},       // Fate
    {0.75, false, true, 0, 31.5f, 30},    // Sabrina: defense
    {0.3, false, true, 0, 26.5f, 25},     // Meow: defense
    {1, false, true, 0, 26.5f, 25},       // Hydra
    {1, false, true, 0, 51.5f, 50},       // Hellknight
    {1, false, true, 0, 25.5f, 24},       // Silence
    {1, false, true, 0, 15.5f, 14},       // Reflex
    {1, false, true, 0, 0, 0},            // the Friend: no flinch
};
// clang-format on
constexpr float kPunchSeconds = 0.3f;
constexpr float kSmallBurst = 0.3f;  // Reflex's and the Friend's bursts sit on their target
}  // namespace

void BossFightManager::RandomHitEffect() {
    const int index = scene().Get<engine::Random>().Range(0, static_cast<int>(attackVFX.size()));
    if (AttackVFX* vfx = attackVFX[static_cast<size_t>(index)]) vfx->PlayAttackVFX();
}

void BossFightManager::ParticleFx(int index) {
    if (!burstFx || index < 0 || index >= kBossCount) return;
    engine::Node* target = fights[static_cast<size_t>(index)].target;
    if (!target) return;
    engine::Node& burst = scene().Instantiate(burstFx, target);
    burst.rect.Place({0.5f, 0.5f}, burst.rect.sizeDelta);
    if (index == static_cast<int>(Boss::Reflex) || index == static_cast<int>(Boss::Friend))
        burst.localScale = {kSmallBurst, kSmallBurst, kSmallBurst};
}

void BossFightManager::BloodFx(const engine::Prefab& blood, engine::Node& bloodPosition) {
    if (!blood) return;
    // Under the canvas, so it is drawn: a child of that node, on its centre.
    engine::Node& copy = scene().Instantiate(blood, &bloodPosition);
    copy.rect.Place({0.5f, 0.5f}, copy.rect.sizeDelta);
}

void BossFightManager::Attack(Boss id) {
    const BossRow& boss = Roster(id);
    if (!(data->*boss.alive)) return;
    const TapRow& row = kTaps[boss.index()];
    BossFightScene& s = SceneOf(boss);
    const bool inMode = boss.hasMode && attackMode[static_cast<size_t>(boss.index())];

    RandomHitEffect();
    if (id == Boss::Friend) data->damageInFriend = data->damageInFriend * HugeNumber(1.05);
    if (!inMode || row.burstsInMode) ParticleFx(boss.index());
    SoundManager::PlaySound(inMode && row.modeSoundNegative ? "negative" : "attackBoss");
    CountUp(data->bossTapAmount);
    if (boss.hits) CountUp(data->*boss.hits);
    if (inMode) data->*boss.timeLeft -= row.modeTimeCost;
    scene().input.multiTouchEnabled = false;

    HugeNumber d;
    if (id == Boss::Friend) d = data->damageInFriend;
    else if (!inMode) d = MonstersDamage();
    else if (row.modeFactor != 0) d = MonstersDamage() * HugeNumber(row.modeFactor);
    const bool dealsNothing = inMode && row.modeFactor == 0;
    if (!dealsNothing) {
        data->nightCoins = data->nightCoins + d * HugeNumber(0.01);
        if (boss.damage) data->*boss.damage = data->*boss.damage + d;
        data->*boss.health -= d.ToFloat();
    }

    // The floating number shows the single-precision damage; a sick Scarecrow's shows the second
    // lost. It floats from the tap, or from the boss where no lifted finger says where that was.
    if (damageText && s.numberLayer && s.target) {
        engine::Vec2 at;
        if (!FloatingNumbers::TapPoint(scene(), at)) at = s.target->Center();
        damageNumbers.ShowAt(scene(), damageText, *s.numberLayer, at,
                             dealsNothing ? HugeNumber(-row.modeTimeCost) : HugeNumber(d.ToFloat()));
    }
    auto& tweens = scene().tweens();
    if (row.punchFrom > 0 && s.bossObj) {
        const float to = row.punchTo / row.punchFrom;
        tweens.ScaleFromTo(*s.bossObj, {1, 1, 1}, {to, to, 1}, kPunchSeconds, engine::Ease::OutBack);
    }
    if (dealsNothing && row.modeTimeCost > 0 && s.timerText)
        tweens.ScaleFromTo(s.timerText->node(), {0.25f, 0.25f, 1}, {1, 1, 1}, kPunchSeconds, engine::Ease::OutBack);
}
