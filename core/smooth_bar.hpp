#pragma once
// A bar that eases its shown value towards a target within 0..1.
#include "engine/huge_number_extensions.hpp"
#include "engine/widgets.hpp"

class SmoothBar : public engine::Component {
public:
    float smoothing = 0.1f;
    engine::Slider* slider = nullptr;
    HugeNumber currentValue{1};
    HugeNumber targetValue{1};

    void SetValue(const HugeNumber& value);
    void Update() override;
};
