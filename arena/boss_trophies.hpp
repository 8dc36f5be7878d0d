#pragma once
// The twelve trophies, one per main Dreadling, Longfingers to Reflex, in the bosses' order. A
// trophy can be claimed once its boss is beaten (its achievement is 1); a claimed trophy
// multiplies the arena tap damage and the damage per second by its own factors.
#include <array>
#include <string_view>

class PlayerData;
class SaveSystem;

namespace arena {

struct Trophy {
    int PlayerData::*beaten;    // the boss's achievement, 1 once it died
    bool SaveSystem::*claimed;  // saved with the second record
    double tapFactor;
    double perSecondFactor;     // a tenth of the tap factor: the first three lower the damage per second
    std::string_view nameKey;   // the trophy's shown name
    std::string_view sprite;
};

inline constexpr int kTrophyCount = 12;

const std::array<Trophy, kTrophyCount>& Trophies();

}  // namespace arena
