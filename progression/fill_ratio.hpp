#pragma once
// A bar's fill from what the player has and what the next step costs, 0 to 1. Worked out on big
// numbers: in single precision both sides turn infinite past 3.4e38 and the bar read NaN (shown
// empty) just when the player could afford the most.
#include "engine/huge_number.hpp"
#include "engine/huge_number_extensions.hpp"

inline float FillRatio(const HugeNumber& have, const HugeNumber& need) {
    return HugeNumberExtensions::Clamp01(have / need).ToFloat();
}
