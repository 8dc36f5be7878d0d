/*
 * Makes a slider chase a value that climbs with time and wraps to 0 at 2.
 */
#include "core/slider_loop.hpp"

void SliderLoop::Update() {
    if (!page || !page->activeInHierarchy() || !slider) return;
    const float dt = scene().time.deltaTime;
    currentValue += dt;
    if (currentValue >= 2) currentValue = 0;
    // Smoothing over three frames' time turns the wrap into a quick slide back.
    const float v = engine::SmoothDamp(slider->value(), currentValue, currentVelocity, 3 * dt, dt);
    slider->maxValue = 2;
    slider->SetValue(v);
    if (auto* image = slider->node().GetComponentInChildren<engine::Image>(true); image && bar)
        image->color = gradient.Evaluate(bar->fillAmount());
}
