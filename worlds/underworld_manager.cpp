#include "worlds/underworld_manager.hpp"

#include "core/player_data.hpp"

HugeNumber UnderworldManager::limboToDarkBoost() const {
    return HugeNumber(HugeNumber::Log2(HugeNumber::Sqrt(data->darkSanity) + HugeNumber(1)) + 10);
}
