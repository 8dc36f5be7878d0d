#pragma once
// The arena rank: 0 to 39, from the blood points alone. Blood points are never spent, so the
// rank only climbs until the records are reset. It reads as a playing card: four suits of nine
// steps (I to IX), then queen, jack, king and joker; a bar shows the way to the next threshold.
#include <array>
#include <string>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class SaveSystem;
class SmoothBar;
class UnderworldManager;

namespace arena {

inline constexpr int kRanks = 40;
inline constexpr int kTopRank = kRanks - 1;

// t0 = 0; ti = t(i-1) + c × 32^⌊i/5⌋ with c = 5 on a multiple of five and 2 otherwise.
const std::array<HugeNumber, kRanks>& RankThresholds();
// The highest rank whose threshold the blood points reach.
int RankOf(const HugeNumber& bloodPoints);

}  // namespace arena

class RankManager : public engine::Component {
public:
    // Wired in the scene.
    SaveSystem* gameData = nullptr;
    UnderworldManager* under = nullptr;  // its arena canvas tells whether the arena is shown
    engine::Image* rankImage = nullptr;
    std::array<std::string, 8> rankSprite{};  // diamonds, spades, hearts, clubs, queen, jack, king, joker
    engine::Label* rankText = nullptr;
    engine::Label* arenaPointsText = nullptr;
    engine::Label* bloodPointsText = nullptr;
    SmoothBar* rankBar = nullptr;
    engine::Label* barText = nullptr;

    void Start() override { ChangeRankPoints(); }
    // While the arena is shown: the labels (with last frame's rank), then the rank.
    void Update() override;

    // The rank of SaveSystem from its blood points.
    void ChangeRankPoints();
    // Both balances, the bar, the title and the picture.
    void ChangeRankUI();
    // The bar and its label: blood points from this rank's threshold to the next. The top rank
    // has no next one, so its bar is full.
    void RankBarManager();

    // "I" to "IX" for 1 to 9; the empty text otherwise.
    static std::string RomanNumerals(int value);
    // The rank's title in the current language, e.g. "Diamonds I" or "Joker".
    std::string RankTitle(int rank) const;
};
