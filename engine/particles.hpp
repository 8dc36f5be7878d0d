#pragma once
// Particle emitters: a burst or a stream of small sprites that move, fade and die.
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene.hpp"

namespace engine {

struct Particle {
    Vec2 position;  // canvas pixels
    Vec2 velocity;  // pixels per second
    float age = 0, life = 1;
    float size = 16;
    float rotation = 0;
    Color color;
};

class ParticleEmitter : public Component {
public:
    std::string sprite;  // empty: a soft dot
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minSpeed = 200, maxSpeed = 600;
    float minLife = 0.4f, maxLife = 0.9f;
    float startSize = 24, endSize = 4;
    float gravity = 0;  // pixels per second squared, downwards
    int burstCount = 12;  // emitted at Awake when playOnAwake
    float ratePerSecond = 0;  // continuous emission while playing
    bool playOnAwake = true;
    bool playing = false;
    bool useUnscaledTime = false;
    unsigned seed = 1;  // particles are deterministic for a seed

    void Emit(int count);
    void Play() { playing = true; }
    void Stop() { playing = false; }
    const std::vector<Particle>& particles() const { return particles_; }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    float emitCarry_ = 0;
    unsigned state_ = 0;
};

}  // namespace engine
