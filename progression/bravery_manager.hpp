#pragma once
// The bravery screen and the first prestige: the run's sanity, shop and chapter progress are
// given up for bravery points (the record's gems). Points raise all income through
// TotalBraveryBoost and buy four bravery upgrades whose levels outlast later bravery resets.
//
// Nothing here is saved: the prices, the level copy and the two bonus shares are rebuilt every
// frame, the descriptions once at start-up; what lasts is in the player record.
#include <array>
#include <string>
#include <tuple>

#include "core/cached_text.hpp"
#include "core/remembered.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class IdleGame;
class AwakeningManager;

class BraveryManager : public engine::Component {
public:
    // Wired in the scene.
    engine::Node* bravery = nullptr;  // the bravery screen's canvas
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    AwakeningManager* awakening = nullptr;
    std::array<engine::Label*, 4> costText{};
    std::array<engine::Image*, 4> bars{};
    engine::Label* gemsText = nullptr;
    engine::Label* gemBoostText = nullptr;
    engine::Label* braveryToGetText = nullptr;
    engine::Label* braveryToGetOutline = nullptr;
    engine::Label* braveryToGetTutorial = nullptr;
    engine::Label* braveryToGetOutlineTutorial = nullptr;
    engine::Node* errorGroup = nullptr;
    engine::Label* errorText = nullptr;
    engine::Node* braveryPanel = nullptr;

    // Rebuilt every frame (descriptions at start-up).
    std::array<std::string, 4> costDesc{};
    std::array<HugeNumber, 4> costs{};
    std::array<int, 4> levels{};  // the driver reads these, so a bought level counts from the next Run
    std::array<int, 4> gap{};     // the level caps
    HugeNumber braveSkill;        // the "brave heart" share of the next reset
    HugeNumber bonusBravery;      // the fixed share of the next reset

    static constexpr std::array<int, 4> kLevelCaps = {30, 50, 20, 10};

    void Start() override { gap = kLevelCaps; }
    void StartBravery();
    void Run();
    void ArrayManager();

    // Prices of the next level of each upgrade: base x growth^level.
    HugeNumber costClick() const;
    HugeNumber costProduction() const;
    HugeNumber costCritical() const;
    HugeNumber costBravery() const;

    // 1 + points x shadows boost (x 1.05 with "camp fire") x 0.05.
    HugeNumber TotalBraveryBoost() const;
    // Writes the bravery points the next prestige would pay (the record's gemsToGet).
    void CountPointsToGet();

    // Handlers bound in the scene.
    void BuyUpgrade(int id);
    void Prestige();
    void CloseErrorPopup();

    engine::Sequence BraveryAnim();

private:
    void Refuse(const std::string& message);
    std::string Tr(const char* key) const;
    void DescribeUpgrades();
    std::string descriptionLanguage_;
    NumberText toGetShown_, gemsShown_, boostShown_;
    // The prices and the boost, kept with what they come from: the frame and both income sums ask
    // for them again and again while the points and levels seldom change.
    mutable std::array<Remembered<int, HugeNumber>, 4> prices_{};
    using BoostInputs = std::tuple<NumberBits, NumberBits, bool>;
    mutable Remembered<BoostInputs, HugeNumber> boost_;
    HugeNumber Price(size_t upgrade) const;
};
