/*
 * Checks the two prestige resets as record rewrites, without running the game. Two equal records
 * start with their fields moved off the new-game values, one gets the rewrite, and the fields that
 * then differ must be exactly the listed ones. The starting shift matters: a field already at its
 * reset value would be rewritten without showing a difference. Sample values and lists of kept
 * fields then pin down what a comparison of names cannot show.
 */
#include "progression/prestige_resets.hpp"

#include <gtest/gtest.h>

#include "tests/progression/record_values.hpp"

namespace {

// Drops order and duplicates, so a set smaller than its list gives away a field listed twice.
std::set<std::string_view> AsSet(const std::vector<std::string_view>& names) { return {names.begin(), names.end()}; }

}  // namespace

TEST(PrestigeResets, BraveryRewritesItsListAndNothingElse) {
    PlayerData before;
    MoveEveryFieldOffItsNewGameValue(before);
    PlayerData after;
    MoveEveryFieldOffItsNewGameValue(after);
    BraveryResetFields().ApplyTo(after);

    const auto listed = BraveryResetFields().FieldNames();
    EXPECT_EQ(listed.size(), 118u);
    EXPECT_EQ(AsSet(listed).size(), listed.size()) << "a field is listed twice";
    EXPECT_EQ(FieldsThatDiffer(before, after), AsSet(listed));

    EXPECT_EQ(after.coins, HugeNumber(0.0));
    EXPECT_EQ(after.coinsClickValue, HugeNumber(1.0));
    // A step up from the old value rather than a fixed one, so it is compared with the untouched
    // record.
    EXPECT_EQ(after.braveryAmount, before.braveryAmount + 1);
    EXPECT_EQ(after.damageInFriend, HugeNumber(1.0));
    EXPECT_EQ(after.chapter09StageUpgrade, 0);
    EXPECT_EQ(after.clickCount1Cost, HugeNumber(1000.0));
    EXPECT_EQ(after.clickCount2Cost, HugeNumber(1e4));
    EXPECT_EQ(after.clickUpgrade5Cost, HugeNumber(1e7));
    EXPECT_EQ(after.monsterPenetration5Cost, HugeNumber(3e14));
    EXPECT_EQ(after.bloodPotion5Cost, HugeNumber(1e16));
    EXPECT_EQ(after.clickBoost5Cost, HugeNumber(1e15));
    EXPECT_EQ(after.productionUpgrade5Power, HugeNumber(250.0));
    EXPECT_EQ(after.clickBoost5Level, 0);
    EXPECT_EQ(after.edwardBoostLevel_05, 0);
    // What it keeps.
    for (std::string_view kept : {"coinsCollected", "gemsToGet", "gems", "lastBravery", "clickLevel", "braveryLevel",
                                  "lfTimeBoostLevel", "shadows", "souls", "longFingerisAlive", "chapter10StageUpgrade",
                                  "darkSanity", "fear", "dreadlingDamageMonsterWorld"})
        EXPECT_FALSE(AsSet(listed).contains(kept)) << kept;
}

TEST(PrestigeResets, AwakeningRewritesItsListAndNothingElse) {
    struct Case {
        bool skills;
        float edwardHealth, fateHealth;
    };
    // With both skills owned, the two healths restart at half: 2.5e8 becomes 1.25e8 and 5.075e9
    // becomes 2.5375e9.
    for (const Case c : {Case{false, 2.5e8f, 5.075e9f}, Case{true, 1.25e8f, 2.5375e9f}}) {
        PlayerData before;
        MoveEveryFieldOffItsNewGameValue(before);
        // Set before the copy is made, so both records hold the same flags and the choice itself
        // does not count as a difference.
        before.theDoorIsBought = before.deathAxeIsBought = c.skills;
        PlayerData after = before;
        AwakeningResetFields().ApplyTo(after);

        const auto listed = AwakeningResetFields().FieldNames();
        EXPECT_EQ(listed.size(), 355u);
        EXPECT_EQ(AsSet(listed).size(), listed.size()) << "a field is listed twice";
        EXPECT_EQ(FieldsThatDiffer(before, after), AsSet(listed));

        EXPECT_EQ(after.edwardHealth, c.edwardHealth);
        EXPECT_EQ(after.fateHealth, c.fateHealth);
        EXPECT_EQ(after.coins, HugeNumber(0.0));
        EXPECT_EQ(after.coinsCollected, HugeNumber(0.0));
        EXPECT_EQ(after.coinsClickValue, HugeNumber(1.0));
        EXPECT_TRUE(after.longFingerisAlive && after.reflexIsAlive && after.offlineProgressCheck);
        EXPECT_FALSE(after.witchIsTrans || after.draculaIsTrans || after.dialogueFinished);
        // Awakening has its own starting costs: 2000 here, where the bravery reset leaves 1000,
        // and 2e5 against 1e4 for the next one.
        EXPECT_EQ(after.clickCount1Cost, HugeNumber(2000.0));
        EXPECT_EQ(after.clickCount2Cost, HugeNumber(2e5));
        EXPECT_EQ(after.dracula_saltUpgradeLevel + after.clickLevel + after.criticalLevel + after.chapter12StageUpgrade,
                  0);
        EXPECT_EQ(after.friendMaxTime, 60.0f);
        EXPECT_EQ(after.draculaTimeLeft, 210.0f);
        EXPECT_EQ(after.reflexHealth, 2e14f);
        EXPECT_EQ(after.shieldCampTimeLeft, 20.0f);
        EXPECT_EQ(after.monsterUpgrades04, BoolArray(14, false));
        EXPECT_TRUE(after.monsterUpgradeLevel05_isFirstTime);
        EXPECT_TRUE(after.friend_fstTime);
        // braveryAmount is kept here although the bravery reset raises it, so the two lists are
        // not simply one inside the other.
        for (std::string_view kept : {"gems", "gemsToGet", "lastBravery", "braveryAmount", "friendIsAlive", "souls",
                                      "shadows", "lastAwake", "awakeningAmount", "achievFate", "darkSanity", "fear",
                                      "tutorialProgress"})
            EXPECT_FALSE(AsSet(listed).contains(kept)) << kept;
    }
}
