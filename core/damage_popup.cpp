/*
 * Moves a floating number by one sine value per frame, which sets its drift, its scale and how far
 * it turns towards a random angle. Start must run before Update, as it records the origin and
 * draws the target and the spin. The drift and fade helpers are free functions, so other floating
 * texts can share them.
 */
#include "core/damage_popup.hpp"

#include <algorithm>
#include <cmath>

#include "core/idle_game.hpp"
#include "core/notation.hpp"
#include "engine/random.hpp"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180;

// Rotations about z as unit quaternions (w, z): blended linearly, renormalised, the short way.
float BlendAngle(float fromDeg, float toDeg, float t) {
    float aw = std::cos(fromDeg * kDegToRad / 2), az = std::sin(fromDeg * kDegToRad / 2);
    float bw = std::cos(toDeg * kDegToRad / 2), bz = std::sin(toDeg * kDegToRad / 2);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter arc. From 0 to 340 degrees this gives -20, not 340.
    if (aw * bw + az * bz < 0) bw = -bw, bz = -bz;
    const float w = aw + (bw - aw) * t, z = az + (bz - az) * t;
    // atan2 depends only on the ratio of z to w, so the blended pair needs no explicit
    // normalising.
    return 2 * std::atan2(z, w) / kDegToRad;
}
}  // namespace

engine::Vec3 RandomDriftTarget(engine::Random& random, engine::Vec3 from, float minDist, float maxDist) {
    const float z = random.Range(0.0f, 360.0f);
    const float d = random.Range(minDist, maxDist);
    const float c = std::cos(z * kDegToRad), s = std::sin(z * kDegToRad);
    // This is (d, d) turned by z, so the distance travelled is d times the square root of 2: d = 3
    // moves about 4.24.
    return from + engine::Vec3{d * c - d * s, d * s + d * c, 0};
}

float SecondHalfFade(float timer, float lifeTime) {
    const float h = lifeTime * 0.5f;
    // With lifeTime 1.6, timer 0.8 gives 0 and 1.2 gives 0.5. A lifeTime of 0 would divide by
    // zero.
    return std::clamp((timer - h) / (lifeTime - h), 0.0f, 1.0f);
}

void DamagePopup::SetValueText(double value) {
    game = scene().FindWithTag("GameManager");
    IdleGame* driver = game ? game->GetComponent<IdleGame>() : nullptr;
    if (driver && text) text->text = scene().Get<Notation>().Format(HugeNumber(value), "F0");
}

void DamagePopup::Start() {
    auto& random = scene().Get<engine::Random>();
    iniPos = node().localPosition;
    targetPos = RandomDriftTarget(random, iniPos, minDist, maxDist);
    node().localScale = {0, 0, 0};
    rotate = static_cast<float>(random.Range(-2500, 2500));
}

void DamagePopup::Update() {
    timer += scene().time.deltaTime;
    const float s = std::sin(timer / lifeTime);
    const float c = std::clamp(s, 0.0f, 1.0f);
    // Blends from the current angle, not the starting one, so the turn closes in faster than c
    // alone suggests. Whole turns in rotate are lost in the blend.
    node().localRotationZ = BlendAngle(node().localRotationZ, rotate, c);
    if (timer > lifeTime) {
        scene().Destroy(node());
    } else if (timer > lifeTime * 0.5f && text) {
        text->color = engine::Color::Lerp(text->color, engine::Color::Clear(), SecondHalfFade(timer, lifeTime));
    }
    node().localPosition = iniPos + (targetPos - iniPos) * c;
    node().localScale = {c, c, c};
}
