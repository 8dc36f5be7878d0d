#include "arena/arena_item_catalogue.hpp"

#include "core/remembered.hpp"
#include "core/save_system.hpp"

namespace arena {

const std::array<ArenaItem, kItemCount>& ArenaItems() {
#define HI_ITEM_ROW(name, cost, priceBase, priceGrowth, powerBase, powerGrowth, use, text, key, sprite) \
    ArenaItem{#name,        &SaveSystem::name, &SaveSystem::name##Level, priceBase, priceGrowth, powerBase,     \
              powerGrowth, ItemUse::use,      PowerText::text,          key,       sprite,      #name "Name"},
    static const std::array<ArenaItem, kItemCount> items = {{HI_ARENA_ITEMS(HI_ITEM_ROW)}};
#undef HI_ITEM_ROW
    return items;
}

HugeNumber ItemCost(const SaveSystem& record, int i) {
    const ArenaItem& item = ArenaItems()[static_cast<size_t>(i)];
    return HugeNumber(item.priceBase) * HugeNumber::Pow(HugeNumber(item.priceGrowth), record.*item.count);
}

HugeNumber ItemPowerAt(int i, int level) {
    const ArenaItem& item = ArenaItems()[static_cast<size_t>(i)];
    if (i == item::lostGrimoire) {
        // A single-precision product widened before the double base is added: level 1 gives
        // 0.004000000094994903, as the saved games have always shown it.
        const float perLevel = static_cast<float>(level) * 0.002f;
        return HugeNumber(static_cast<double>(perLevel) + item.powerBase);
    }
    // The income sums and the arena's damage ask for the same items' powers every frame, and a
    // power is their dearest step: each item keeps its last one with its level.
    thread_local std::array<Remembered<int, HugeNumber>, kItemCount> powers;
    return powers[static_cast<size_t>(i)].Get(
        level, [&] { return HugeNumber(item.powerBase) * HugeNumber::Pow(HugeNumber(item.powerGrowth), level); });
}

HugeNumber ItemPower(const SaveSystem& record, int i) {
    return ItemPowerAt(i, record.*ArenaItems()[static_cast<size_t>(i)].level);
}

float GrimoireSeconds(const SaveSystem& record) {
    if (record.lostGrimoireLevel < 1) return 0;
    return static_cast<float>(record.lostGrimoire) + 0.1f * static_cast<float>(record.lostGrimoireLevel);
}

}  // namespace arena
