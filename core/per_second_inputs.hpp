#pragma once
// What the income per second is worked out from up to the bosses' boosts: the record's levels,
// skills and cards, the items and the later subsystems' factors. The driver keeps the last read
// with the part of the sum made from it; that part reads nothing else, so while a fresh read
// finds every input as it was, the kept part is the one a new sum would give, bit for bit
// (core/idle_game_income.cpp).
#include <array>
#include <cstdint>

#include "engine/huge_number.hpp"

class PlayerData;
class SaveSystem;
struct IncomeTerms;

struct PerSecondInputs {
    int production1 = 0;
    std::array<HugeNumber, 4> productionPower{};  // tiers 2 to 5
    std::array<int, 4> productionLevel{};
    bool everythingSees = false, geniusBrain = false, ultraInstinct = false;
    std::array<bool, 3> rewards{};
    // The monster shop's levels 1 to 5, a bit per card 0 to 13: the cards there are.
    std::array<std::uint16_t, 5> cards{};
    std::array<int, 5> chapterStages{};  // of chapters 1, 2, 4, 6 and 8
    bool monster = false, finger = false;  // "the monster" and "finger" strengthen cards
    int candleCount = 0;
    bool possession = false, bloodyInstinct = false, stalker2 = false, angelEye = false;
    bool diamond = false, poison = false;  // the random boosts, with a level of boost chance
    // The items added flat; a power is read only with items of its kind.
    int dagger = 0, candle = 0;
    HugeNumber daggerPower, candlePower;
    std::array<int, 3> othersBoost{};  // levels 3 to 5
    HugeNumber secondBravery;
    bool pastUnderworldGate = false;
    HugeNumber underworldBoost;  // read only past the gate
    HugeNumber bloodBoost, braveryBoost;
    bool doubleSanity = false;

    // Reads every input afresh; true when any differs from the last read.
    bool Read(const PlayerData& d, const SaveSystem& items, const IncomeTerms& terms);
    // Card `card` (0 to 13) of level `level` (1 to 5) is bought; a short array lacks it.
    bool Card(int level, int card) const { return (cards[static_cast<std::size_t>(level - 1)] >> card) & 1; }
};
