// The two side worlds' tables: their currency, texts and upgrades (name, base price, price
// factor per level, level in the record).
#include "core/player_data.hpp"
#include "worlds/side_world.hpp"

namespace {

// Describes the two side worlds as constant data, so that shared code can run either one from its
// table. Currencies and levels are pointers to PlayerData members, so no player state is kept
// here. An upgrade's place in its array is its index, and the view's sprite lists follow the same
// order.
constexpr WorldUpgrade kDarkUpgrades[] = {
    {"AngelWings", 2, 2.5f, &PlayerData::darkUpgradeLevel1},
    {"Guillotine", 100, 5.0f, &PlayerData::darkUpgradeLevel2},
    {"WitchGallows", 1000, 3.5f, &PlayerData::darkUpgradeLevel3},
};

constexpr WorldUpgrade kFearUpgrades[] = {
    {"Sloth", 10, 3.5f, &PlayerData::fearUpgradeLevel1},
    {"Envy", 500, 7.0f, &PlayerData::fearUpgradeLevel2},
    {"Gluttony", 20000, 4.5f, &PlayerData::fearUpgradeLevel3},
    {"Wrath", 40000, 5.0f, &PlayerData::fearUpgradeLevel4},
};

}  // namespace

// The view recognises this world by the object's address, and a wrathUpgrade of -1 makes it build
// no damage text.
const SideWorldTable kDarkWorld{
    .id = "darkWorld",
    .nameKey = "darkWorld",
    .currency = &PlayerData::darkSanity,
    .currencyKey = "darkSanity",
    .perSecondKey = "darkSanityS",
    .growthCapKey = "lessDarkSanity",
    .tapCapKey = nullptr,
    .upgrades = kDarkUpgrades,
    .wrathUpgrade = -1,
    .countsClicks = true,
    .hasBuyMax = true,
    .savesSecondRecord = false,
    .hasButtonsMenu = true,
    .upgradeTabRepeats = false,
};

// wrathUpgrade 3 is the index of Wrath in kFearUpgrades, counted from 0, so it must move with that
// row.
const SideWorldTable kMonsterWorld{
    .id = "monsterWorld",
    .nameKey = "monstersWorld",
    .currency = &PlayerData::fear,
    .currencyKey = "fear",
    .perSecondKey = "fearS",
    .growthCapKey = "lessFearS",
    .tapCapKey = "lessFearTap",
    .upgrades = kFearUpgrades,
    .wrathUpgrade = 3,
    .countsClicks = false,
    .hasBuyMax = false,
    .savesSecondRecord = true,
    .hasButtonsMenu = false,
    .upgradeTabRepeats = true,
};
