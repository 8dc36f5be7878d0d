#pragma once
// The spinning, drifting number of the side-world clickers: it grows, drifts and spins along a
// sine curve, fades over its second half and removes itself after lifeTime.
#include "engine/math.hpp"
#include "engine/widgets.hpp"

class DamagePopup : public engine::Component {
public:
    engine::Node* game = nullptr;  // the object tagged "GameManager", set by SetValueText
    engine::Label* text = nullptr;
    float lifeTime = 1.6f;
    float minDist = 2;
    float maxDist = 3;
    engine::Vec3 iniPos;
    engine::Vec3 targetPos;
    float timer = 0;
    float rotate = 0;  // target spin angle, degrees

    void SetValueText(double value);

    void Start() override;
    void Update() override;
};

namespace engine {
class Random;
}
// The drift shared by the floating texts: from `from` along (d, d) turned by a random angle in
// the screen plane, d drawn from minDist to maxDist.
engine::Vec3 RandomDriftTarget(engine::Random& random, engine::Vec3 from, float minDist, float maxDist);
// How far a floating text has faded towards clear: 0 over its first half, then up to 1.
float SecondHalfFade(float timer, float lifeTime);
