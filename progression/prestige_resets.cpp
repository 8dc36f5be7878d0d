#include "progression/prestige_resets.hpp"

namespace {

// The 25 levels of the random boss boosts.
std::vector<std::string> BossBoostLevels() {
    return Joined({Numbered("longfingersBoostLevel_", 1, 5, "", 2), Numbered("scarecrowBoostLevel_", 1, 5, "", 2),
                   Numbered("morganaBoostLevel_", 1, 5, "", 2), Numbered("draculaBoostLevel_", 1, 5, "", 2),
                   Numbered("edwardBoostLevel_", 1, 5, "", 2)});
}

// The levels of the sanity shop's six families, five tiers each.
std::vector<std::string> ShopLevels() {
    return Joined({Numbered("clickUpgrade", 1, 5, "Level"), Numbered("productionUpgrade", 1, 5, "Level"),
                   Numbered("clickCount", 1, 5, "Level"), Numbered("monsterPenetration", 1, 5, "Level"),
                   Numbered("bloodPotion", 1, 5, "Level"), Numbered("clickBoost", 1, 5, "Level")});
}

const FieldRewrite kClickUpgradeCosts{Numbered("clickUpgrade", 1, 5, "Cost"), {10.0, 100.0, 1e4, 1e5, 1e7}};
const FieldRewrite kProductionUpgradeCosts{Numbered("productionUpgrade", 1, 5, "Cost"),
                                           {25.0, 250.0, 5e4, 5e5, 2.5e8}};
const FieldRewrite kProductionPowers{Numbered("productionUpgrade", 2, 5, "Power"), {5.0, 25.0, 100.0, 250.0}};
const FieldRewrite kPenetrationCosts{Numbered("monsterPenetration", 1, 5, "Cost"), {1e4, 1e6, 1e8, 1e11, 3e14}};
const FieldRewrite kBloodPotionCosts{Numbered("bloodPotion", 1, 5, "Cost"), {1e5, 1e7, 1e9, 1e12, 1e16}};
const FieldRewrite kClickBoostCosts{Numbered("clickBoost", 1, 5, "Cost"), {1e4, 1e6, 1e8, 1e11, 1e15}};
const FieldRewrite kShopPowers{{"monsterPenetration", "bloodBoost", "clickBoost"}, {0.0}};

// The thirteen bosses' prefixes of the fight fields, in boss order, and their fight times.
const std::initializer_list<std::string_view> kFightPrefixes = {
    "lf", "sc", "witch", "dracula", "edward", "fate", "sabrina", "meow", "hydra", "hellknight", "silence", "reflex",
    "friend"};
const std::vector<FieldRewrite::Value> kFightTimes = {120.0, 160.0, 200.0, 210.0, 150.0, 60.0, 180.0,
                                                      180.0, 120.0, 120.0, 150.0, 150.0, 60.0};

// The per-boss shops of the twelve Dreadlings: four item levels, the health won back and the
// damage dealt. Longfingers keeps the levels first, the others after the two values.
std::vector<std::string> BossShopFields() {
    struct Shop {
        std::string_view prefix;
        std::initializer_list<std::string_view> items;
    };
    const Shop shops[] = {
        {"lf", {"cat", "milk", "claws", "catLitter"}},
        {"sc", {"fire", "storm", "clock", "cut"}},
        {"morgana", {"crossBow", "phosphor", "chain", "stones"}},
        {"dracula", {"holyWater", "garlic", "stake", "salt"}},
        {"edward", {"beetle", "stick", "hacksaw", "poison"}},
        {"fate", {"manyClocks", "infinityWatch", "pocketWatch", "pendulum"}},
        {"sabrina", {"rope", "hand", "knife", "butterflies"}},
        {"meow", {"paw", "ballOfWool", "catMilk", "catTub"}},
        {"hydra", {"deadRose", "sword", "artifice", "torch"}},
        {"hellknight", {"skull", "dismemberer", "crow", "sun"}},
        {"silence", {"needle", "hooter", "lighter", "megaphone"}},
        {"reflex", {"glass", "masks", "mirror", "hammer"}},
    };
    std::vector<std::string> names;
    for (const Shop& shop : shops) {
        const std::string p(shop.prefix);
        std::vector<std::string> levels;
        for (std::string_view item : shop.items) levels.push_back(p + "_" + std::string(item) + "UpgradeLevel");
        const std::vector<std::string> values = {p + "_recoveredHealth", p + "_damage"};
        const bool levelsFirst = shop.prefix == "lf";
        names = Joined({names, levelsFirst ? levels : values, levelsFirst ? values : levels});
    }
    return names;
}

// The five chapters of the old man's shop: each its first-visit flag (set again), its skip
// price and its critical chance points.
FieldRewrite MonsterShopChapters() {
    FieldRewrite row;
    for (int n = 1; n <= 5; ++n) {
        const std::string nn = "0" + std::to_string(n);
        row.fields = Joined({row.fields,
                             {"monsterUpgradeLevel" + nn + "_isFirstTime", "monsterSkip_Level" + nn,
                              "monsterShop_CriticalChanceChapter" + nn}});
        row.values.insert(row.values.end(), {true, 0.0, 0.0});
    }
    return row;
}

double EdwardHealth(const PlayerData& d) { return d.theDoorIsBought ? 1.25e8 : 2.5e8; }
double FateHealth(const PlayerData& d) { return d.deathAxeIsBought ? 2.5375e9 : 5.075e9; }

}  // namespace

const RecordRewrite& BraveryResetFields() {
    static const RecordRewrite rewrite{
        {{"sanityPerSecond", "sanityClicking"}, {0.0}},
        {{"braveryAmount"}, {FieldRewrite::Add{1}}},
        {BossBoostLevels(), {0.0}},
        {{"damageInFriend"}, {1.0}},
        {Joined({{"adBonusUpgrade", "adBonusUpgrade2"}, Numbered("chapter", 1, 9, "StageUpgrade", 2),
                 {"autoClickUpgradeLevel"}}),
         {0.0}},
        {{"coins"}, {0.0}},
        {{"coinsClickValue"}, {1.0}},
        kClickUpgradeCosts,
        {Numbered("clickCountBoost", 1, 5, "", 2), {0.0}},
        {Numbered("clickCount", 1, 5, "Cost"), {1000.0, 1e4, 2e6, 2e8, 2e10}},
        kProductionUpgradeCosts,
        kPenetrationCosts,
        kBloodPotionCosts,
        kClickBoostCosts,
        kProductionPowers,
        {ShopLevels(), {0.0}},
        {{"criticalChanceLevel", "boostChanceLevel"}, {0.0}},
        kShopPowers,
        {{"nightCoins"}, {0.0}},
    };
    return rewrite;
}

const RecordRewrite& AwakeningResetFields() {
    static const RecordRewrite rewrite{
        {BossBoostLevels(), {0.0}},
        {{"damageInFriend"}, {1.0}},
        {{"dialogueFinished"}, {false}},
        {{"sanityPerSecond", "sanityClicking"}, {0.0}},
        {{"longfingersHits", "scarecrowHits", "morganaHits", "silenceHits", "draculaHits"}, {0.0}},
        {{"monsterShopTabIndex"}, {0.0}},
        {Joined({{"monsterUpgrades"}, Numbered("monsterUpgrades", 2, 5, "", 2)}), {BoolArray(14, false)}},
        // (the monster shop's critical chance points are cleared with their chapters, below)
        {Joined({{"adBonusUpgrade", "adBonusUpgrade2"}, Numbered("chapter", 1, 12, "StageUpgrade", 2),
                 {"autoClickUpgradeLevel"}}),
         {0.0}},
        {{"coins", "coinsCollected"}, {0.0}},
        {{"coinsClickValue"}, {1.0}},
        {Prefixed(kFightPrefixes, "MaxTime"), kFightTimes},
        {Prefixed(kFightPrefixes, "TimeLeft"), kFightTimes},
        {Prefixed(kFightPrefixes, "Cooldown"), {0.0}},
        {Prefixed(kFightPrefixes, "InCooldown"), {false}},
        {{"offlineProgressCheck", "longFingerisAlive", "activeLongFingers", "scarecrowAlive", "activeScarecrow",
          "witchIsAlive", "activeWitch"},
         {true}},
        {{"witchIsTrans"}, {false}},
        {{"draculaIsAlive", "activeDracula"}, {true}},
        {{"draculaIsTrans"}, {false}},
        {{"edwardWoodsIsAlive", "fateIsAlive", "sabrinaIsAlive", "meowIsAlive", "hydraIsAlive", "hellknightIsAlive",
          "silenceIsAlive", "reflexIsAlive"},
         {true}},
        {Numbered("clickCountBoost", 1, 5, "", 2), {0.0}},
        kClickUpgradeCosts,
        kProductionUpgradeCosts,
        kProductionPowers,
        {Numbered("clickCount", 1, 5, "Cost"), {2000.0, 2e5, 2e6, 2e8, 2e10}},
        kPenetrationCosts,
        kBloodPotionCosts,
        kClickBoostCosts,
        {ShopLevels(), {0.0}},
        {{"criticalChanceLevel", "boostChanceLevel", "lfTimeBoostLevel", "scTimeBoostLevel", "witchTimeBoostLevel"},
         {0.0}},
        {{"clickLevel", "productionLevel", "braveryLevel", "criticalLevel"}, {0.0}},
        {{"achLevel1", "achLevel2"}, {0.0}},
        kShopPowers,
        {{"longFingersHealth", "scarecrowHealth", "witchHealth", "draculaHealth"}, {1e4, 1e5, 5e5, 7.5e6}},
        {{"edwardHealth"}, {&EdwardHealth}},
        {{"fateHealth"}, {&FateHealth}},
        {{"sabrinaHealth", "meowHealth", "hydraHealth", "hellknightHealth", "silenceHealth", "reflexHealth",
          "friendHealth"},
         {8.1e10, 3.5e11, 8.85e12, 4.2e13, 5e13, 2e14, 4e14}},
        {{"nightCoins"}, {0.0}},
        {BossShopFields(), {0.0}},
        {{"friend_madnessUpgradeLevel", "friend_misfortuneUpgradeLevel"}, {0.0}},
        {{"randBoostLuck", "randomBoostBomb", "randomBoostDiamond", "randomBoostGrape", "randomBoostPoison"}, {false}},
        {{"boostCooldown"}, {0.0}},
        {{"randBoostCollected"}, {false}},
        {{"bossLevel"}, {0.0}},
        {Prefixed(kFightPrefixes, "_fstTime"), {true}},
        {{"level01Health", "leve101TimeLeft", "shieldCampTimeLeft"}, {100.0, 120.0, 20.0}},
        {{"shieldIsOn"}, {false}},
        {{"shieldHealth"}, {50.0}},
        {{"blessingBonus", "scytheCount", "dreadlingsDamagePerk", "dreadlingsDamagePerk2", "timePerkLvl1"}, {0.0}},
        {{"isDoubleSanityTap"}, {false}},
        {{"adTime", "sanitySecAdCooldown", "adCooldown"}, {0.0}},
        MonsterShopChapters(),
        {Numbered("completeMonsterShop", 2, 5, "", 2), {false}},
        {{"playerRewardLevel"}, {0.0}},
    };
    return rewrite;
}
