// The two side worlds' factors on the main economy. Both follow their world's currency on every
// read (the dark boost is kept with the dark sanity it was worked out for), so a change of a
// world's currency counts from the next tap or frame.
#include "core/player_data.hpp"
#include "worlds/underworld_manager.hpp"

HugeNumber UnderworldManager::limboToDarkBoost() const {
    const HugeNumber darkSanity = data->darkSanity;
    return darkBoost_.Get(Bits(darkSanity),
                          [&] { return HugeNumber(HugeNumber::Log2(HugeNumber::Sqrt(darkSanity) + HugeNumber(1)) + 10); });
}

HugeNumber UnderworldManager::limboToMonsterBoost() const {
    return HugeNumber(HugeNumber::Log(HugeNumber::Sqrt(data->fear) + HugeNumber(1), HugeNumber(1000)) + 1);
}
