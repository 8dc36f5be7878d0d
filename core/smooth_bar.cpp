/*
 * Closes part of the gap to a clamped target each frame.
 */
#include "core/smooth_bar.hpp"

void SmoothBar::SetValue(const HugeNumber& value) { targetValue = HugeNumberExtensions::Clamp01(value); }

void SmoothBar::Update() {
    // At smoothing 0.1 and a 0.02 s frame, 0.002 of the gap closes.
    currentValue = HugeNumberExtensions::Lerp(currentValue, targetValue,
                                                      HugeNumber(smoothing * scene().time.deltaTime));
    if (slider) slider->SetValue(currentValue.ToFloat());
}
