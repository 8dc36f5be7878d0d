#include "arena/arena_shop_manager.hpp"

#include "core/save_system.hpp"

namespace {
HugeNumber Power(double base, double growth, int level) {
    return HugeNumber(base) * HugeNumber::Pow(HugeNumber(growth), level);
}
}  // namespace

HugeNumber ArenaShopManager::daggerPower() const { return Power(1e16, 1.465, gameData->daggerLevel); }
HugeNumber ArenaShopManager::candlePower() const { return Power(1e20, 1.665, gameData->candleLevel); }
HugeNumber ArenaShopManager::stonePower() const { return Power(0.1, 1.12, gameData->stoneLevel); }
HugeNumber ArenaShopManager::robePower() const { return Power(0.25, 1.11, gameData->robeLevel); }
