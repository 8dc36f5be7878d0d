/*
 * Exercises the boss fights and the night-coin shop inside a running game scene. Most tests write
 * the player's record directly, call the fight manager or the shop, and read the record, the
 * sounds or the labels back; the last one goes through the real buttons. Tap damage, prices and
 * texts are all worked out from the record, so each test first sets the fields that would
 * otherwise disturb its numbers. Where a frame has to pass, the checks allow for what the frame
 * itself changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

// Shared ground for the tests: a scene with no tutorial running, every boss at full health, and
// short ways to reach a fight, a shop item or the last tap's sound and number.
class BossShopTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data().inTutorial = false;
        data().tutorialProgress = 8;
        data().fear = 0;  // the Monster World's boost is exactly 1
        for (const BossRow& b : kBosses) data().*b.health = FullHealth(b, data());
    }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    DreadlingsUpgrades& shop() { return *scene().FindObjectOfType<DreadlingsUpgrades>(); }
    // The key is taken from the roster because a misspelt or capitalised one opens no fight. The
    // frame lets the opened fight run once before a test looks at it.
    void Open(Boss b) {
        fights().ReturnButton(std::string(Roster(b).key));
        Frames(1);
    }
    // A reference into the record, so tests can set health through it as well as read it.
    float& health(Boss b) { return data().*Roster(b).health; }
    std::string LastSound() {
        auto played = PlayedOn(SoundManager::audioSource);
        return played.empty() ? "" : played.back();
    }
    // The text of the floating number the last tap left over the boss.
    std::string LastNumber(Boss b) {
        engine::Node* layer = fights().fights[static_cast<size_t>(b)].numberLayer;
        std::string last;
        // Runs to the end, so the last child with a label wins. Children without one are skipped,
        // and an empty layer gives an empty string.
        for (engine::Node* child : layer->children())
            if (auto* label = child->GetComponentInChildren<engine::Label>()) last = label->text;
        return std::regex_replace(last, std::regex("<[^>]*>"), "");  // without the fixed-width tags
    }
    const ShopItem& Item(Boss b, int slot) { return ShopOf(b).items[static_cast<size_t>(slot)]; }
};

double Damage(BossFightManager& f) { return f.MonstersDamage().ToDouble(); }

}  // namespace

TEST_F(BossShopTest, TapDamageFollowsItsOrder) {
    PlayerData& d = data();
    // With Reflex alive the Friend's own damage stays out of the way, so an empty record deals 0.
    d.reflexIsAlive = true;
    EXPECT_EQ(Damage(fights()), 0);
    d.chefIsBought = d.deadTreeIsBought = d.poisonIsBought = true;
    EXPECT_EQ(Damage(fights()), 13000);
    d.chefIsBought = d.deadTreeIsBought = d.poisonIsBought = false;

    d.monsterPenetration = 1000;
    d.dreamLordIsBought = d.giantIsBought = true;
    // 1111 is 1000 x 1.1 x 1.01. Shares of a tenth and a hundredth merely added together would
    // give 1110.
    EXPECT_DOUBLE_EQ(Damage(fights()), 1111);
    d.dreamLordIsBought = d.giantIsBought = false;

    d.monsterUpgrades02[6] = d.monsterUpgrades03[6] = d.monsterUpgrades04[6] = true;
    // The three upgrades lift 1000 to 1230, and the boost below then multiplies the whole by 1.25:
    // 1230 x 1.25 = 1537.5.
    EXPECT_NEAR(Damage(fights()), 1230, 1e-3);
    gameData().isDreadlingDamageAd = true;
    EXPECT_NEAR(Damage(fights()), 1537.5, 1e-3);

    d.monsterPenetration = 0;
    d.infiniteDamage = true;  // no card shares and no boost on the endless damage
    // The three upgrades and the boost are still on here, yet the bare figure must come out. It is
    // written as the float nearest to 2e20, digit for digit.
    EXPECT_EQ(Damage(fights()), 200000004008175468544.0);

    d.reflexIsAlive = false;  // the Friend's fight deals its own damage, whatever else holds
    d.friendIsAlive = true;
    d.damageInFriend = 777;
    EXPECT_EQ(Damage(fights()), 777);
    // Reflex stays dead, so the Friend's death alone is enough to bring the common damage back.
    d.friendIsAlive = false;
    EXPECT_EQ(Damage(fights()), 200000004008175468544.0);
}

// Every boss's tap item counts in every fight, and high levels never wrap the sum.
TEST_F(BossShopTest, TapItemsOfEveryBossCountWithoutWrapping) {
    data().reflexIsAlive = true;
    data().lf_catUpgradeLevel = 2;
    data().reflex_glassUpgradeLevel = 1;
    // Two cat levels add 2 and one glass level adds 1e9, although they belong to different bosses'
    // shops.
    EXPECT_EQ(Damage(fights()), 2 + 1e9);
    data().reflex_glassUpgradeLevel = 0;
    data().sabrina_ropeUpgradeLevel = 100000;  // 3e10: past a 32-bit sum
    // The rope adds 300000 a level, so 100000 levels make 3e10, while a signed 32-bit number ends
    // near 2.1e9.
    EXPECT_EQ(Damage(fights()), 2 + 3e10);
}

TEST_F(BossShopTest, AttackModesWeakenTheTap) {
    data().darkUpgradeLevel3 = 1;  // 1000 a tap (the main shop's penetration is recomputed every frame)
    data().reflexIsAlive = true;
    struct Case {
        Boss boss;
        float healthLost, timeLost;
        double coins;
        const char *sound, *number;
    };
    // From a tap of 1000, the Witch lets half through, Edward a quarter, Sabrina three quarters,
    // Dracula all and Longfingers nothing. The Scarecrow takes a second off the fight instead,
    // which is why the number reads "-1". Coins are a hundredth of the damage dealt: 750 pays 7.5.
    const Case cases[] = {
        {Boss::Witch, 500, 0, 5, "negative", "500"},
        {Boss::Edward, 250, 0, 2.5, "attackBoss", "250"},
        {Boss::Longfingers, 0, 0, 0, "negative", "0"},
        {Boss::Scarecrow, 0, 1, 0, "negative", "-1"},
        {Boss::Sabrina, 750, 0, 7.5, "attackBoss", "750"},
        {Boss::Dracula, 1000, 0, 10, "attackBoss", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Roster(c.boss).key);
        Open(c.boss);
        fights().attackMode[static_cast<size_t>(c.boss)] = true;
        // The smaller of the two is needed for Longfingers, whose full health of 1e4 is under 1e5.
        // Health above full is clamped by the shop's update and would look like damage.
        health(c.boss) = std::min(1e5f, FullHealth(Roster(c.boss), data()));  // where a float holds single units
        const float before = health(c.boss), timeBefore = data().*Roster(c.boss).timeLeft;
        const int taps = data().bossTapAmount;
        // Emptied before each tap, so the balance afterwards is that tap's pay alone.
        data().nightCoins = 0;
        fights().Attack(c.boss);
        Frames(1);
        EXPECT_FLOAT_EQ(before - health(c.boss), c.healthLost);
        EXPECT_NEAR(timeBefore - data().*Roster(c.boss).timeLeft, c.timeLost, 0.05);  // and a frame's countdown
        EXPECT_NEAR(data().nightCoins.ToDouble(), c.coins, 1e-9);
        EXPECT_EQ(LastSound(), c.sound);
        // A tap counts even when it deals nothing, as in the case of Longfingers.
        EXPECT_EQ(data().bossTapAmount, taps + 1);
        EXPECT_EQ(LastNumber(c.boss), c.number);
        fights().attackMode[static_cast<size_t>(c.boss)] = false;
    }
}

TEST_F(BossShopTest, ADeadBossIgnoresTaps) {
    Open(Boss::Witch);
    // Killed only after the fight has opened, so the tap reaches a fight on show. It must change
    // neither the health nor the tap count.
    data().witchIsAlive = false;
    const float before = health(Boss::Witch);
    fights().Attack(Boss::Witch);
    EXPECT_EQ(health(Boss::Witch), before);
    EXPECT_EQ(data().bossTapAmount, 0);
}

TEST_F(BossShopTest, TheFriendsTapsGrowByAFifth) {
    data().reflexIsAlive = false;
    data().friendIsAlive = true;
    data().damageInFriend = 1000;
    // The damage is multiplied by 1.05 before it is dealt, so 1000 becomes 1050, 1102.5 and
    // 1157.625. The coins show this order: each tap pays a hundredth of the already raised figure.
    for (int i = 0; i < 3; ++i) fights().Attack(Boss::Friend);
    EXPECT_NEAR(data().damageInFriend.ToDouble(), 1157.625, 1e-9);
    EXPECT_NEAR(data().nightCoins.ToDouble(), (1050 + 1102.5 + 1157.625) * 0.01, 1e-9);
}

TEST_F(BossShopTest, PricesFollowTheCatalogue) {
    struct Case {
        Boss boss;
        int slot, level;
        double price;
    };
    // A price is the base times a factor raised to the level, and the factor differs by item. The
    // first Longfingers item goes from 5 to 5 x 1.15 = 5.75; Dracula's slot 3 at level 3 costs 100
    // x 1.7 x 1.7 x 1.7 = 491.3. Rows at level 0 pin the base itself.
    const Case cases[] = {
        {Boss::Longfingers, 0, 0, 5},         {Boss::Longfingers, 0, 1, 5.75},
        {Boss::Dracula, 3, 3, 491.3},         {Boss::Dracula, 1, 2, 151.2},
        {Boss::Friend, 0, 10, 236.736},       {Boss::Reflex, 0, 3, 4882812.5},
        {Boss::Hydra, 2, 9, 1060449.937},     {Boss::Longfingers, 2, 0, 20},
        {Boss::Scarecrow, 2, 0, 150},         {Boss::Fate, 0, 0, 1500},
    };
    for (const Case& c : cases) {
        data().*Item(c.boss, c.slot).level = c.level;
        EXPECT_NEAR(shop().Price(Item(c.boss, c.slot)).ToDouble(), c.price, 1e-3) << Item(c.boss, c.slot).name;
    }
    int items = 0;
    for (const BossShop& s : BossShops()) items += s.count;
    // Twelve bosses with four items each and the Friend with two: 12 x 4 + 2 = 50.
    EXPECT_EQ(items, 50);
}

TEST_F(BossShopTest, BuyingSpendsExactlyAndRefusesQuietly) {
    DreadlingsUpgrades& s = shop();
    data().nightCoins = 5;  // exactly the cat's price
    s.Buy(Boss::Longfingers, 0);
    EXPECT_EQ(data().lf_catUpgradeLevel, 1);
    EXPECT_EQ(data().nightCoins.ToDouble(), 0);

    // One hundredth short of the second cat's price, so the level must stay at 1.
    data().nightCoins = HugeNumber(5.75) - HugeNumber(0.01);
    s.Buy(Boss::Longfingers, 0);
    EXPECT_EQ(data().lf_catUpgradeLevel, 1);

    // Money is plentiful here, so only the slot can be the reason for refusal: 4 and -1 lie
    // outside a shop of four, and 2 lies outside the Friend's shop of two.
    data().nightCoins = 1e12;
    for (int index : {4, -1}) s.Buy(Boss::Longfingers, index);
    s.Buy(Boss::Friend, 2);
    EXPECT_EQ(data().nightCoins.ToDouble(), 1e12);

    // A one-time item sells once; its price and its test are one (a scene may set another).
    s.clawsUpgradeCost = 30;
    // 25 would cover the catalogue's 20 but not the 30 set above, so a sale here would mean the
    // purchase tested the wrong price.
    data().nightCoins = 25;
    s.Buy(Boss::Longfingers, 2);
    EXPECT_EQ(data().lf_clawsUpgradeLevel, 0);
    data().nightCoins = 100;
    s.Buy(Boss::Longfingers, 2);
    // The second purchase is refused although 70 coins would pay for it: the balance must drop by
    // 30 once, from 100 to 70.
    s.Buy(Boss::Longfingers, 2);
    EXPECT_EQ(data().lf_clawsUpgradeLevel, 1);
    EXPECT_EQ(data().nightCoins.ToDouble(), 70);

    // This item stops at level 10. The purchase from 9 goes through, and the next one must change
    // neither the level nor the coins.
    data().hydra_artificeUpgradeLevel = 9;
    data().nightCoins = 1e12;
    s.Buy(Boss::Hydra, 2);
    EXPECT_EQ(data().hydra_artificeUpgradeLevel, 10);
    const HugeNumber left = data().nightCoins;
    s.Buy(Boss::Hydra, 2);
    EXPECT_EQ(data().hydra_artificeUpgradeLevel, 10);
    EXPECT_EQ(data().nightCoins.ToDouble(), left.ToDouble());

    // Time items and the Friend's curse act at once, dead boss or not.
    data().fateIsAlive = false;
    const float fateTime = data().fateTimeLeft;
    s.Buy(Boss::Fate, 0);
    EXPECT_FLOAT_EQ(data().fateTimeLeft, fateTime + 2.5f);
    data().damageInFriend = 1;
    s.Buy(Boss::Friend, 1);
    s.Buy(Boss::Friend, 1);
    // Each curse multiplies the Friend's damage by 1.05, so two give 1.05 x 1.05 = 1.1025.
    EXPECT_NEAR(data().damageInFriend.ToDouble(), 1.1025, 1e-12);
}

TEST_F(BossShopTest, DamageOverTimeBitesOnlyTheShownFight) {
    Open(Boss::Longfingers);
    data().lf_milkUpgradeLevel = 3;
    data().sc_stormUpgradeLevel = 3;
    data().longFingersHealth = 5000;
    data().scarecrowHealth = 200000;  // above full: clamped though its fight is hidden
    const double before = data().lf_damage.ToDouble();
    // A fixed step and a direct call to Update make the bite exact: three milk levels deal 60 a
    // second, and 60 x 0.016 = 0.96. The same amount must be added to the fight's damage total.
    scene().time.deltaTime = 0.016f;
    shop().Update();
    EXPECT_NEAR(5000 - data().longFingersHealth, 0.96, 1e-3);
    EXPECT_NEAR(data().lf_damage.ToDouble() - before, 0.96, 1e-3);
    EXPECT_EQ(data().scarecrowHealth, 1e5f);
    // While milk is owned, health below zero only has to stay at or below zero. Once its level is
    // 0, the update must bring it to exactly 0.
    data().longFingersHealth = -3;
    shop().Update();
    EXPECT_LE(data().longFingersHealth, 0);
    data().lf_milkUpgradeLevel = 0;
    shop().Update();
    EXPECT_EQ(data().longFingersHealth, 0);
}

TEST_F(BossShopTest, TextsShowPricesAndTheAttempt) {
    DreadlingsUpgrades& s = shop();
    data().lf_catUpgradeLevel = 1;
    EXPECT_EQ(s.PriceText(Item(Boss::Longfingers, 0)), "5.75 NC");
    data().hydra_artificeUpgradeLevel = 9;
    EXPECT_EQ(s.PriceText(Item(Boss::Hydra, 2)), "1.06M NC");
    data().hydra_artificeUpgradeLevel = 10;
    // At the top level there is no next price, so the word stands in its place.
    EXPECT_EQ(s.PriceText(Item(Boss::Hydra, 2)), "Max");
    data().witchHealth = 500000;
    // Half a million is still written out in full, the current value with two decimals and the
    // full one with none; 7.5 million is already shortened with a letter.
    EXPECT_EQ(s.HealthText(Roster(Boss::Witch)), "Health: 500000.00/500000");
    data().draculaHealth = 7.5e6f;
    EXPECT_EQ(s.HealthText(Roster(Boss::Dracula)), "Health: 7.50M/7.50M");
    EXPECT_NE(s.HealthText(Roster(Boss::Edward)).find("/250.00M"), std::string::npos);
    // The float nearest to 5.075e9 is 5074999808, a little under the half, so two decimals give
    // 5.07 and not 5.08.
    EXPECT_NE(s.HealthText(Roster(Boss::Fate)).find("/5.07B"), std::string::npos);
}

// The open fight's texts follow the record from frame to frame, a set price included, and a
// change of language writes them all again.
TEST_F(BossShopTest, TheFightsTextsFollowTheRecordAndTheLanguage) {
    Open(Boss::Longfingers);
    data().longFingersHealth = 5000;
    data().lf_damage = HugeNumber(3e6);
    Frames(1);
    EXPECT_EQ(text("lf_currentHealthText"), "Health: 5000.00/10000");
    EXPECT_EQ(text("lf_currentDamageText"), "Damage suffered: 3.00M");
    // Several fields change at once after the texts were first written, and a single frame has to
    // bring all of them up to date. The claws show the 40 set on the shop instead of the
    // catalogue's 20.
    data().lf_catUpgradeLevel = 1;
    shop().clawsUpgradeCost = HugeNumber(40);
    data().longFingersHealth = 4000;
    data().lf_recoveredHealth = 12.5f;
    Frames(1);
    EXPECT_EQ(text("catUpgradeCostText"), "5.75 NC");
    EXPECT_EQ(text("clawsUpgradeCostText"), "40.00 NC");
    EXPECT_EQ(text("lf_currentHealthText"), "Health: 4000.00/10000");
    EXPECT_EQ(text("lf_recoveredHealthText"), "Regenerated: 12.50");
    // No number changes from here on, so a text rewritten only when its value changes would keep
    // the old language. The decimal mark and the coin's unit change along with the words.
    scene().Get<engine::Localization>().SetLanguage("Portuguese");
    Frames(1);
    EXPECT_EQ(text("catUpgradeCostText"), "5,75 MN");
    EXPECT_EQ(text("lf_currentDamageText"), "Dano sofrido: 3,00M");
}

// Through the buttons, as a player: buy, tap, and the record holds what was paid and dealt.
TEST_F(BossShopTest, AFightsShopButtonsBuyAndTheTapPays) {
    data().reflexIsAlive = true;
    data().monsterPenetration1Level = 0;
    data().nightCoins = 200;
    FriendAtRest();  // no dialogue panel over the shop
    Open(Boss::Witch);
    Tap("OpenUpgradeTab(shop)");
    Seconds(0.5);  // the panel unfolds and the boss steps back
    // The number in a button's name is the item's slot. Slot 0 costs 30 and slot 3 costs 75, which
    // leaves 95 of the 200; the next price of slot 0 is 30 x 1.15 = 34.50.
    Tap("MorganaUpgrades(0)");
    Tap("MorganaUpgrades(3)");
    Frames(1);
    EXPECT_EQ(data().morgana_crossBowUpgradeLevel, 1);
    EXPECT_EQ(data().morgana_stonesUpgradeLevel, 1);
    EXPECT_NEAR(data().nightCoins.ToDouble(), 200 - 30 - 75, 1e-9);
    EXPECT_EQ(text("crossBowUpgradeCostText"), "34.50 NC");
    // The boss stays in reach while the shop is open.
    const float before = health(Boss::Witch);
    // In her attack mode the Witch takes only half, so the tap would deal 10 instead of 20 and pay
    // 0.1 instead of 0.2.
    fights().attackMode[static_cast<size_t>(Boss::Witch)] = false;
    Tap("attackButton_witch");
    EXPECT_FLOAT_EQ(before - health(Boss::Witch), 20);
    EXPECT_NEAR(data().nightCoins.ToDouble(), 95 + 0.2, 1e-9);
}
