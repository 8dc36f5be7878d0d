#include "progression/bravery_ads_manager.hpp"
#include "core/notation.hpp"

#include <vector>

#include "bosses/boss_roster.hpp"
#include "core/offer_turns.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"

namespace {

constexpr int kShortestWait = 120;
constexpr int kLongestWaitExclusive = 450;

// An achievement flag (1 once that boss has fallen), in the main record or in the second.
struct Trophy {
    int PlayerData::*main;
    int SaveSystem::*arena;
    int In(const PlayerData& d, const SaveSystem& g) const { return main ? d.*main : g.*arena; }
};

// A boss in the order they fall, with the offer's points while it is the furthest fallen.
struct Fallen {
    Trophy trophy;
    double points;
};

// The Dreadlings of the roster, then the arena's first two (the second only closes the first's span).
std::vector<Fallen> FallOrder() {
    std::vector<Fallen> order;
    for (const BossRow& boss : kBosses)
        if (boss.achievement) order.push_back({{boss.achievement, nullptr}, boss.braveryOffer});
    order.push_back({{nullptr, &SaveSystem::achievSaci}, 3e43});
    order.push_back({{nullptr, &SaveSystem::achievBagHead}, 0});
    return order;
}

constexpr double kNoneFallen = 3;  // the points before the first boss falls
constexpr double kLateGameShare = 5;  // past Saci: a fifth of the next bravery reset

}  // namespace

void BraveryAdsManager::Start() {
    rand = static_cast<float>(scene().Get<engine::Random>().Range(kShortestWait, kLongestWaitExclusive));
    timer = 0;
    SetShown(offerPanel, false);
}

void BraveryAdsManager::Update() {
    if (!canShowTab) timer += scene().time.deltaTime;
    if ((timer >= rand && MayOpen(turns, offerPanel)) || canShowTab) {
        SetShown(offerPanel, true);
        canShowTab = true;
        TextValue();
        timer = 0;
    } else {
        SetShown(offerPanel, false);
    }
}

// The furthest boss fallen sets the amount: the first in fall order whose flag is 1 while the
// next one's is 0 gives its points.
HugeNumber BraveryAdsManager::OfferAmount() const {
    static const std::vector<Fallen> order = FallOrder();
    auto flag = [&](size_t i) { return order[i].trophy.In(*data, *gameData); };
    if (flag(0) == 0 && flag(1) == 0) return HugeNumber(kNoneFallen);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        if (flag(i) == 1 && flag(i + 1) == 0) return HugeNumber(order[i].points);
    return data->gemsToGet / HugeNumber(kLateGameShare);
}

void BraveryAdsManager::TextValue() {
    braveryPoints = OfferAmount();
    if (offerValueText)
        offerValueText->text = "+" + scene().Get<Notation>().Format(braveryPoints, "F0") + " " +
                               scene().Get<engine::Localization>().Text("BraveryPoints");
}

void BraveryAdsManager::GetBraveryPoints() {
    braveryPoints = OfferAmount();
    Rearm();
}

void BraveryAdsManager::GetBoost() {
    GetBraveryPoints();
    data->gems = data->gems + braveryPoints;
}

void BraveryAdsManager::CloseTab() { Rearm(); }

void BraveryAdsManager::Rearm() {
    timer = 0;
    canShowTab = false;
    rand = static_cast<float>(scene().Get<engine::Random>().Range(kShortestWait, kLongestWaitExclusive));
    SetShown(offerPanel, false);
}
