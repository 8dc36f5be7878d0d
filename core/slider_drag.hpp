#pragma once
// Lets the pointer set a slider: a press on the slider's rect, then holding and moving, sets
// the value from the pointer's place along it.
#include "engine/widgets.hpp"

class SliderDrag : public engine::Component {
public:
    void Update() override;

private:
    bool dragging_ = false;
};
