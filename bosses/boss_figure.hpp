#pragma once
// A boss drawn from a few tinted glyphs: it breathes while it waits, lunges at each attack,
// darkens into its second face and sinks away when it dies. It plays its own animator's state.
#include "engine/animator.hpp"
#include "engine/math.hpp"
#include "engine/widgets.hpp"

class BossFigure : public engine::Component {
public:
    engine::Image* body = nullptr;  // the main glyph, tinted by the state
    engine::Color tint = engine::Color::White();
    float breathe = 0.03f;          // scale of the idle breathing

    void Update() override;

private:
    float clock_ = 0;
    float lunge_ = 0;  // seconds left of the attack's lunge
    float fade_ = 1;   // 1 alive, down to 0 as the death plays
};
