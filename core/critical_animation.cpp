/*
 * Start picks a drift target and hides the text at scale 0; Update then derives position and scale
 * from one sine value and blends the colour until the lifetime is over. SetCriticalText fills the
 * label separately.
 */
#include "core/critical_animation.hpp"

#include <algorithm>
#include <cmath>

#include "core/damage_popup.hpp"
#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {
constexpr engine::Color kOpaqueBlue{0, 0, 1, 1};
constexpr float kBlueTweenSeconds = 2;
}  // namespace

void CriticalAnimation::SetCriticalText(double value) {
    game = scene().FindWithTag("GameManager");
    IdleGame* driver = game ? game->GetComponent<IdleGame>() : nullptr;
    // The driver is only a condition here: without a tagged object carrying an IdleGame, the label
    // keeps its old text.
    if (driver && text) text->text = scene().Get<Notation>().Format(HugeNumber(value), "F0");
}

// A flat canvas already faces the viewer; only the random turn in the screen plane matters.
void CriticalAnimation::Start() {
    iniPos = node().localPosition;
    targetPos = RandomDriftTarget(scene().Get<engine::Random>(), iniPos, minDist, maxDist);
    node().localScale = {0, 0, 0};
}

void CriticalAnimation::Update() {
    timer += scene().time.deltaTime;
    if (timer > lifeTime) {
        scene().Destroy(node());
    } else if (timer > lifeTime / 2 && text) {
        // A new colour tween starts in each of these frames, so the previous one is cancelled
        // first or they would pile up.
        scene().tweens().KillTweensOn(text->node());
        text->color = engine::Color::Lerp(text->color, engine::Color::Clear(), SecondHalfFade(timer, lifeTime));
        scene().tweens().ColorTo(text->node(), kOpaqueBlue, kBlueTweenSeconds);
    }
    // The angle ends at about 1 radian, not a half turn, so s stops near 0.84: the text covers
    // about 84% of its drift and of its full size.
    const float s = std::clamp(std::sin(timer / lifeTime), 0.0f, 1.0f);
    node().localPosition = iniPos + (targetPos - iniPos) * s;
    node().localScale = engine::Vec3{s, s, s};
}
