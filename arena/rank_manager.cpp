/*
 * Turns blood points into a rank, stores it in the save data and shows it as a card title, a
 * picture and a progress bar. One ascending threshold table serves both the rank lookup and the
 * bar, so the two agree on where a rank begins. Each shown frame draws the interface from the
 * stored rank first and recomputes the rank afterwards. The drawing code clamps the stored rank
 * before using it as an index.
 */
#include "arena/rank_manager.hpp"

#include <algorithm>

#include "arena/label_text.hpp"
#include "core/notation.hpp"
#include "core/save_system.hpp"
#include "core/smooth_bar.hpp"
#include "core/utilities.hpp"
#include "engine/localization.hpp"
#include "worlds/underworld_manager.hpp"

namespace arena {

// Built once, on the first call, then shared by reference. Every step is positive, so the table is
// strictly ascending, which the binary search in RankOf needs.
const std::array<HugeNumber, kRanks>& RankThresholds() {
    static const std::array<HugeNumber, kRanks> thresholds = [] {
        std::array<HugeNumber, kRanks> t{};
        for (int i = 1; i < kRanks; ++i) {
            // Ranks 1 to 4 add 2 each, giving 2, 4, 6, 8; rank 5 adds 5 × 32 for 168, and rank 6
            // adds 2 × 32 for 232. The shift reaches 35 at the last ranks, too far for a 32-bit
            // int, hence 1LL.
            const float step = (i % 5 == 0 ? 5.0f : 2.0f) * static_cast<float>(1LL << (5 * (i / 5)));
            t[static_cast<size_t>(i)] = t[static_cast<size_t>(i - 1)] + HugeNumber(step);
        }
        return t;
    }();
    return thresholds;
}

int RankOf(const HugeNumber& bloodPoints) {
    const auto& t = RankThresholds();
    // Finds the first threshold strictly above the points, so a threshold met exactly counts as
    // reached: 168 stops at index 6 and gives rank 5, 167 gives rank 4. Past the last threshold
    // the search ends at 40, rank 39; the max keeps negative points at rank 0.
    const auto above = std::upper_bound(t.begin(), t.end(), bloodPoints);
    return std::max(0, static_cast<int>(above - t.begin()) - 1);
}

}  // namespace arena

namespace {

struct RankLook {
    const char* key;
    int sprite;
    bool numbered;
};

// Ranks 0-35 are the four suits of nine; 36 to 39 stand alone. The queen comes before the jack.
RankLook LookOf(int rank) {
    static constexpr const char* kSuits[] = {"diamonds", "spades", "hearts", "clubs"};
    static constexpr const char* kCourt[] = {"queen", "jack", "king", "JokerText"};
    // No range check here: callers clamp to 0 to 39 first. Rank 13 gives suit 1, spades, and
    // sprite 1; rank 38 gives the king and sprite 6, so rankSprite must list the suits first and
    // then the court in this order.
    if (rank < 36) return {kSuits[rank / 9], rank / 9, true};
    return {kCourt[rank - 36], 4 + rank - 36, false};
}

}  // namespace

void RankManager::Update() {
    if (!under || !Shown(under->arena)) return;
    ChangeRankUI();
    ChangeRankPoints();
}

void RankManager::ChangeRankPoints() { gameData->rank = arena::RankOf(gameData->bloodPoints); }

void RankManager::ChangeRankUI() {
    const Notation& notation = scene().Get<Notation>();
    arena::SetText(arenaPointsText, Utilities::Monospace(notation.Format(gameData->arenaPoints, "F2"), true));
    arena::SetText(bloodPointsText, Utilities::Monospace(notation.Format(gameData->bloodPoints, "F2"), true));
    RankBarManager();
    const int rank = std::clamp(gameData->rank, 0, arena::kTopRank);
    arena::SetText(rankText, RankTitle(rank));
    if (rankImage) rankImage->sprite = rankSprite[static_cast<size_t>(LookOf(rank).sprite)];
}

void RankManager::RankBarManager() {
    const auto& t = arena::RankThresholds();
    const int rank = std::clamp(gameData->rank, 0, arena::kTopRank);
    const bool top = rank == arena::kTopRank;
    const HugeNumber low = t[static_cast<size_t>(rank)];
    // At the top rank this is the rank's own threshold, which keeps the index inside the table;
    // the label then shows that threshold as its goal.
    const HugeNumber high = t[static_cast<size_t>(top ? rank : rank + 1)];
    const Notation& notation = scene().Get<Notation>();
    arena::SetText(barText, Utilities::Monospace(notation.Format(gameData->bloodPoints, "F2"), true) + " / " +
                                Utilities::Monospace(notation.Format(high, "F2"), true));
    // With 200 points at rank 5 the bar gets (200 − 168) / (232 − 168) = 0.5. The top rank skips
    // the division, since high equals low there.
    if (rankBar) rankBar->SetValue(top ? HugeNumber(1) : (gameData->bloodPoints - low) / (high - low));
}

std::string RankManager::RomanNumerals(int value) {
    static constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return value >= 1 && value <= 9 ? kNumerals[value - 1] : "";
}

std::string RankManager::RankTitle(int rank) const {
    const RankLook look = LookOf(std::clamp(rank, 0, arena::kTopRank));
    const std::string& name = scene().Get<engine::Localization>().Text(look.key);
    // Rank 13 is step 13 % 9 + 1 = 5, so the numeral V follows the suit's name.
    return look.numbered ? name + " " + RomanNumerals(rank % 9 + 1) : name;
}
