#pragma once
// The critical-tap text ("150x Crit!"): it removes itself 1.5 s after it is shown.
#include "engine/scene.hpp"

class CriticalClick : public engine::Component {
public:
    static constexpr float kLifeTime = 1.5f;
    void Play();
};
