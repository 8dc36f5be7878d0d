#include "progression/awakening_manager.hpp"

#include "core/player_data.hpp"

HugeNumber AwakeningManager::shadowsBoost() const { return data->shadows * 0.015 + HugeNumber(1); }
