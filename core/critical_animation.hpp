#pragma once
// A floating text that grows and drifts along a sine curve in a random direction, fades over
// its second half and removes itself after lifeTime. The critical-tap text carries it.
#include "engine/math.hpp"
#include "engine/widgets.hpp"

class CriticalAnimation : public engine::Component {
public:
    engine::Node* game = nullptr;  // the object tagged "GameManager", set by SetCriticalText
    engine::Label* text = nullptr;
    float lifeTime = 1.6f;
    float minDist = 3;  // drift, in canvas pixels
    float maxDist = 5;
    engine::Vec3 iniPos;
    engine::Vec3 targetPos;
    float timer = 0;

    void SetCriticalText(double value);

    void Start() override;
    void Update() override;
};
