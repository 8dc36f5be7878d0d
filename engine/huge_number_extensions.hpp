#pragma once
// Interpolation and clamping of big numbers, as the eased progress bars use them.
#include "engine/huge_number.hpp"

struct HugeNumberExtensions {
    // a + (b - a) * t; t is not clamped.
    static HugeNumber Lerp(HugeNumber a, HugeNumber b, HugeNumber t) { return a + (b - a) * t; }
    // 0 below 0, 1 above 1, otherwise the value itself.
    static HugeNumber Clamp01(HugeNumber value) {
        if (value < 0) return 0;
        if (value > 1) return 1;
        return value;
    }
};
