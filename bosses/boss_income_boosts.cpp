#include "bosses/boss_income_boosts.hpp"

#include <cstdint>
#include <vector>

#include "bosses/boss_roster.hpp"
#include "core/income_terms.hpp"

namespace {

// One boost with a factor in a sum: the roster's rows flattened once, in the roster's and the
// boosts' order, as both sums walk them on every call.
struct Flat {
    int PlayerData::*level;
    double factor;
    bool int32;
};

using Factors = std::array<double, kBossBoosts> BoostIncome::*;

std::vector<Flat> FlatsOf(Factors factors) {
    std::vector<Flat> flats;
    for (const BossRow& boss : kBosses)
        for (size_t n = 0; n < kBossBoosts; ++n)
            if (const double factor = (boss.boostIncome.*factors)[n]; factor != 0)
                flats.push_back({boss.boosts[n], factor, boss.boostIncome.int32});
    return flats;
}

HugeNumber AddBossBoosts(HugeNumber v, const PlayerData& d, const std::vector<Flat>& flats) {
    for (const Flat& flat : flats) {
        const int level = d.*flat.level;
        if (level == 0) continue;  // adds nothing: a sum plus zero is the sum unchanged
        v = v + (flat.int32 ? HugeNumber(Int32Product(level, static_cast<std::int32_t>(flat.factor)))
                            : HugeNumber(level * flat.factor));
    }
    return v;
}

}  // namespace

HugeNumber AddBossTapBoosts(HugeNumber v, const PlayerData& d) {
    static const std::vector<Flat> flats = FlatsOf(&BoostIncome::tap);
    return AddBossBoosts(v, d, flats);
}

HugeNumber AddBossSecondBoosts(HugeNumber v, const PlayerData& d) {
    static const std::vector<Flat> flats = FlatsOf(&BoostIncome::second);
    return AddBossBoosts(v, d, flats);
}
