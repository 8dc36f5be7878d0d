#pragma once
// The save moment as the player record keeps it in `OfflineTime`: the platform's 64-bit packed
// local date-time stored as the nearest double. The two top bits are 1 and 0 (kind local) and
// the low 62 bits count the moment in UTC in 100-nanosecond ticks from 0001-01-01 00:00:00.
// The double loses the lowest bits (the packed value exceeds 2^53), a few hundred nanoseconds.
#include <chrono>
#include <optional>

double PackLocalTime(std::chrono::system_clock::time_point moment);
// nullopt for a value that is no packed local date-time (NaN, out of range, another kind).
std::optional<std::chrono::system_clock::time_point> UnpackLocalTime(double packed);
