#include "progression/bravery_manager.hpp"

#include "core/player_data.hpp"
#include "progression/awakening_manager.hpp"

void BraveryManager::StartBravery() { levels = {}; }

void BraveryManager::Run() {
    levels = {data->clickLevel, data->productionLevel, data->criticalLevel, data->braveryLevel};
}

HugeNumber BraveryManager::TotalBraveryBoost() const {
    HugeNumber points = data->gems * awakening->shadowsBoost() * 0.05;
    if (data->campFireIsBought) points = points * 1.05;
    return HugeNumber(1) + points;
}
