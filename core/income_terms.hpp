#pragma once
// What the later subsystems put into the two income sums (core/idle_game_income.cpp): each
// term is read at its fixed place in the sums, whose order is the game's balance. Their
// builders fill the terms; the scene provides them: scene().Get<IncomeTerms>(). No term reads
// sanity or the sanity collected: the driver's frame keeps a sum across its own changes to them.
#include <cstdint>
#include <functional>

#include "engine/huge_number.hpp"

class PlayerData;

struct IncomeTerms {
    using Factor = std::function<HugeNumber()>;
    using Boosts = std::function<HugeNumber(HugeNumber, const PlayerData&)>;

    // The arena's items: what one dagger, candle, stone and robe gives.
    Factor daggerPower, candlePower, stonePower, robePower;
    // Bravery: the tap's and the second's upgrade factors, and the bravery points' boost.
    Factor tapBravery, secondBravery, braveryBoost;
    Factor limboToDarkBoost;  // the underworld's, once a trillion sanity is gathered
    // The bosses' random boosts, added late so that only the last factors scale them.
    Boosts tapBossBoosts, secondBossBoosts;
};

// A product formed in 32-bit integers, wrapping on overflow as the game's integer maths does.
inline std::int32_t Int32Product(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
