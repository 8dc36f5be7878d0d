/*
 * Builds the two ordered lists of player record fields that the bravery reset and the awakening
 * overwrite. Small helpers turn the boss roster into field names and matching values, and
 * constants hold rows that both resets share. Each public function assembles its rows once, in a
 * static RecordRewrite whose constructor checks them, and returns that same object afterwards.
 * Names and values pair up by position, so a row with several values must keep both lists in the
 * same order.
 */
#include "progression/prestige_resets.hpp"

#include <utility>

#include "bosses/boss_roster.hpp"

namespace {

// Names of one field of every boss that has it (and the flag only, if one is given), in boss order.
template <class T>
std::vector<std::string> EachBoss(T PlayerData::*BossRow::*field, bool BossRow::*only = nullptr) {
    // Can end up shorter than the roster, since a boss whose pointer is null is left out. A row
    // that pairs these names with one value per boss, such as maxTime with FightTimes, needs the
    // field set for every boss, or the RecordRewrite constructor throws.
    std::vector<std::string> names;
    for (const BossRow& boss : kBosses)
        if (const auto member = boss.*field; member && (!only || boss.*only))
            names.emplace_back(PlayerData::NameOf(member));
    return names;
}

// The levels of the random boosts that the bravery reset clears.
std::vector<std::string> BossBoostLevels() {
    // The awakening uses this list as well, so braveryClearsBoosts decides for both resets which
    // bosses lose their boost levels.
    std::vector<std::string> names;
    for (const BossRow& boss : kBosses)
        if (boss.braveryClearsBoosts)
            for (int PlayerData::*level : boss.boosts) names.emplace_back(PlayerData::NameOf(level));
    return names;
}

// The levels of the sanity shop's six families, five tiers each.
std::vector<std::string> ShopLevels() {
    return Joined({Numbered("clickUpgrade", 1, 5, "Level"), Numbered("productionUpgrade", 1, 5, "Level"),
                   Numbered("clickCount", 1, 5, "Level"), Numbered("monsterPenetration", 1, 5, "Level"),
                   Numbered("bloodPotion", 1, 5, "Level"), Numbered("clickBoost", 1, 5, "Level")});
}

// Paired by position: clickUpgrade3Cost takes 1e4. These equal the click family's base costs in
// upgrade_manager.cpp, so the two have to change together.
const FieldRewrite kClickUpgradeCosts{Numbered("clickUpgrade", 1, 5, "Cost"), {10.0, 100.0, 1e4, 1e5, 1e7}};
const FieldRewrite kProductionUpgradeCosts{Numbered("productionUpgrade", 1, 5, "Cost"),
                                           {25.0, 250.0, 5e4, 5e5, 2.5e8}};
// Starts at tier 2, so the first value, 5, belongs to productionUpgrade2Power.
const FieldRewrite kProductionPowers{Numbered("productionUpgrade", 2, 5, "Power"), {5.0, 25.0, 100.0, 250.0}};
const FieldRewrite kPenetrationCosts{Numbered("monsterPenetration", 1, 5, "Cost"), {1e4, 1e6, 1e8, 1e11, 3e14}};
const FieldRewrite kBloodPotionCosts{Numbered("bloodPotion", 1, 5, "Cost"), {1e5, 1e7, 1e9, 1e12, 1e16}};
const FieldRewrite kClickBoostCosts{Numbered("clickBoost", 1, 5, "Cost"), {1e4, 1e6, 1e8, 1e11, 1e15}};
// Buying blood potions or click boosts adds to bloodBoost and clickBoost, so clearing the levels
// alone would leave the bought power in place. RunUpgrades recomputes monsterPenetration from its
// levels.
const FieldRewrite kShopPowers{{"monsterPenetration", "bloodBoost", "clickBoost"}, {0.0}};

// The thirteen bosses' fight times.
std::vector<FieldRewrite::Value> FightTimes() {
    // One value per boss, unfiltered, in roster order. The awakening writes them to maxTime and to
    // timeLeft, which also drops the seconds that bought time boosts had added; their levels are
    // cleared in the same reset.
    std::vector<FieldRewrite::Value> times;
    for (const BossRow& boss : kBosses) times.emplace_back(static_cast<double>(boss.baseTime));
    return times;
}

// The per-boss shops: the item levels, the health won back and the damage dealt.
std::vector<std::string> BossShopFields() {
    std::vector<std::string> names;
    for (const BossRow& boss : kBosses)
        for (int PlayerData::*level : boss.items)
            if (level) names.emplace_back(PlayerData::NameOf(level));
    return Joined({names, EachBoss(&BossRow::recoveredHealth), EachBoss(&BossRow::damage)});
}

// The full health of each boss's next attempt.
template <size_t I>
double FullHealthOf(const PlayerData& d) {
    // Runs when the reset is applied, not when the list is built, so it reads a record whose
    // earlier rows are already rewritten. Moving the health row can change what it sees.
    return FullHealth(kBosses[I], d);
}
// Computed is a plain function pointer and cannot carry a boss index, so each index gets its own
// instantiation: 0 and 1 give functions bound to kBosses[0] and kBosses[1].
template <size_t... I>
std::vector<FieldRewrite::Value> FullHealths(std::index_sequence<I...>) {
    return {FieldRewrite::Computed{&FullHealthOf<I>}...};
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
        // Same order as the three names above: for chapter 1, monsterUpgradeLevel01_isFirstTime
        // gets true and the other two get 0. Five rounds make fifteen names and fifteen values.
        row.values.insert(row.values.end(), {true, 0.0, 0.0});
    }
    return row;
}


}  // namespace

const RecordRewrite& BraveryResetFields() {
    // Built at the first call, which is where a bad row throws. It copies this file's constants,
    // so that call must not come from another file's static initialiser. braveryAmount is the one
    // field added to; coinsClickValue returns to 1, not 0.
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
    // Goes further than the bravery reset: stage upgrades run to chapter 12 instead of 9, and boss
    // times, health and cooldowns are rewritten. Only bosses flagged awakeningRevives have alive
    // set; the others keep theirs.
    static const RecordRewrite rewrite{
        {BossBoostLevels(), {0.0}},
        {{"damageInFriend"}, {1.0}},
        {{"dialogueFinished"}, {false}},
        {{"sanityPerSecond", "sanityClicking"}, {0.0}},
        {EachBoss(&BossRow::hits), {0.0}},
        {{"monsterShopTabIndex"}, {0.0}},
        {Joined({{"monsterUpgrades"}, Numbered("monsterUpgrades", 2, 5, "", 2)}), {BoolArray(14, false)}},
        // (the monster shop's critical chance points are cleared with their chapters, below)
        {Joined({{"adBonusUpgrade", "adBonusUpgrade2"}, Numbered("chapter", 1, 12, "StageUpgrade", 2),
                 {"autoClickUpgradeLevel"}}),
         {0.0}},
        {{"coins", "coinsCollected"}, {0.0}},
        {{"coinsClickValue"}, {1.0}},
        {EachBoss(&BossRow::maxTime), FightTimes()},
        {EachBoss(&BossRow::timeLeft), FightTimes()},
        {EachBoss(&BossRow::cooldown), {0.0}},
        {EachBoss(&BossRow::inCooldown), {false}},
        {Joined({{"offlineProgressCheck"}, EachBoss(&BossRow::active)}), {true}},
        {EachBoss(&BossRow::alive, &BossRow::awakeningRevives), {true}},
        {EachBoss(&BossRow::transFlag), {false}},
        {Numbered("clickCountBoost", 1, 5, "", 2), {0.0}},
        kClickUpgradeCosts,
        kProductionUpgradeCosts,
        kProductionPowers,
        {Numbered("clickCount", 1, 5, "Cost"), {2000.0, 2e5, 2e6, 2e8, 2e10}},
        kPenetrationCosts,
        kBloodPotionCosts,
        kClickBoostCosts,
        {ShopLevels(), {0.0}},
        {Joined({{"criticalChanceLevel", "boostChanceLevel"}, EachBoss(&BossRow::timeBoostLevel)}), {0.0}},
        {{"clickLevel", "productionLevel", "braveryLevel", "criticalLevel"}, {0.0}},
        {{"achLevel1", "achLevel2"}, {0.0}},
        kShopPowers,
        {EachBoss(&BossRow::health), FullHealths(std::make_index_sequence<kBossCount>{})},
        {{"nightCoins"}, {0.0}},
        {BossShopFields(), {0.0}},
        {{"randBoostLuck", "randomBoostBomb", "randomBoostDiamond", "randomBoostGrape", "randomBoostPoison"}, {false}},
        {{"boostCooldown"}, {0.0}},
        {{"randBoostCollected"}, {false}},
        {{"bossLevel"}, {0.0}},
        {EachBoss(&BossRow::firstTime), {true}},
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
