/*
 * Drives an object's local scale through the scene's tweens: a panel grows from nothing or shrinks
 * to it after a short delay, and a press jumps to a larger scale and eases back at once.
 */
#include "core/button_tween.hpp"

namespace {
constexpr int kTweenCapacity = 800;
engine::Vec3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void ButtonTween::OnOpen(engine::Node& obj) {
    auto& tweens = scene().tweens();
    tweens.KillTweensOn(obj);
    obj.localScale = Uniform(0);
    // With tweenTime 0.3 the growth waits 0.15 s and ends 0.45 s after the call.
    tweens.ScaleTo(obj, Uniform(1), tweenTime, typeTweenOut, tweenTime * 0.5f);
    obj.SetActive(false);
}

void ButtonTween::OnClose(engine::Node& obj) {
    auto& tweens = scene().tweens();
    tweens.KillTweensOn(obj);
    tweens.ScaleTo(obj, Uniform(0), tweenTime, typeTweenIn, tweenTime * 0.25f);
    obj.SetActive(true);
}

// A press: the object jumps to a scale and settles back.
void ButtonTween::Punch(engine::Node& obj, float from, float to, bool unscaled) {
    auto& tweens = scene().tweens();
    tweens.SetCapacity(kTweenCapacity);
    // Cancelled before the scale is set; a tween still running would overwrite the jump.
    tweens.KillTweensOn(obj);
    obj.localScale = Uniform(from);
    tweens.ScaleTo(obj, Uniform(to), buttonTime, typeTweenButton, 0, unscaled);
}

void ButtonTween::ButtonClick(engine::Node& obj) { Punch(obj, 1.15f, 1, true); }
// Enemies rest at scale 5, so the punch starts at 6 and must end at 5, not 1.
void ButtonTween::EnemyClick(engine::Node& obj) { Punch(obj, 6, 5, false); }

void SanitySecParticle::Play() {
    auto& tweens = scene().tweens();
    tweens.Play("sanitySec");
    tweens.Play("fadeSanitySec");
    tweens.Play("sanityText");
    scene().Destroy(node(), 1);
}
