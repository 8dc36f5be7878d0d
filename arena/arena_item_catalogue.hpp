#pragma once
// The 36 arena items, in their one index order (woodSword 0 to boot 35): the shop, the item
// levels, the inventory, the damage and the second record's count and level fields all use it.
// A unit's price is priceBase × priceGrowth^count, its power powerBase × powerGrowth^level
// (the grimoire's is linear in the level). Nothing is cached: every read recomputes from the
// record, so a purchase shows everywhere at once.
#include <array>
#include <string_view>

#include "engine/huge_number.hpp"

class SaveSystem;

namespace arena {

// What an item's power does.
enum class ItemUse {
    FlatTapDamage,     // count × power added to the tap damage
    PercentTapDamage,  // the tap damage grows by power × count, after the trophies
    GrowingTapDamage,  // the necklace: grows with the run's blocks of five kills
    DamagePerSecond,   // count × power added to the damage per second
    HealthCut,         // the orb: each new monster loses power × count of its health
    BattleSeconds,     // the fate clock: seconds per block of twenty kills
    ShownSeconds,      // the grimoire: its text states its seconds, not its power
    KillBonus,         // the rarity items: a share of a kill's earnings per unit owned
    Sanity,            // read by the income formulas outside the arena
};

// The shape of an item's power text (P its power, N the notation, T a translation):
// A "+N(P) T", B "+N(P×100)% T", C "+N(P×100)% T(arenaPoints) T", D "+N(P,F4)s T",
// E "+N(P)s T", F "T N(P×100)%".
enum class PowerText { A, B, C, D, E, F };

struct ArenaItem {
    std::string_view name;      // the count field's name; the level field adds "Level"
    int SaveSystem::*count;
    int SaveSystem::*level;
    double priceBase, priceGrowth;
    double powerBase, powerGrowth;
    ItemUse use;
    PowerText text;
    std::string_view textKey;   // the translation in its power text
    std::string_view sprite;    // its picture
    std::string_view nameKey;   // its shown name: the count field's name followed by "Name"
};

// X(name, cost property, price base, price growth, power base, power growth, use, text form, text key, sprite)
// clang-format off
#define HI_ARENA_ITEMS(X) \
    X(woodSword,          woodSwordCost,          5,       1.07,  10,         1.07,  FlatTapDamage,    A, "MythicDamagePower",    "swords") \
    X(antiDreadlingSword, antiDreadlingSwordCost, 20,      1.09,  40,         1.08,  FlatTapDamage,    A, "MythicDamagePower",    "cross") \
    X(ancestralSword,     ancestralSwordCost,     100,     1.1,   100,        1.085, FlatTapDamage,    A, "MythicDamagePower",    "shield") \
    X(flamingSword,       flamingSwordCost,       400,     1.13,  1000,       1.09,  FlatTapDamage,    A, "MythicDamagePower",    "fire") \
    X(lostGrimoire,       lostGrimoireCost,       620,     1.5,   0.002,      0,     ShownSeconds,     D, "lostGrimoireDesc",     "book") \
    X(scythe,             scytheCost,             650,     1.12,  2000,       1.3,   DamagePerSecond,  A, "scytheDesc",           "crescent") \
    X(banishedNecklace,   banishedNecklaceCost,   1000,    1.12,  0.05,       1.1,   GrowingTapDamage, B, "banishedNecklaceDesc", "gem") \
    X(orb,                orbCost,                1250,    1.12,  0.001,      1.08,  HealthCut,        F, "orbDesc",              "crystalBall") \
    X(longfingersHand,    longfingersHandCost,    1300,    1.14,  5000,       1.18,  FlatTapDamage,    A, "MythicDamagePower",    "hand") \
    X(crow,               crowCost,               1500,    1.14,  10000,      1.35,  DamagePerSecond,  A, "scytheDesc",           "crow") \
    X(staff,              staffCost,              2000,    1.15,  0.1,        1.15,  PercentTapDamage, B, "MythicDamagePower",    "ankh") \
    X(cloak,              cloakCost,              2250,    1.11,  0.1,        1.1,   KillBonus,        C, "weakExplanation",      "ghost") \
    X(eternityMask,       eternityMaskCost,       3300,    1.2,   0.15,       1.15,  KillBonus,        C, "commonExplanation",    "mask") \
    X(fateClock,          fateClockCost,          3300,    1.3,   0.1,        1.05,  BattleSeconds,    E, "battleSeconds",        "clock") \
    X(dollHead,           dollHeadCost,           10500,   1.3,   0.15,       1.16,  KillBonus,        C, "scaryExplanation",     "skull") \
    X(evilPumpkin,        evilPumpkinCost,        13750,   1.4,   0.15,       1.17,  KillBonus,        C, "legendaryExplanation", "pumpkin") \
    X(hydraTooth,         hydraToothCost,         16000,   1.25,  20000,      1.37,  FlatTapDamage,    A, "MythicDamagePower",    "itemTooth") \
    X(swordOfDisorder,    swordOfDisorderCost,    25000,   1.28,  35000,      1.4,   FlatTapDamage,    A, "MythicDamagePower",    "pentagram") \
    X(silenceMask,        silenceMaskCost,        30000,   1.42,  0.2,        1.19,  KillBonus,        C, "hellishExplanation",   "eyes") \
    X(mirror,             mirrorCost,             45000,   1.47,  0.2,        1.22,  KillBonus,        C, "allExplanation",       "diamond") \
    X(thunderSword,       thunderSwordCost,       50000,   1.31,  100000,     1.415, FlatTapDamage,    A, "MythicDamagePower",    "lightning") \
    X(lightSword,         lightSwordCost,         125000,  1.31,  165000,     1.425, FlatTapDamage,    A, "MythicDamagePower",    "sparkles") \
    X(feather,            featherCost,            70000,   1.18,  0.35,       1.19,  PercentTapDamage, B, "MythicDamagePower",    "leaf") \
    X(stone,              stoneCost,              100000,  1.2,   0.1,        1.12,  Sanity,           B, "sanityPerTap",         "urn") \
    X(robe,               robeCost,               130000,  1.2,   0.25,       1.11,  Sanity,           B, "sanityPerSecond",      "itemRobe") \
    X(ring,               ringCost,               155500,  1.33,  777000,     1.465, FlatTapDamage,    A, "MythicDamagePower",    "itemRing") \
    X(dagger,             daggerCost,             4000,    1.4,   1e16,       1.465, Sanity,           A, "sanityTapSec",         "dagger") \
    X(horrorTales,        horrorTalesCost,        312500,  1.35,  12850000,   1.475, FlatTapDamage,    A, "MythicDamagePower",    "scroll") \
    X(axe,                axeCost,                535000,  1.2,   1,          1.23,  PercentTapDamage, B, "MythicDamagePower",    "itemAxe") \
    X(sickle,             sickleCost,             672500,  1.37,  155550000,  1.55,  FlatTapDamage,    A, "MythicDamagePower",    "sheaf") \
    X(knife,              knifeCost,              850000,  1.22,  30,         1.26,  PercentTapDamage, B, "MythicDamagePower",    "itemKnife") \
    X(dreadlingsPotion,   dreadlingPotionCost,    1025000, 1.39,  9.555e10,   1.7,   FlatTapDamage,    A, "MythicDamagePower",    "potion") \
    X(chain,              chainCost,              1400000, 1.41,  1.5e14,     1.87,  FlatTapDamage,    A, "MythicDamagePower",    "itemChain") \
    X(candle,             candleCost,             850000,  1.42,  1e20,       1.665, Sanity,           A, "sanityTapSec",         "candle") \
    X(arrow,              arrowCost,              2500000, 1.435, 7.5e15,     2.15,  FlatTapDamage,    A, "MythicDamagePower",    "itemArrow") \
    X(boot,               bootCost,               5000000, 1.455, 2.85e18,    2.35,  FlatTapDamage,    A, "MythicDamagePower",    "itemBoot")
// clang-format on

inline constexpr int kItemCount = 36;

// Item indices by name: arena::item::scythe is 5.
namespace item {
enum : int {
#define HI_ITEM_INDEX(name, ...) name,
    HI_ARENA_ITEMS(HI_ITEM_INDEX)
#undef HI_ITEM_INDEX
};
}  // namespace item

const std::array<ArenaItem, kItemCount>& ArenaItems();

// The price of the next unit of item i, from its count.
HugeNumber ItemCost(const SaveSystem& record, int i);
// Its power per unit at its current level.
HugeNumber ItemPower(const SaveSystem& record, int i);
// Its power per unit at any level.
HugeNumber ItemPowerAt(int i, int level);
// The seconds the grimoires add to every monster's time: one a unit and a tenth a level, once
// they have a level.
float GrimoireSeconds(const SaveSystem& record);

}  // namespace arena
