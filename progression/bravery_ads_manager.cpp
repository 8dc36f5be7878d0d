#include "progression/bravery_ads_manager.hpp"
#include "core/notation.hpp"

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
constexpr Trophy Main(int PlayerData::*f) { return {f, nullptr}; }
constexpr Trophy Arena(int SaveSystem::*f) { return {nullptr, f}; }

// The furthest boss defeated sets the amount; the first row whose boss flag has the value and
// whose next boss is not yet beaten gives it.
struct OfferRow {
    Trophy boss;
    int bossFlag;
    Trophy next;
    double points;
};
constexpr OfferRow kOffer[] = {
    {Main(&PlayerData::achievLongFingers), 0, Main(&PlayerData::achievScarecrow), 3},
    {Main(&PlayerData::achievLongFingers), 1, Main(&PlayerData::achievScarecrow), 20},
    {Main(&PlayerData::achievScarecrow), 1, Main(&PlayerData::achievMorgana), 75},
    {Main(&PlayerData::achievMorgana), 1, Main(&PlayerData::achievDracula), 550},
    {Main(&PlayerData::achievDracula), 1, Main(&PlayerData::achievEdward), 2000},
    {Main(&PlayerData::achievEdward), 1, Main(&PlayerData::achievFate), 250000},
    {Main(&PlayerData::achievFate), 1, Main(&PlayerData::achievSabrina), 1.2e6},
    {Main(&PlayerData::achievSabrina), 1, Main(&PlayerData::achievMeow), 5e8},
    {Main(&PlayerData::achievMeow), 1, Main(&PlayerData::achievHydra), 1e12},
    {Main(&PlayerData::achievHydra), 1, Main(&PlayerData::achievHellknight), 1e15},
    {Main(&PlayerData::achievHellknight), 1, Main(&PlayerData::achievSilence), 1e18},
    {Main(&PlayerData::achievSilence), 1, Main(&PlayerData::achievReflex), 1e22},
    {Main(&PlayerData::achievReflex), 1, Arena(&SaveSystem::achievSaci), 1e42},
    {Arena(&SaveSystem::achievSaci), 1, Arena(&SaveSystem::achievBagHead), 3e43},
};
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

HugeNumber BraveryAdsManager::OfferAmount() const {
    for (const OfferRow& row : kOffer)
        if (row.boss.In(*data, *gameData) == row.bossFlag && row.next.In(*data, *gameData) == 0)
            return HugeNumber(row.points);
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
