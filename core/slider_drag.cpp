/*
 * Turns a held pointer into a slider value each frame, keeping the drag alive outside the rect
 * until release.
 */
#include "core/slider_drag.hpp"

#include <algorithm>

void SliderDrag::Update() {
    auto* slider = node().GetComponent<engine::Slider>();
    const engine::Input& in = scene().input;
    if (!slider || !slider->interactable) return;
    const engine::Rect r = node().WorldRect();
    const engine::Vec2 p = in.mousePosition();
    if (in.GetMouseButtonDown()) dragging_ = r.Contains(p) && engine::HitTest(scene(), p) == &node();
    if (!in.GetMouseButton() && !in.GetMouseButtonDown()) dragging_ = false;
    if (!dragging_ || r.w <= 0) return;
    const float t = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
    // Halfway along a slider from -80 to 0, t is 0.5 and the value -40.
    slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}
