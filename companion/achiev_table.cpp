/*
 * Keeps the fixed list of achievements and turns a row's position into the names of its
 * description and its icon. AchievementTable builds the list once and hands out the same read-only
 * array afterwards. A row's test is a plain function that compares values from the AchievFacts
 * passed to it and changes nothing; setting the flag a row points at is left to the caller.
 * Position decides text key, sprite name and chapter, while the earned flag is bound by member
 * pointer. Moving a row therefore keeps what the player has earned but gives the row another text
 * key and sprite name.
 */
#include "companion/achiev_table.hpp"

#include "engine/palette.hpp"

namespace {

using namespace engine::palette;
using P = PlayerData;
using F = AchievFacts;
using H = HugeNumber;
// Value for the fixedTitle column: the title is a key to be translated. Such a string is an
// identifier rather than display text, so correcting its spelling or capitals here changes which
// translation is looked up.
constexpr bool kKey = false;
// The opposite value: the string is the displayed name itself, as with Curupira or Kraken. It
// stays the same in every language, and an edit here changes what the player reads.
constexpr bool kFixed = true;

}  // namespace

// Thresholds written as floats (1e7f) are compared as the single-precision value they hold.
const std::array<Achievement, kAchievCount>& AchievementTable() {
    // Nine rows make a chapter, so index 9, achievDreadlingDamage, opens the second one: 9 / 9 is
    // 1. One row too many fails to compile, but one too few compiles and leaves the last element
    // with a null flag, title and test, so rows and kAchievCount must change together. Only the
    // two game-level rows fill the last field, gateAlive. Check the operator when editing a
    // threshold: achievShadows02 needs more than 20 shadows, while achievShadows03 accepts exactly
    // 2e7. Among the float thresholds 1e7f is exact, but 5e13f holds 50000000188416.
    static const std::array<Achievement, kAchievCount> table{{
        // Chapter I: the first night.
        {&P::achievCoins01, "Saci", kFixed, [](const F& f) { return f.d.coinsCollected >= H(1e6); },
         U'\U0001F32A', kPale},
        {&P::achievClickPerSecond01, "neighborhoodMurderer", kKey,
         [](const F& f) { return f.perSecond >= H(1000.0); }, U'\U0001F52A', kRust},
        {&P::achievLongFingers, "Longfingers", kFixed, [](const F& f) { return !f.d.longFingerisAlive; },
         U'\U0001F590', kBone},
        {&P::achievBravery01, "theCannibal", kKey, [](const F& f) { return f.d.gems >= H(100.0); },
         U'\U0001F356', kBlood},
        {&P::achievScarecrow, "scarecrow", kKey, [](const F& f) { return !f.d.scarecrowAlive; },
         U'\U0001F33E', kEmber},
        {&P::achievFirstGameLevel, "ghoul", kKey,
         [](const F& f) { return f.d.coinsCollected >= H(1e7f) && !f.d.longFingerisAlive; }, U'\U0001F480',
         kMoss, &P::longFingerisAlive},
        {&P::achievFirstSkillTree, "bloodthirsty", kKey,
         [](const F& f) { return f.d.everythingSeesIsBought; }, U'\U0001F489', kBlood},
        {&P::achievShadows, "LordOfAshes", kKey, [](const F& f) { return f.d.shadows > H(0.0); }, U'\u26B1',
         kBone},
        {&P::achievSkipMonsterShop, "bagMan", kKey, [](const F& f) { return f.d.monsterSkip_Level01 >= 5.0; },
         U'\U0001F45C', kRust},
        // Chapter II.
        {&P::achievDreadlingDamage, "closetMonster", kKey,
         [](const F& f) { return f.d.monsterPenetration >= H(50.0); }, U'\U0001F6AA', kRust},
        {&P::achievBatLevel02, "darkAngel", kKey, [](const F& f) { return f.d.clickUpgrade2Level >= 100; },
         U'\U0001F47C', kLilac},
        {&P::achievBravery02, "badMan", kKey, [](const F& f) { return f.d.gems >= H(3500.0); }, U'\U0001F3A9',
         kBruise},
        {&P::achievShadows02, "ghostsPot", kKey, [](const F& f) { return f.d.shadows > H(20.0); },
         U'\U0001F3FA', kBone},
        {&P::achievAllMonsterShop02, "ruler", kKey, [](const F& f) { return f.d.completeMonsterShop02; },
         U'\U0001F451', kEmber},
        {&P::achievSanityPerSecond02, "Ninja", kFixed, [](const F& f) { return f.perSecond >= H(1e5); },
         U'\U0001F5E1', kPale},
        {&P::achievClickBoost02, "beastTamer", kKey, [](const F& f) { return f.d.clickBoost2Level >= 100; },
         U'\U0001F43A', kBone},
        {&P::achievDreadlingDamage02, "headlessMule", kKey,
         [](const F& f) { return f.d.monsterPenetration >= H(1000.0); }, U'\U0001F434', kRust},
        {&P::achievSecondGameLevel, "pumpkinHead", kKey,
         [](const F& f) { return f.d.coinsCollected >= H(1e9f) && !f.d.scarecrowAlive; }, U'\U0001F383',
         kEmber, &P::scarecrowAlive},
        // Chapter III.
        {&P::achievSanity03, "Curupira", kFixed, [](const F& f) { return f.d.coinsCollected >= H(5e13f); },
         U'\U0001F463', kMoss},
        {&P::achievMorgana, "Morgana", kFixed, [](const F& f) { return !f.d.witchIsAlive; }, U'\U0001F9D9',
         kMoss},
        {&P::achievClickLevel03, "jellyfish", kKey,
         [](const F& f) {
             // All three levels have to reach 100 on their own; they are not added up. Levels of
             // 100, 100 and 99 fail, and so do 300, 300 and 0, while 100, 100 and 100 pass. The
             // second level alone also decides achievBatLevel02 with the same bound, so whenever
             // this test holds that one holds too. Raising the bound in one row and not the other
             // would change that relation.
             return f.d.clickUpgrade1Level >= 100 && f.d.clickUpgrade2Level >= 100 &&
                    f.d.clickUpgrade3Level >= 100;
         },
         U'\U0001F390', kLilac},
        {&P::achievSanityPerSecond03, "MrCat", kKey, [](const F& f) { return f.perSecond >= H(1e6); },
         U'\U0001F408', kBone},
        {&P::achievLeftSideSkillTree, "Jack", kKey,
         [](const F& f) {
             // A short name for the five reads that follow. It is a reference because this test
             // can run every frame, and a value here would copy the whole player record each time.
             const P& d = f.d;
             // Five purchases are needed together, and their order doesn't matter. The first,
             // everythingSeesIsBought, is shared: alone it satisfies achievFirstSkillTree, and it
             // is also required by the right-side row. Both side rows together therefore need nine
             // different purchases, not ten. With four of the five bought the test is false, and
             // evaluation stops at the first flag that isn't set.
             return d.everythingSeesIsBought && d.ghostIsBought && d.demonEyeIsBought && d.giantIsBought &&
                    d.angelEyeIsBought;
         },
         U'\U0001F0CF', kRust},
        {&P::achievRightSideSkillTree, "Outsider", kKey,
         [](const F& f) {
             // The alias refers to the record itself and not to a snapshot, so a skill bought
             // between two runs of the test counts the next time it runs.
             const P& d = f.d;
             // The mirror of the left-side test: the shared everythingSeesIsBought plus four flags
             // that the left row doesn't read. Finishing the left side therefore brings a player
             // one fifth of the way here, with dreamLord, bat, blessingBrain and geniusBrain still
             // to buy. A skill added to this side of the tree doesn't count until its flag is
             // joined to this condition.
             return d.everythingSeesIsBought && d.dreamLordIsBought && d.batIsBought &&
                    d.blessingBrainIsBought && d.geniusBrainIsBought;
         },
         U'\U0001F573', kLilac},
        {&P::achievUnderworld, "DreamMaster", kKey, [](const F& f) { return f.d.coinsCollected >= H(1e12); },
         U'\U0001F4A4', kLilac},
        {&P::achievDarkSanity01, "SquareHead", kKey, [](const F& f) { return f.d.darkSanity >= H(100.0); },
         U'\U0001F4E6', kBone},
        {&P::achievBraveryUpgrade01, "Spectrum", kKey, [](const F& f) { return f.d.clickLevel >= 30; },
         U'\U0001F32B', kPale},
        // Chapter IV.
        {&P::achievUnlockMonsterWorld, "alien", kKey, [](const F& f) { return f.d.coinsCollected > H(1e16); },
         U'\U0001F47D', kMoss},
        {&P::achievFear01, "angel38", kKey, [](const F& f) { return f.d.fear >= H(1000.0); }, U'\U0001F54A',
         kPale},
        {&P::achievDracula, "dracula", kKey, [](const F& f) { return !f.d.draculaIsAlive; }, U'\U0001F9DB',
         kBlood},
        {&P::achievSanity04, "desire", kKey, [](const F& f) { return f.d.coinsCollected >= H(5e17); },
         U'\U0001F48B', kRust},
        {&P::achievAds01, "samurai", kKey, [](const F& f) { return f.d.achievsCount >= 50; }, U'\U0001F3EF',
         kBone},
        {&P::achievAllMonsterShop03, "Nicole", kFixed, [](const F& f) { return f.d.completeMonsterShop03; },
         U'\U0001F380', kRust},
        {&P::achievSanityPerSecond04, "executioner", kKey, [](const F& f) { return f.perSecond >= H(1e8); },
         U'\u26CF', kBone},
        {&P::achievDarkSanity02, "goddness", kKey, [](const F& f) { return f.d.darkSanity >= H(1e9); },
         U'\U0001F315', kPale},
        {&P::achievCriticalChance01, "entity", kKey, [](const F& f) { return f.d.criticalChanceLevel >= 50; },
         U'\U0001F47B', kLilac},
        // Chapter V.
        {&P::achievSanity05, "angel66", kKey, [](const F& f) { return f.d.coinsCollected >= H(1e20); },
         U'\u26E7', kBlood},
        {&P::achievEdward, "Edward Woods", kFixed, [](const F& f) { return !f.d.edwardWoodsIsAlive; },
         U'\U0001F332', kMoss},
        {&P::achievBravery03, "cursedKatana", kKey, [](const F& f) { return f.d.gems >= H(1e6); }, U'\u2694',
         kPale},
        {&P::achievRandomBoost, "derangedBeast", kKey, [](const F& f) { return f.d.boostChanceLevel >= 50; },
         U'\U0001F417', kRust},
        {&P::achievClicks01, "doctorPlague", kKey, [](const F& f) { return f.d.clicks >= 5000; }, U'\u2695',
         kMoss},
        {&P::achiev5MinutesClick, "hellSkull", kKey, [](const F& f) { return f.timeClicking >= 300; },
         U'\u2620', kBone},
        {&P::achiev1500Clicks, "Oni", kFixed,
         [](const F& f) { return f.timeClicking >= 300 && f.clickTimes >= 1500; }, U'\U0001F479', kBlood},
        {&P::achievOnlySanityPerSecond01, "scaryClown", kKey,
         [](const F& f) { return f.d.sanityPerSecond >= H(1e15); }, U'\U0001F921', kRust},
        {&P::achievOnlyClicking01, "storyteller", kKey,
         [](const F& f) { return f.d.sanityClicking >= H(1e18); }, U'\U0001F4D6', kBone},
        // Chapter VI.
        {&P::achievClicks02, "gallows", kKey, [](const F& f) { return f.d.clicks >= 10000; }, U'\u26B0',
         kBone},
        {&P::achievCritsAmount, "horror", kKey, [](const F& f) { return f.d.crits >= 10; }, U'\U0001F631',
         kPale},
        {&P::achievFate, "fate", kKey, [](const F& f) { return !f.d.fateIsAlive; }, U'\u231B', kEmber},
        {&P::achievBraveryAmount, "mask", kKey, [](const F& f) { return f.d.braveryAmount >= 10; },
         U'\U0001F3AD', kLilac},
        {&P::achievAwakeningAmount, "bagHead", kKey, [](const F& f) { return f.d.awakeningAmount >= 5; },
         U'\U0001F6CD', kBone},
        {&P::achievOnlyClicking02, "corruptedKing", kKey,
         [](const F& f) { return f.d.sanityClicking >= H(1e21); }, U'\u265A', kBruise},
        {&P::achievChangeScreen01, "trollShield", kKey,
         [](const F& f) { return f.d.screenChangeAmount >= 100; }, U'\U0001F6E1', kMoss},
        {&P::achievSanity06, "sufferer", kKey, [](const F& f) { return f.d.coinsCollected >= H(1e23); },
         U'\U0001F616', kPale},
        {&P::achievBossTap01, "moonFox", kKey, [](const F& f) { return f.d.bossTapAmount >= 5000; },
         U'\U0001F98A', kEmber},
        // Chapter VII.
        {&P::achievOneHitLongfingers, "wretchedBee", kKey,
         [](const F& f) { return f.d.longfingersHits == 1 && !f.d.longFingerisAlive; }, U'\U0001F41D',
         kEmber},
        {&P::achievOneHitScarecrow, "defender", kKey,
         [](const F& f) { return f.d.scarecrowHits == 1 && !f.d.scarecrowAlive; }, U'\U0001F3F0', kBone},
        {&P::achievSabrina, "Sabrina", kFixed, [](const F& f) { return !f.d.sabrinaIsAlive; }, U'\U0001F940',
         kRust},
        {&P::achievClickValue, "eyeOfCondemnation", kKey,
         [](const F& f) { return f.d.coinsClickValue >= H(1e17); }, U'\U0001F441', kBlood},
        {&P::achievOneHitMorgana, "Frankenstein", kFixed,
         [](const F& f) { return f.d.morganaHits == 1 && !f.d.witchIsAlive; }, U'\u26A1', kMoss},
        {&P::achievChangeScreen02, "twoFaces", kKey,
         [](const F& f) { return f.d.screenChangeAmount >= 1000; }, U'\U0001F317', kPale},
        {&P::achievAds02, "gluttonyDemon", kKey, [](const F& f) { return f.d.achievsCount >= 100; },
         U'\U0001F37D', kRust},
        {&P::achievOnlySanityPerSecond02, "gargoyle", kKey,
         [](const F& f) { return f.d.sanityPerSecond >= H(1e18); }, U'\U0001F5FF', kBone},
        {&P::achievOnlyClicking03, "project13", kKey,
         [](const F& f) { return f.d.sanityClicking >= H(1e24); }, U'\u246C', kLilac},
        // Chapter VIII.
        {&P::achievClicks03, "annihilator", kKey, [](const F& f) { return f.d.clicks >= 50000; },
         U'\U0001F4A5', kEmber},
        {&P::achievMeow, "meow", kKey, [](const F& f) { return !f.d.meowIsAlive; }, U'\U0001F43E', kMoss},
        {&P::achievAwakeningAmount02, "Drekavac", kFixed, [](const F& f) { return f.d.awakeningAmount >= 7; },
         U'\U0001F989', kLilac},
        {&P::achievBravery04, "hellFlower", kKey, [](const F& f) { return f.d.gems >= H(1e12); },
         U'\U0001F33A', kBlood},
        {&P::achievDarkSanity03, "project6", kKey, [](const F& f) { return f.d.darkSanity >= H(1e15); },
         U'\u2465', kBruise},
        {&P::achievCriticalChance02, "worldEater", kKey,
         [](const F& f) { return f.d.criticalChanceLevel >= 100; }, U'\U0001F30D', kMoss},
        {&P::achievCritsAmount02, "kingOfTheSixthCircle", kKey, [](const F& f) { return f.d.crits >= 50; },
         U'\U0001F525', kEmber},
        {&P::achiev10MinutesClick, "zombieDentures", kKey, [](const F& f) { return f.timeClicking >= 600; },
         U'\U0001F62C', kMoss},
        {&P::achievFear02, "underworldJudge", kKey, [](const F& f) { return f.d.fear >= H(1e12); }, U'\u2696',
         kBone},
        // Chapter IX.
        {&P::achievBossTap02, "badLuck", kKey, [](const F& f) { return f.d.bossTapAmount >= 10000; },
         U'\U0001F3B2', kPale},
        {&P::achievHydra, "hydra", kKey, [](const F& f) { return !f.d.hydraIsAlive; }, U'\U0001F409', kMoss},
        {&P::achievChangeScreen03, "Kamuy", kFixed, [](const F& f) { return f.d.screenChangeAmount >= 2000; },
         U'\U0001F43B', kRust},
        {&P::achievOneHitDracula, "bestialVampire", kKey,
         [](const F& f) { return f.d.draculaHits == 1 && !f.d.draculaIsAlive; }, U'\U0001F987', kBlood},
        {&P::achievSameSanity, "cyclope", kKey, [](const F& f) { return f.d.coinsClickValue == f.perSecond; },
         U'\u25C9', kEmber},
        {&P::achievBoyTap, "stalker", kKey, [](const F& f) { return f.d.boyTapsAmount >= 100; },
         U'\U0001F464', kLilac},
        {&P::achiev15MinutesClick, "kingOfTheSeventhCircle", kKey,
         [](const F& f) { return f.timeClicking >= 900; }, U'\U0001F30B', kRust},
        {&P::achievHungryEyesSkillTree, "Kraken", kFixed, [](const F& f) { return f.d.hungryEyesIsBought; },
         U'\U0001F991', kBruise},
        {&P::achievBraveryUpgrade02, "jokesTeller", kKey, [](const F& f) { return f.d.clickLevel >= 50; },
         U'\U0001F3AA', kRust},
        // Chapter X.
        {&P::achievCritsAmount03, "conqueror", kKey, [](const F& f) { return f.d.crits >= 100; },
         U'\U0001F3F4', kBone},
        {&P::achievBossTap03, "disgracedNinja", kKey, [](const F& f) { return f.d.bossTapAmount >= 25000; },
         U'\U0001F311', kLilac},
        {&P::achievHellknight, "Hellknight", kFixed, [](const F& f) { return !f.d.hellknightIsAlive; },
         U'\u265E', kRust},
        {&P::achievShadows03, "evilAura", kKey, [](const F& f) { return f.d.shadows >= H(2e7); },
         U'\U0001F300', kBruise},
        {&P::achievClickUpgradeLevel01, "killerBird", kKey,
         [](const F& f) { return f.d.clickUpgrade1Level >= 700; }, U'\U0001F426', kBone},
        {&P::achievSanityPerSecondUpgradeLevel01, "muddy", kKey,
         [](const F& f) { return f.d.productionUpgrade1Level >= 700; }, U'\U0001F327', kMoss},
        {&P::achievGhostUpgradeLevel01, "pessimisticDoctor", kKey,
         [](const F& f) { return f.d.clickCount1Level >= 700; }, U'\U0001F48A', kPale},
        {&P::achievMorningstarUpgradeLevel01, "project2", kKey,
         [](const F& f) { return f.d.monsterPenetration1Level >= 700; }, U'\u2461', kBruise},
        {&P::achiev10Skills, "tyrantsCrown", kKey, [](const F& f) { return f.d.purchasedSkills >= 10; },
         U'\u265B', kEmber},
        // Chapter XI.
        {&P::achievFriendGift00, "chupacabra", kKey, [](const F& f) { return f.d.friendGift0; },
         U'\U0001F410', kBone},
        {&P::achievStopBoyShaking00, "sixEyes", kKey, [](const F& f) { return f.d.boyReward0; },
         U'\U0001F577', kLilac},
        {&P::achievSilence, "silence", kKey, [](const F& f) { return !f.d.silenceIsAlive; }, U'\U0001F507',
         kPale},
        {&P::achiev20Skills, "pragmaticSquid", kKey, [](const F& f) { return f.d.purchasedSkills >= 20; },
         U'\U0001F419', kRust},
        {&P::achievClicks04, "oceanMonster", kKey, [](const F& f) { return f.d.clicks >= 100000; },
         U'\U0001F988', kBruise},
        {&P::achievClicks05, "torturer", kKey, [](const F& f) { return f.d.clicks >= 250000; }, U'\u26D3',
         kBone},
        {&P::achievCritsAmount04, "enigmatic", kKey, [](const F& f) { return f.d.crits >= 1000; },
         U'\U0001F5DD', kEmber},
        // The fifth level's flag, not the fourth's: completing the fourth earns nothing here.
        {&P::achievAllMonsterShop04, "limboWitch", kKey, [](const F& f) { return f.d.completeMonsterShop05; },
         U'\U0001F40D', kMoss},
        {&P::achievFear03, "planetCollector", kKey, [](const F& f) { return f.d.fear >= H(1e21f); },
         U'\u2644', kEmber},
        // Chapter XII: the end of the night.
        {&P::achievClicks06, "chaos", kKey, [](const F& f) { return f.d.clicks >= 500000; }, U'\u2604',
         kEmber},
        {&P::achievCritsAmount05, "hostile", kKey, [](const F& f) { return f.d.crits >= 10000; },
         U'\U0001F47F', kRust},
        {&P::achievReflex, "reflex", kKey, [](const F& f) { return !f.d.reflexIsAlive; }, U'\U0001F465',
         kPale},
        {&P::achievOnlySanityPerSecond03, "starEater", kKey,
         [](const F& f) { return f.d.sanityPerSecond >= H(1e30); }, U'\U0001F320', kLilac},
        {&P::achievOnlyClicking04, "theWizard", kKey,
         [](const F& f) { return f.d.sanityClicking >= H(1e33); }, U'\U0001F52E', kBruise},
        {&P::achievFear04, "flowerOfDreams", kKey, [](const F& f) { return f.d.fear >= H(1e30); },
         U'\U0001F338', kLilac},
        {&P::achievBravery05, "antiHope", kKey, [](const F& f) { return f.d.gems >= H(1e15); }, U'\U0001F56F',
         kBone},
        {&P::achievShadows04, "primordialDemon", kKey, [](const F& f) { return f.d.shadows >= H(5e7); },
         U'\U0001F608', kBlood},
        {&P::achievEndGame, "insomniac", kKey, [](const F& f) { return !f.d.friendIsAlive; }, U'\U0001F6CF',
         kPale},
    }};
    // The static array is initialized during the first call, once even if several threads arrive
    // together, and lives until the program ends. Callers can keep the reference, or a pointer to
    // a row, and can ask for the table every frame without rebuilding it. The titles point at
    // string literals, which last just as long.
    return table;
}

namespace {

// The row's number from 1, with at least two digits: 9 -> "09", 100 -> "100".
std::string Number(int index) {
    // Indexes count from 0 and the names from 1, so the shift is made here, once, for both kinds
    // of name. A caller that passes an already shifted number gets the name of the following row.
    std::string n = std::to_string(index + 1);
    // Only a single digit gets a zero in front: index 8 gives "9" and then "09", index 9 gives
    // "10" unchanged, and index 99 gives "100". The width is not constant, so sorting these
    // strings as text does not give book order: "100" comes before "11". Padding to three digits
    // would rename all rows below the hundredth, and their existing keys would no longer match.
    return n.size() < 2 ? "0" + n : n;
}

}  // namespace

// The key depends on the index alone, not on the flag or the title: index 18, achievSanity03,
// gives "achiev19". The range is not checked, so the caller has to stay within 0 and kAchievCount
// - 1; index 108 would still return a well-formed key, "achiev109", that belongs to no row.
std::string AchievTextKey(int index) {
    return "achiev" + Number(index);
}

// AddAchievSprites registers each glyph under the name built here, so code that shows an icon
// should ask this function for the name and not assemble it by hand. Index 8 gives "achievIcon09"
// and index 9 gives "achievIcon10". The prefix differs from that of the text keys, which keeps a
// row's two names distinct. A new prefix here reaches the registration as well, but not names
// written out elsewhere.
std::string AchievIconSprite(int index) {
    return "achievIcon" + Number(index);
}
