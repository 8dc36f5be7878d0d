#pragma once
// The old man's cards: five levels of fourteen, each with its price in sanity and what it gives.
// The income formulas read the bought flags themselves; this table says what a card is worth,
// for its description and for the few cards that set a counter when they are bought.
#include <array>

#include "engine/huge_number.hpp"

class PlayerData;

inline constexpr int kShopLevels = 5;
inline constexpr int kCardsPerLevel = 14;

enum class CardKind {
    PerSecond,     // a flat term of the sanity per second
    PerTap,        // a flat term of the sanity per tap
    PercentSecond, // a share of the sanity per second reached at its term
    PercentTap,
    PerStage,      // per second, times the props reached in a chapter (value, chapter)
    ClickCount,    // free levels of the first click-count upgrade
    BossDamage,    // a share of a boss tap's damage
    Critical,      // critical-chance points
    OfferBonus,    // the timed tap offer's extra step
    AutoTap,       // the game taps by itself
    Souls,
    Keepsake,      // only its bought flag: nothing reads it
};

struct Card {
    CardKind kind;
    double value;  // the amount the description shows (percent as a percentage)
    int chapter = 0;
};

// Price of a card as its label shows it; level 3 charges the single-precision value.
HugeNumber CardPrice(int level, int card);
HugeNumber CardCharge(int level, int card);
const Card& CardAt(int level, int card);  // level 1 to 5, card 0 to 13
// What a card sets in the record when it is bought (a counter, souls); most only set their flag.
void ApplyCard(PlayerData& data, int level, int card);
