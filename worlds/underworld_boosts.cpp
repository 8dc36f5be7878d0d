// The two side worlds' factors on the main economy. Both are recomputed on every read, so a
// change of a world's currency counts from the next tap or frame.
#include "core/player_data.hpp"
#include "worlds/underworld_manager.hpp"

HugeNumber UnderworldManager::limboToDarkBoost() const {
    return HugeNumber(HugeNumber::Log2(HugeNumber::Sqrt(data->darkSanity) + HugeNumber(1)) + 10);
}

HugeNumber UnderworldManager::limboToMonsterBoost() const {
    return HugeNumber(HugeNumber::Log(HugeNumber::Sqrt(data->fear) + HugeNumber(1), HugeNumber(1000)) + 1);
}
