#pragma once
// The twelve arena monsters' levels, bought with arena points. A level makes a monster pay
// more arena points per kill (its earnings) and gives it more health in a run. Prices and
// earnings are computed from the second record on every read; the working arrays are copies
// refreshed every frame, and only the record's level fields are saved.
#include <array>
#include <string_view>

#include "core/remembered.hpp"
#include "engine/huge_number.hpp"
#include "engine/scene.hpp"
#include "engine/widgets.hpp"

class PlayerData;
class SaveSystem;

namespace arena {

// X(price property, earnings property, level field, price base, price growth, earnings base,
//   earnings growth, health growth shown in percent, name key, sprite)
// This list's order is the level list's; the run addresses the same monsters in its own order.
// clang-format off
#define HI_ARENA_MONSTERS(X) \
    X(ghostCost,            ghostEarnings,            ghostLevel,           20,   1.09,  1,   1.07, 5.0f,  "ghostTitleTutorialText",            "ghost") \
    X(saciCost,             saciEarnings,             saciLevel,            40,   1.1,   2,   1.07, 5.5f,  "Saci",                              "imp") \
    X(bagHeadCost,          bagHeadEarnings,          bagHeadLevel,         70,   1.11,  2,   1.08, 6.0f,  "bagHead",                           "zombie") \
    X(lordOfDreadlingsCost, lordOfDreadlingsEarnings, LordOfDreadlingLevel, 100,  1.12,  4,   1.07, 8.0f,  "lordOfDreadlingsTitleTutorialText", "devil") \
    X(rulerCost,            rulerEarnings,            rulerLevel,           95,   1.13,  3,   1.08, 7.0f,  "ruler",                             "skull") \
    X(kushisakeCost,        kushisakeEarnings,        kushisakeLevel,       200,  1.13,  5,   1.07, 9.0f,  "Kuchisake-onna",                    "mask") \
    X(drPlagueCost,         drPlagueEarnings,         drPlagueLevel,        275,  1.14,  5,   1.08, 10.0f, "doctorPlague",                      "crow") \
    X(alchemistCost,        alchemistEarnings,        alchemistLevel,       420,  1.14,  10,  1.07, 12.0f, "Alchemist",                         "potion") \
    X(oniCost,              oniEarnings,              oniLevel,             550,  1.15,  10,  1.08, 13.0f, "Oni",                               "ogre") \
    X(drekavacCost,         drekavacEarnings,         drekavacLevel,        800,  1.16,  20,  1.09, 14.0f, "Drekavac",                          "wolf") \
    X(krakenCost,           krakenEarnings,           krakenLevel,          1500, 1.165, 70,  1.1,  15.0f, "Kraken",                            "snake") \
    X(muleCost,             muleEarnings,             mulelevel,            3000, 1.168, 150, 1.11, 15.0f, "headlessMule",                      "fire")
// clang-format on

inline constexpr int kMonsterCount = 12;

struct ArenaMonster {
    int SaveSystem::*level;
    double priceBase, priceGrowth;
    double earningsBase, earningsGrowth;
    float healthGrowth;  // percent, as the level list shows it
    std::string_view nameKey;
    std::string_view sprite;
};

const std::array<ArenaMonster, kMonsterCount>& ArenaMonsters();

HugeNumber MonsterCost(int i, int level);      // the price of the next level
HugeNumber MonsterEarnings(int i, int level);  // arena points per kill at that level

}  // namespace arena

class BossesLevelUp : public engine::Component {
public:
    static constexpr int kCount = arena::kMonsterCount;

    // Wired in the scene.
    SaveSystem* gameData = nullptr;
    PlayerData* data = nullptr;
    engine::Node* levelUpGroup = nullptr;  // the level list; its texts are written while it shows
    std::array<engine::Label*, kCount> costText{};
    std::array<engine::Label*, kCount> earningsText{};
    std::array<engine::Label*, kCount> levelText{};
    std::array<engine::Label*, kCount> powerText{};

    // Working copies, refreshed from the record every frame.
    std::array<HugeNumber, kCount> cost{};
    std::array<HugeNumber, kCount> earnings{};
    std::array<HugeNumber, kCount> newEarnings{};
    std::array<int, kCount> level{};
    std::array<float, kCount> powerValue{};

    // The price of the next level and the earnings per kill of each monster, by name.
#define HI_MONSTER_PROPERTIES(costName, earningsName, levelField, ...) \
    HugeNumber costName() const;                                       \
    HugeNumber earningsName() const;
    HI_ARENA_MONSTERS(HI_MONSTER_PROPERTIES)
#undef HI_MONSTER_PROPERTIES

    void Start() override { ArrayManager(); }
    void Update() override;

    void ArrayManager();     // the record and the prices into the working arrays
    void NonArrayManager();  // the working levels back into the record
    // The level buttons, 0 to 11 in this list's order: buys one level and saves both records,
    // bought or not.
    void BuyUpgrade(int index);
    void BuyItem(int index);
    // Turns the list's page.
    void SwitchPage();

private:
    void WriteTexts();
    // Each monster's price and earnings, kept with the level they are for: the frame refreshes
    // them all while the levels seldom change.
    struct Figures {
        HugeNumber cost, earnings, newEarnings;
    };
    std::array<Remembered<int, Figures>, kCount> figures_{};
};
