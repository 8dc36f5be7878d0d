#pragma once
// A bar's fill from what the player has and what the next step costs, 0 to 1. Worked out on big
// numbers: in single precision either side turns infinite past 3.4e38, and infinity over
// infinity is NaN, which a bar shows as empty.
#include "engine/huge_number.hpp"
#include "engine/huge_number_extensions.hpp"

inline float FillRatio(const HugeNumber& have, const HugeNumber& need) {
    return HugeNumberExtensions::Clamp01(have / need).ToFloat();
}
