#pragma once
// What values the two player records can hold. Their whole numbers (counts, levels, indices,
// flags kept as 0 and 1) and their big numbers (currencies, prices, powers) are never negative:
// a saved negative one is damage and reads as 0. Their counters stop at the largest value an int
// holds rather than wrapping round to a negative one.
#include <limits>

#include "engine/huge_number.hpp"

// Sets a negative value to 0; true when it did. Flags, floats, texts and arrays hold any value.
inline bool ZeroIfNegative(int& value) {
    if (value >= 0) return false;
    value = 0;
    return true;
}
inline bool ZeroIfNegative(HugeNumber& value) {
    if (!(value.mantissa < 0)) return false;
    value = HugeNumber(0);
    return true;
}
template <class T>
bool ZeroIfNegative(T&) {
    return false;
}

// Adds to a counter (by is not negative), saturating.
inline void CountUp(int& counter, int by = 1) {
    constexpr int kMost = std::numeric_limits<int>::max();
    counter = counter > kMost - by ? kMost : counter + by;
}
