/*
 * Creates particles at the centre of the emitter's node and ages them frame by frame. Awake seeds
 * the generator and may fire a burst; Update then moves, fades and removes particles before it
 * emits new ones. Random draws all go through state_, so their order in Emit is part of what a
 * seed produces.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kMaxPerFrame = 1000;  // a rate set far too high must not stall the frame
// A small xorshift generator: the same seed gives the same particles on every machine.
float NextUnit(unsigned& state) {
    // The state must not be 0, since shifts and xors would keep it there; hence a seed of 0 is
    // replaced by 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}
float Between(unsigned& state, float lo, float hi) { return lo + (hi - lo) * NextUnit(state); }
}  // namespace

void ParticleEmitter::Emit(int count) {
    // Covers a call to Emit before Awake has seeded the state.
    if (state_ == 0) state_ = seed ? seed : 1;
    Vec2 origin = node().Center();
    for (int i = 0; i < count; ++i) {
        float angle = Between(state_, 0, 2 * std::numbers::pi_v<float>);
        float speed = Between(state_, minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = std::max(0.01f, Between(state_, minLife, maxLife));
        p.rotation = Between(state_, 0, 360);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Awake() {
    state_ = seed ? seed : 1;
    if (!playOnAwake) return;
    playing = true;
    Emit(burstCount);
}

void ParticleEmitter::Update() {
    float dt = useUnscaledTime ? scene().time.unscaledDeltaTime : scene().time.deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        p.size = startSize + (endSize - startSize) * t;
        p.color = Color::Lerp(startColor, endColor, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (playing && ratePerSecond > 0 && std::isfinite(ratePerSecond)) {
        // The fraction carries over to later frames: 30 per second at 1/60 s adds 0.5, so one
        // particle appears every second frame.
        emitCarry_ = std::min(emitCarry_ + ratePerSecond * dt, kMaxPerFrame);
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
}

}  // namespace engine
