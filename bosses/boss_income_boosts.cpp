#include "bosses/boss_income_boosts.hpp"

#include <cstdint>

#include "bosses/boss_roster.hpp"
#include "core/income_terms.hpp"

namespace {

// The first nine products of each list are formed in 32-bit integers, the others in double
// precision.
struct IntBoost {
    int PlayerData::*level;
    std::int32_t factor;
};
struct DoubleBoost {
    int PlayerData::*level;
    double factor;
};

// Boost n (1 to 5) of a boss.
constexpr int PlayerData::*Level(Boss boss, int n) { return Roster(boss).boosts[static_cast<size_t>(n - 1)]; }
using enum Boss;

constexpr IntBoost kTapIntBoosts[] = {
    {Level(Longfingers, 1), 100}, {Level(Longfingers, 2), 50}, {Level(Longfingers, 5), 100},
    {Level(Scarecrow, 1), 750},   {Level(Scarecrow, 2), 500},  {Level(Scarecrow, 5), 750},
    {Level(Witch, 1), 10000},     {Level(Witch, 2), 7000},     {Level(Witch, 5), 10000},
};
constexpr DoubleBoost kTapDoubleBoosts[] = {
    {Level(Dracula, 1), 1e8}, {Level(Dracula, 2), 1e6}, {Level(Dracula, 5), 1e8},
    {Level(Edward, 3), 3e10}, {Level(Fate, 3), 1e12},
};
constexpr IntBoost kSecondIntBoosts[] = {
    {Level(Longfingers, 3), 100}, {Level(Longfingers, 4), 50}, {Level(Longfingers, 5), 100},
    {Level(Scarecrow, 3), 750},   {Level(Scarecrow, 4), 500},  {Level(Scarecrow, 5), 750},
    {Level(Witch, 3), 10000},     {Level(Witch, 4), 7000},     {Level(Witch, 5), 10000},
};
constexpr DoubleBoost kSecondDoubleBoosts[] = {
    {Level(Dracula, 3), 1e8},  {Level(Dracula, 4), 1e6},  {Level(Dracula, 5), 1e8}, {Level(Edward, 4), 5e10},
    {Level(Edward, 5), 5e10}, {Level(Fate, 4), 1e12},    {Level(Fate, 5), 1e12},
};

template <std::size_t N, std::size_t M>
HugeNumber AddBossBoosts(HugeNumber v, const PlayerData& d, const IntBoost (&ints)[N],
                         const DoubleBoost (&doubles)[M]) {
    for (const IntBoost& b : ints) v = v + HugeNumber(Int32Product(d.*b.level, b.factor));
    for (const DoubleBoost& b : doubles) v = v + HugeNumber(d.*b.level * b.factor);
    return v;
}

}  // namespace

HugeNumber AddBossTapBoosts(HugeNumber v, const PlayerData& d) {
    return AddBossBoosts(v, d, kTapIntBoosts, kTapDoubleBoosts);
}

HugeNumber AddBossSecondBoosts(HugeNumber v, const PlayerData& d) {
    return AddBossBoosts(v, d, kSecondIntBoosts, kSecondDoubleBoosts);
}
