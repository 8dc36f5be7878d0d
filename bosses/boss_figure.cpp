/*
 * Each frame turns the animator's flags and two timers into the node's scale and tilt, then the
 * body's colour. Both timers advance before the pose and tint read them, so size, tilt and colour
 * show the same moment.
 */
#include "bosses/boss_figure.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kLungeSeconds = 0.35f;
constexpr float kDeathSeconds = 1.8f;
constexpr engine::Color kRage{0.85f, 0.12f, 0.14f, 1};
}  // namespace

void BossFigure::Update() {
    auto* anim = node().GetComponent<engine::Animator>();
    const float dt = scene().time.deltaTime;
    clock_ += dt;
    if (anim && anim->ConsumeTrigger("isAttacking")) lunge_ = kLungeSeconds;
    lunge_ = std::max(0.0f, lunge_ - dt);
    const bool dead = anim && anim->GetBool("isDead");
    fade_ = dead ? std::max(0.0f, fade_ - dt / kDeathSeconds) : 1.0f;

    // Half a sine wave: 0.18 with 0.175 s left and 0 at the end, so the lunge swells and settles
    // back.
    const float lunge = std::sin(lunge_ / kLungeSeconds * 3.14159f) * 0.18f;
    const float s = (1 + breathe * std::sin(clock_ * 1.7f) + lunge) * (0.6f + 0.4f * fade_);
    node().localScale = {s, s, 1};
    node().localRotationZ = dead ? (1 - fade_) * 25 : std::sin(clock_ * 0.9f) * 2;
    if (!body) return;
    engine::Color c = tint;
    if (anim && (anim->GetBool("Idle2") || anim->GetBool("isTrans"))) c = engine::Color::Lerp(c, kRage, 0.45f);
    if (lunge_ > 0) c = engine::Color::Lerp(c, kRage, lunge_ / kLungeSeconds);
    c.a *= fade_;
    body->color = c;
}
