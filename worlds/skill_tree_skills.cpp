/*
 * Supplies the fixed skill data, the immediate effects of the five skills that do more than set a
 * flag, and the lookup from a button's key to its row. A row's position is its identity: parent
 * fields and SkillIndex both use zero-based positions, so moving a row means renumbering the
 * parents that refer to the shifted rows. Each parent stands above its children. The header has to
 * be included here, because its extern declaration gives the const table external linkage.
 */
#include "worlds/skill_tree_skills.hpp"

#include <algorithm>

#include "bosses/boss_roster.hpp"
#include "core/player_data.hpp"

namespace {

// Every boss fight, in the fixed boss order, gains the perk's seconds in its maximum time and
// its time left.
void Ghost(PlayerData& d) {
    // Set before the loop, which reads it back as the amount to add. A second run would still
    // leave 3 here, yet put 6 seconds on each boss.
    d.timePerkLvl1 = 3;
    for (const BossRow& boss : boss_roster::kTable) {
        // Raising both by the same amount keeps the time already spent unchanged: 30 left of 60
        // becomes 33 of 63, still 30 gone. The row holds member pointers, so this writes the
        // record's own field for that boss.
        d.*boss.maxTime += d.timePerkLvl1;
        d.*boss.timeLeft += d.timePerkLvl1;
    }
}
// Adds to the level the record already holds, whereas Blessing overwrites its field with a fixed
// value.
void DemonEye(PlayerData& d) { d.criticalChanceLevel += 1; }
void Blessing(PlayerData& d) { d.blessingBonus = 5; }
// A skill that halves a boss's full health cuts half of it off the health now: never below
// nothing, nor above the new full health.
void CutToHalf(PlayerData& d, const BossRow& boss) {
    const float half = boss.fullHealth / 2;
    // With a full health of 100, half is 50: a boss at 80 drops to 30, one at 40 stops at 0
    // instead of -10, and one at 120 is held to 50 instead of 70. Half must not be negative, since
    // std::clamp needs its low bound no higher than its high one.
    d.*boss.health = std::clamp(d.*boss.health - half, 0.0f, half);
}
void TheDoor(PlayerData& d) { CutToHalf(d, Roster(Boss::Edward)); }
void DeathAxe(PlayerData& d) { CutToHalf(d, Roster(Boss::Fate)); }

using P = PlayerData;

}  // namespace

// Rows in the order of the tree's markers.
const std::array<Skill, kSkillCount> kSkills = {{
    {"everything sees", "angelHand", "", "skill01", 1, -1, &P::everythingSeesIsBought, "eye", "everythingSeesFilter", nullptr},
    {"ghost", "hellFlame", "", "skill02", 2, 0, &P::ghostIsBought, "ghost", "ghostBlackFilter", Ghost},
    {"dream lord", "eternalNight", "", "skill03", 2, 0, &P::dreamLordIsBought, "moon", "dreamLordBlackFilter", nullptr},
    {"angel eye", "chainsOfChaos", "", "skill04", 3, 1, &P::angelEyeIsBought, "skillAngelEye", "angelEyeBlackFilter", nullptr},
    {"demon eye", "theRitual", "", "skill05", 3, 1, &P::demonEyeIsBought, "imp", "demonEyeBlackFilter", DemonEye},
    {"bat", "batTitleTutorialText", "", "skill06", 3, 2, &P::batIsBought, "bat", "nefariousBlackFilter", nullptr},
    {"genius brain", "Brain", "", "skill07", 3, 2, &P::geniusBrainIsBought, "skillBrain", "geniusBrainBlackFilter", nullptr},
    {"blessing", "blessing", "", "skill08", 5, 5, &P::blessingBrainIsBought, "cross", "blessingBlackFilter", Blessing},
    {"camp fire", "campFire", "", "skill09", 7, 6, &P::campFireIsBought, "fire", "campFireBlackFilter", nullptr},
    {"chef", "oven", "", "skill10", 7, 6, &P::chefIsBought, "skillKnife", "chefBlackFilter", nullptr},
    {"dead tree", "deadTree", "", "skill11", 10, 6, &P::deadTreeIsBought, "skillDeadTree", "deadTreeFilter", nullptr},
    {"giant", "giantStrength", "", "skill12", 5, 1, &P::giantIsBought, "ogre", "giantBlackFilter", nullptr},
    {"scythe", "scythe", "", "skill13", 7, 3, &P::scytheIsBought, "sheaf", "scytheBlackFilter", nullptr},
    {"ultra instinct", "ultraInstinct", "", "skill14", 10, 11, &P::ultraInstinctIsBought, "lightning", "ultraInstinctBlackFilter", nullptr},
    {"the thief", "theThief", "", "skill15", 5, 11, &P::theThiefIsBought, "skillMoneyBag", "theThiefBlackFilter", nullptr},
    {"triple six", "tripleSix", "", "skill16", 20, 12, &P::tripleSixIsBought, "pentagram", "theTripleSixBlackFilter", nullptr},
    {"the monster", "theMonster", "", "skill17", 10, 12, &P::theMonsterIsBought, "goblin", "theMonsterBlackFilter", nullptr},
    {"brave heart", "braveHeart", "", "skill18", 10, 14, &P::braveHeartIsBought, "skillBraveHeart", "braveHeartBlackFilter", nullptr},
    {"hungry eyes", "hungryEyes", "", "skill19", 10, 10, &P::hungryEyesIsBought, "wolf", "hungryEyesBlackFilter", nullptr},
    {"poison", "poison", "", "skill20", 13, 10, &P::poisonIsBought, "potion", "poisonBlackFilter", nullptr},
    {"candle", "candle", "", "skill21", 13, 10, &P::candleIsBought, "candle", "candleBlackFilter", nullptr},
    {"possession", "possession", "", "skill22", 30, 15, &P::possessionIsBought, "devil", "possessionBlackFilter", nullptr},
    {"stalker", "stalker", "", "skill23", 25, 16, &P::stalkerIsBought, "crow", "stalkerBlackFilter", nullptr},
    {"stalker2", "stalker", " 2", "skill24", 25, 22, &P::stalker2IsBought, "snake", "stalker2BlackFilter", nullptr},
    {"the door", "theDoor", "", "skill25", 10, 18, &P::theDoorIsBought, "skillDoor", "theDoorBlackFilter", TheDoor},
    {"death axe", "deathAxe", "", "skill26", 10, 18, &P::deathAxeIsBought, "dagger", "deathAxeBlackFilter", DeathAxe},
    {"finger", "finger", "", "skill27", 10, 21, &P::fingerIsBought, "skillFinger", "fingerBlackFilter", nullptr},
    {"reaper's strength", "reapersStrength", "", "skill28", 10, 21, &P::reapersStrengthIsBought, "skull", "reapersStrengthBlackFilter", nullptr},
    {"bloody instinct", "bloodyInstinct", "", "skill29", 45, 26, &P::bloodyInstinctIsBought, "drop", "bloodyInstinctBlackFilter", nullptr},
    {"carnivorous plant", "carnivorousPlant", "", "skill30", 10, 25, &P::carnivorousPlantIsBought, "wiltedRose", "carnivorousPlantBlackFilter", nullptr},
}};

// Compares the text itself, so case, spaces and digits must match exactly: "stalker" gives 22,
// "stalker2" 23 and "Ghost" -1. Test for -1 before indexing kSkills with the result.
int SkillIndex(std::string_view key) {
    for (int i = 0; i < kSkillCount; ++i)
        if (key == kSkills[static_cast<std::size_t>(i)].key) return i;
    return -1;
}
