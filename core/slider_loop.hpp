#pragma once
// A decorative slider that fills from 0 towards 2 over two seconds and starts over, its colour
// taken from a gradient at a bar's fill amount. It runs only while its page is shown.
#include "engine/math.hpp"
#include "engine/widgets.hpp"

class SliderLoop : public engine::Component {
public:
    engine::Node* page = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* bar = nullptr;
    engine::Gradient gradient;
    float currentVelocity = 0;
    float currentValue = 0;

    void Update() override;
};
