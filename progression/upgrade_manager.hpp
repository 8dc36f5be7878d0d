#pragma once
// The sanity upgrade shop: six tiered families (five tiers each) and the single upgrades (two
// charms and a time boost per boss the roster gives one), their prices, the one-level and
// multi-level buys, the click-count payouts and the shop screen's per-frame refresh.
//
// Lifetime: the tables are built when the shop starts and last as long as the scene. The levels
// live in the player record (the only upgrade state that is saved); the shop mirrors them into
// its level arrays at the top of every frame and writes them back after every family buy.
// Prices, the click-count tap counters and the buy mode are never saved.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/remembered.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"
#include "progression/methods.hpp"

class IdleGame;
class PlayerData;
class BraveryManager;
class PageManager;
struct BossRow;
enum class Boss;

class UpgradeManager : public engine::Component {
public:
    static constexpr int kTiers = 5;
    // The families, in the order the record and the buys visit them.
    enum Family : int { kClick, kProduction, kClickCount, kMonsterPenetration, kBloodPotion, kClickBoost, kFamilies };
    // The single upgrades: the two charms, then the time boosts in roster order.
    enum Single : int { kCritical, kRandomBoost, kFirstTimeBoost };
    static constexpr int kTimeBoosts = 3;  // the bosses whose roster row has a time boost
    static constexpr int kSingles = kFirstTimeBoost + kTimeBoosts;
    // The hint tabs that explain why a locked upgrade cannot be bought yet.
    enum Hint : int { kHintClick, kHintProduction, kHintClickCount, kHintDreadling, kHintBoost, kHintTap,
                      kHintCritical, kHintRandom, kHintBoss, kHints };
    // The buy modes of the multi-buys.
    enum BuyMode : int { kBuyMax, kBuy5, kBuy10, kBuy100 };

    // Per family, indexed by tier 0 to 4 (the record numbers the same tiers 1 to 5).
    struct Tiers {
        std::array<double, kTiers> Power{};        // what one level gives
        std::array<double, kTiers> BaseCosts{};    // price of the first level
        std::array<double, kTiers> BaseScaling{};  // growth of the price per level
        std::array<int, kTiers> Levels{};          // mirror of the record's levels
        std::array<HugeNumber, kTiers> Cost{};     // price of the next level
    };

    // Wired in the scene.
    IdleGame* game = nullptr;
    PlayerData* data = nullptr;
    BraveryManager* bravery = nullptr;

    int buyMode = kBuyMax;
    std::array<Tiers, kFamilies> families{};
    std::array<int, kTiers> clickCountCooldown{};  // taps between two payouts of each click-count tier
    std::array<int, kTiers> clickCooldown{};       // taps since each tier's last payout
    std::array<HugeNumber, kTiers> thiefDiscount{};

    // Per time boost, set from the roster when the shop starts (zero before).
    struct TimeBoost {
        float Power = 0;         // fight seconds per level
        double BaseCosts = 0;    // price of the first level; the one-level buy doubles it per level
        double BaseScaling = 0;  // growth of the price per level in the multi-buy
    };
    std::array<TimeBoost, kTimeBoosts> timeBoosts{};

    // The boss of time boost index, and a boss's time boost as a single upgrade and its numbers
    // (a boss without one throws std::out_of_range).
    static const BossRow& TimeBoostBoss(int index);
    static Single TimeBoostSingle(Boss boss);
    static constexpr Single TimeBoostAt(int index) { return static_cast<Single>(kFirstTimeBoost + index); }
    TimeBoost& TimeBoostOf(Boss boss);
    const TimeBoost& TimeBoostOf(Boss boss) const;

    // Prices of the single upgrades' next level, computed on every read.
    HugeNumber critCost() const;
    HugeNumber boostCost() const;
    double TimeBoostCost(Boss boss) const;

    // Scene pieces: the hints, the burst effect and its two anchors, the floating number of the
    // click-count payouts.
    struct HintTab {
        engine::Node* tab = nullptr;
        engine::Label* text = nullptr;
    };
    std::array<HintTab, kHints> hints{};
    engine::Prefab burstFx;
    std::array<engine::Node*, 2> burstTarget{};
    engine::Prefab ghostValueText;
    engine::Node* ghostTarget = nullptr;

    // The shop screen's widgets.
    struct TierWidgets {
        engine::Label* powerText = nullptr;
        engine::Label* costText = nullptr;
        engine::Label* maxText = nullptr;  // the multi-buy's label: "Buy (n)"
        engine::Label* amountText = nullptr;
        engine::Image* bar = nullptr;
        engine::Node* grayFilter = nullptr;
    };
    struct FamilyWidgets {
        std::array<TierWidgets, kTiers> tiers{};
        PageManager* page = nullptr;
    };
    struct SingleWidgets {
        engine::Label* description = nullptr;
        engine::Label* maxText = nullptr;  // critical and random boost chance only
        engine::Label* costText = nullptr;
        engine::Label* amountText = nullptr;
        engine::Image* bar = nullptr;
    };
    std::array<FamilyWidgets, kFamilies> familyWidgets{};
    std::array<SingleWidgets, kSingles> singleWidgets{};
    std::array<engine::Image*, 6> nextArrows{};  // click, production, click count, penetration, click boost, blood potion
    std::array<engine::Label*, 9> currentSanityTexts{};
    engine::Label* buyModeText = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Gradient gradient;  // the bars' colour by fill
    std::string hexValue;                          // the last arrow colour chosen
    engine::Color newColor;

    void Start() override;

    // The driver's per-frame steps: levels and prices every frame, the screen while it is open.
    void RunUpgrades();
    void RunUpgradesUI();
    void ArrayManager();
    void NonArrayManager();

    // Bound to shop controls.
    void ChangeBuyMode();
    void ParticleFx(int index);
    void Sfx();
    void Transitions();
    void ScrollTo(float value);

    // One level of a family tier.
    void BuyClickUpgrade(int index) { BuyTier(kClick, index); }
    void BuyProductionUpgrade(int index) { BuyTier(kProduction, index); }
    void BuyDoubleClickUpgrade(int index) { BuyTier(kClickCount, index); }
    void BuyMonsterPenetration(int index) { BuyTier(kMonsterPenetration, index); }
    void BloodPotionUpgrade(int index) { BuyTier(kBloodPotion, index); }
    void ClickBoostUpgrade(int index) { BuyTier(kClickBoost, index); }
    // One level of a family tier bought by a helper: as the shop's own button, but the record is
    // left to the autosave (a helper at its last level buys every frame).
    void HelperBuy(Family family, int index);
    // One level of a single upgrade.
    void BuyCrit() { BuySingle(kCritical); }
    void BuyRandomBoost() { BuySingle(kRandomBoost); }
    void BuyTimeBoost(Boss boss) { BuySingle(TimeBoostSingle(boss)); }

    // The buy mode's count of levels of a family tier.
    void BuyClickUpgradeMax(int index) { BuyTierMax(kClick, index); }
    void BuyProductionUpgradeMax(int index) { BuyTierMax(kProduction, index); }
    void BuyClickCountUpgradeMax(int index) { BuyTierMax(kClickCount, index); }
    void BuyMonsterPenetrationMax(int index) { BuyTierMax(kMonsterPenetration, index); }
    void BuyBloodPotionMax(int index) { BuyTierMax(kBloodPotion, index); }
    void ClickBoostMax(int index) { BuyTierMax(kClickBoost, index); }
    void BuyCritChangeMax() { BuySingleMax(kCritical); }
    void BuyBoostChangeMax() { BuySingleMax(kRandomBoost); }
    void BuyTimeBoostMax(Boss boss) { BuySingleMax(TimeBoostSingle(boss)); }

    // How many levels a multi-buy press would buy now.
    HugeNumber BuyClickUpgradeMaxCount(int index) const { return TierBuyCount(kClick, index); }
    HugeNumber BuyProductionUpgradeMaxCount(int index) const { return TierBuyCount(kProduction, index); }
    HugeNumber BuyClickCountUpgradeMaxCount(int index) const { return TierBuyCount(kClickCount, index); }
    HugeNumber BuyMonsterPenetrationMaxCount(int index) const { return TierBuyCount(kMonsterPenetration, index); }
    HugeNumber BuyBloodPotionMaxCount(int index) const { return TierBuyCount(kBloodPotion, index); }
    HugeNumber BuyClickBoostMaxCount(int index) const { return TierBuyCount(kClickBoost, index); }
    HugeNumber BuyCritChangeMaxCount() const { return SingleBuyCount(kCritical); }
    HugeNumber BuyBoostChanceMaxCount() const { return SingleBuyCount(kRandomBoost); }
    HugeNumber BuyTimeBoostMaxCount(Boss boss) const { return SingleBuyCount(TimeBoostSingle(boss)); }
    // ⌊log_r(c × (r − 1) ÷ (b × r^k) + 1)⌋, checked against the price it would take.
    static HugeNumber CalculateBuyCount(HugeNumber c, HugeNumber r, HugeNumber b, HugeNumber k);

    // The per-tap hook of click-count tier index: pays every clickCountCooldown[index] taps.
    void DoubleClick(int index);

    // The price of a family tier's next level at its present level.
    HugeNumber TierPrice(Family family, int index) const;
    // Whether a one-level buy of the tier would go through now: open and affordable.
    bool CanBuyTier(Family family, int index) const;
    // The price of a single upgrade's next level at its present level.
    HugeNumber SinglePrice(Single single) const;

private:
    void BuyLevels(Family family, int index, int n, const HugeNumber& price, double gate, int anchor, bool refuseLocked);
    bool savesEachBuy_ = true;  // false while a helper buys
    void BuyTier(Family family, int index);
    void BuyTierMax(Family family, int index);
    void BuySingle(Single single);
    void BuySingleMax(Single single);
    int TierCount(Family family, int index) const;
    int SingleCount(Single single) const;
    // The same counts with the balances over which they stay (the screen's labels follow them).
    Methods::AffordableSpan TierCountSpan(Family family, int index) const;
    Methods::AffordableSpan SingleCountSpan(Single single) const;
    int TierLevel(Family family, int index) const;  // the record's level of the tier
    HugeNumber TierBuyCount(Family family, int index) const { return HugeNumber(TierCount(family, index)); }
    HugeNumber SingleBuyCount(Single single) const { return HugeNumber(SingleCount(single)); }
    int ModeCount() const;
    int& SingleLevel(Single single) const;
    double SingleBase(Single single) const;
    double SingleMultiGrowth(Single single) const;
    float SinglePower(Single single) const;
    // Shows the tier's hint while it is locked; true when it did.
    bool TierHint(Family family, int index, double gate);
    // A hint's text as things stand; empty once the buy it explains has opened.
    using HintText = std::function<std::string()>;
    void ShowHint(Hint hint, HintText text);
    void HideHint(Hint hint);
    void RefreshHints();
    HintText MissingSanity(double gate) const;
    HintText LevelsLeft(Family family, int index) const;  // on the tier before this one
    std::array<HintText, kHints> hintTexts_{};  // of the hint last shown on each tab
    // A tier's growth to its level and its price, kept with what they come from: the frame asks
    // for every price while the levels seldom change.
    struct PriceInputs {
        std::uint64_t baseCost, scaling;
        int level;
        bool thief;
        bool operator==(const PriceInputs&) const = default;
    };
    struct PriceParts {
        HugeNumber growth, price;
    };
    const PriceParts& TierPriceParts(Family family, int index) const;
    mutable std::array<std::array<Remembered<PriceInputs, PriceParts>, kTiers>, kFamilies> prices_{};
    std::string Tr(const std::string& key) const;
    // Screen steps, per tier.
    void Bars(std::optional<int> index);
    void NextUpgrade(int index);
    void GrayFilterManager(int index);
    struct TierWords;  // the translations the tier texts share, looked up once a refresh
    void WriteTierTexts(int index, const TierWords& words);
    void WriteSingleTexts();
    // What the screen's labels show and what it was made from, so that a refresh formats and
    // writes only the texts whose values changed.
    struct ShownTexts;
    std::shared_ptr<ShownTexts> shown_;
    float BarFill(const HugeNumber& price, bool production) const;
};
