#pragma once
// A side world: a clicker with a currency of its own that a tap multiplies by a soft-capped
// factor and that one upgrade makes grow in proportion to itself, again soft-capped. The Dark
// World and the Monster World are this one clicker over two tables; the world runs only while
// its canvas is shown.
#include <array>
#include <span>
#include <string>

#include "core/floating_numbers.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class PlayerData;
class SaveSystem;
class BossFightManager;
class UnderworldManager;

struct WorldUpgrade {
    const char* nameKey;
    double baseCost;
    float growth;            // the price's factor per level
    int PlayerData::*level;
};

struct SideWorldTable {
    const char* id;                  // its screen id, also the canvas' name
    const char* nameKey;             // the world's name
    HugeNumber PlayerData::*currency;
    const char* currencyKey;         // the currency's name
    const char* perSecondKey;        // the unit of the growth per second
    const char* growthCapKey;        // "…x less growth"
    const char* tapCapKey;           // "…x less per tap"; none: the tap's cap is not written
    std::span<const WorldUpgrade> upgrades;
    int wrathUpgrade;                // index of the upgrade that grows dreadlingDamageMonsterWorld; -1: none
    bool countsClicks;               // a tap counts in the record's clicks
    bool hasBuyMax;
    bool savesSecondRecord;          // every 5 s of real time while open
    bool hasButtonsMenu;             // the tabs fold behind a "+" that opens them
    bool upgradeTabRepeats;          // "upgrade" switches again while its page shows
};

extern const SideWorldTable kDarkWorld;
extern const SideWorldTable kMonsterWorld;

class SideWorld : public engine::Component {
public:
    static constexpr int kMaxUpgrades = 4;
    // In both worlds the first upgrade strengthens a tap and the second makes the currency grow.
    static constexpr int kTapUpgrade = 0;
    static constexpr int kGrowthUpgrade = 1;
    static constexpr float kSecondRecordSeconds = 5;

    const SideWorldTable* table = nullptr;
    // Wired in the scene.
    IdleGame* game = nullptr;                // back to the hub through the screen table
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;          // the second record, where the table saves it
    BossFightManager* boss = nullptr;        // for the damage a boss tap does now
    UnderworldManager* underworld = nullptr;
    engine::Node* canvas = nullptr;          // the world's screen
    engine::Node* mainGroup = nullptr;       // the tap page
    engine::Node* upgradeGroup = nullptr;    // the upgrade list
    engine::Node* tapTarget = nullptr;       // bounces on a tap
    engine::Label* currencyText = nullptr;
    engine::Label* perTapText = nullptr;
    engine::Label* perSecondText = nullptr;
    engine::Label* softCapText = nullptr;
    engine::Label* damageText = nullptr;     // optional: the damage of one boss tap
    engine::Label* buttonsText = nullptr;    // "+" while the buttons menu is shut, "-" while it is open
    engine::Node* buttonsMenu = nullptr;     // the tabs, where the world folds them away
    engine::Prefab popupText;                // the floating tap number, a PopupTextManager
    engine::Node* target = nullptr;          // where the numbers float
    FloatingNumbers numbers;
    std::array<engine::Label*, kMaxUpgrades> upgradeText{};
    std::array<engine::Image*, kMaxUpgrades> upgradeFill{};
    float saveTime = 0;                      // seconds since the second record was saved
    bool isOpen = false;                     // the buttons menu

    void Update() override;

    // (log10(c + 1) + 1)^0.1 and ^0.75: the caps on the growth and on a tap.
    HugeNumber softCapExponentFactor() const;
    HugeNumber softCapExponentFactorClick() const;
    HugeNumber clickPower() const;           // 1.01 + 0.01 per tap level
    HugeNumber tapFactor() const;            // clickPower^(1 / tap cap): what one tap multiplies by
    HugeNumber perSecond() const;            // (c × growth level × 0.0001)^(1 / growth cap)
    HugeNumber Cost(int index) const;        // base × growth^level
    int Level(int index) const;
    int UpgradeCount() const { return static_cast<int>(table->upgrades.size()); }

    void Click();
    void BuyUpgrade(int index);
    void BuyMax(int index);
    // "main" and "upgrade" switch the world's pages; "under" goes back to the hub.
    void ChangeTabs(const std::string& id);
    void DisableAll();
    // Opens the buttons menu over an empty world, or shuts it and goes back to the tap page.
    void ButtonsTab();
    // The world as the hub opens it: its tap page, the menu shut.
    void OpenOnTapPage();

private:
    HugeNumber& currency() const;
    void WriteTexts();
    void SaveLevels();
    void ShowTapNumber(const HugeNumber& factor);
    void ShowMenu(bool open);
};

// The boss tap damage the two worlds' upgrades add: + 1000 per third Dark World level,
// + 3000 per third Monster World level (a float product) and the Monster World's grown damage.
HugeNumber WorldDamageTerms(const PlayerData& data);
