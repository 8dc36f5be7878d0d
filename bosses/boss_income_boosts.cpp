#include "bosses/boss_income_boosts.hpp"

#include <cstdint>

#include "bosses/boss_roster.hpp"
#include "core/income_terms.hpp"

namespace {

using Factors = std::array<double, kBossBoosts> BoostIncome::*;

// Every boss's boosts with a factor in that sum, in the roster's and the boosts' order.
HugeNumber AddBossBoosts(HugeNumber v, const PlayerData& d, Factors factors) {
    for (const BossRow& boss : kBosses)
        for (size_t n = 0; n < kBossBoosts; ++n) {
            const double factor = (boss.boostIncome.*factors)[n];
            if (factor == 0) continue;
            const int level = d.*boss.boosts[n];
            if (level == 0) continue;  // adds nothing: a sum plus zero is the sum unchanged
            v = v + (boss.boostIncome.int32 ? HugeNumber(Int32Product(level, static_cast<std::int32_t>(factor)))
                                            : HugeNumber(level * factor));
        }
    return v;
}

}  // namespace

HugeNumber AddBossTapBoosts(HugeNumber v, const PlayerData& d) { return AddBossBoosts(v, d, &BoostIncome::tap); }

HugeNumber AddBossSecondBoosts(HugeNumber v, const PlayerData& d) {
    return AddBossBoosts(v, d, &BoostIncome::second);
}
