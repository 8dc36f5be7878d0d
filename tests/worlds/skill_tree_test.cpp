// The souls skill tree on the running game: buying through the tree's buttons, what a purchase
// does at once, the tick counters and the souls popup of a boss death.
#include <variant>
#include <vector>

#include "../app/game_fixture.hpp"
#include "engine/localization.hpp"
#include "worlds/skill_tree_manager.hpp"

namespace {

class SkillTree : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        game().ChangeTabs("prime");
        Seconds(1);  // the info panel has slid in
    }
    SkillTreeManager& tree() { return *scene().FindObjectOfType<SkillTreeManager>(); }
    void Buy(const std::string& key) {
        Tap("Skills(" + key + ")");
        Tap("BuySkills");
    }
    bool buyable() { return node("BuySkills").GetComponent<engine::Button>()->interactable; }
};

TEST_F(SkillTree, ANewGameBuysTheRootAndOpensItsChildren) {
    EXPECT_EQ(data().souls, HugeNumber(1));
    EXPECT_TRUE(shown("ghostBlackFilter"));
    EXPECT_TRUE(shown("ready(everything sees)"));
    Buy("everything sees");
    EXPECT_TRUE(data().everythingSeesIsBought);
    EXPECT_EQ(data().souls, HugeNumber(0));
    EXPECT_EQ(data().purchasedSkills, 1);
    EXPECT_TRUE(shown("purchasedObj"));
    EXPECT_TRUE(shown("markers(everything sees)"));
    EXPECT_FALSE(shown("ghostBlackFilter"));
    EXPECT_FALSE(shown("dreamLordBlackFilter"));
    EXPECT_TRUE(shown("angelEyeBlackFilter"));
    EXPECT_EQ(text("soulsText"), "0.00");

    // Open but not affordable: the button enables, the purchase still needs its 2 souls.
    Tap("Skills(ghost)");
    EXPECT_TRUE(buyable());
    EXPECT_FALSE(shown("ready(ghost)"));
    EXPECT_EQ(text("skillPrice"), "2.00");
    Tap("BuySkills");
    EXPECT_FALSE(data().ghostIsBought);
    EXPECT_EQ(data().purchasedSkills, 1);

    // Pressing again after a purchase changes nothing.
    data().souls = 5;
    Buy("ghost");
    Tap("BuySkills");
    EXPECT_EQ(data().souls, HugeNumber(3));
    EXPECT_EQ(data().purchasedSkills, 2);
    EXPECT_FALSE(buyable());
}

TEST_F(SkillTree, APurchaseNeedsItsPriceAndItsParent) {
    data().souls = 10;
    Tap("Skills(demon eye)");
    EXPECT_FALSE(buyable());
    tree().BuySkills();  // a stale panel or a script: the parent is checked all the same
    EXPECT_FALSE(data().demonEyeIsBought);
    EXPECT_EQ(data().souls, HugeNumber(10));

    data().everythingSeesIsBought = data().ghostIsBought = true;
    data().souls = 2;
    const int level = data().criticalChanceLevel;
    Buy("demon eye");
    EXPECT_FALSE(data().demonEyeIsBought);
    data().souls = 3;
    Tap("BuySkills");
    EXPECT_TRUE(data().demonEyeIsBought);
    EXPECT_EQ(data().souls, HugeNumber(0));
    EXPECT_EQ(data().criticalChanceLevel, level + 1);
}

TEST_F(SkillTree, PurchaseEffects) {
    // Every boss fight's maximum time and time left, found by name in the record's field table.
    std::vector<float PlayerData::*> times;
    for (const char* boss : {"lf", "sc", "witch", "dracula", "edward", "fate", "sabrina", "meow", "hydra", "hellknight",
                             "silence", "reflex", "friend"})
        for (const char* field : {"MaxTime", "TimeLeft"})
            times.push_back(std::get<float PlayerData::*>(PlayerData::FindField(std::string(boss) + field)->pointer));
    std::vector<float> before;
    for (auto time : times) before.push_back(data().*time);
    data().everythingSeesIsBought = true;
    data().souls = 100;
    Buy("ghost");
    EXPECT_EQ(data().timePerkLvl1, 3);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(data().*times[i], before[i] + 3) << i;

    data().dreamLordIsBought = data().batIsBought = true;
    Buy("blessing");
    EXPECT_EQ(data().blessingBonus, 5);

    // The two halving skills: a boss at full health drops to its new full health, a wounded one
    // never below nothing.
    data().geniusBrainIsBought = data().deadTreeIsBought = data().hungryEyesIsBought = true;
    data().fateHealth = 1e9f;
    Buy("the door");
    Buy("death axe");
    EXPECT_EQ(data().edwardHealth, 1.25e8f);
    EXPECT_EQ(data().fateHealth, 0.0f);
    EXPECT_EQ(data().purchasedSkills, 4);
}

TEST_F(SkillTree, ZoomTradesTheInfoPanelForTheWholeTree) {
    const float scale = node("tree").localScale.x;
    Tap("Zoom");
    Seconds(1);
    EXPECT_TRUE(tree().isZoom);
    EXPECT_FALSE(shown("skillTab"));
    EXPECT_GT(node("tree").localScale.x, scale);
    Tap("Zoom");
    Seconds(1);
    EXPECT_FALSE(tree().isZoom);
    EXPECT_TRUE(shown("skillTab"));
    EXPECT_EQ(node("tree").localScale.x, scale);
}

TEST_F(SkillTree, TickCounters) {
    SkillTreeManager& t = tree();
    for (int i = 0; i < 40; ++i) t.ScytheCount();  // before any purchase: nothing counts
    data().candleIsBought = data().scytheIsBought = data().hungryEyesIsBought = true;
    const int candle = data().candleCount, scythe = data().scytheCount, eyes = data().hungryEyesCount;
    for (int i = 0; i < 29; ++i) t.ScytheCount();
    EXPECT_EQ(data().candleCount, candle);
    for (int i = 29; i < 60; ++i) t.ScytheCount();
    EXPECT_EQ(data().candleCount, candle + 2000);
    EXPECT_EQ(data().scytheCount, scythe + 1);
    EXPECT_EQ(data().hungryEyesCount, eyes + 100);

    // The game ticks them once a second of game time, on any screen.
    game().ChangeTabs("main");
    Seconds(30.5);
    EXPECT_EQ(data().candleCount, candle + 3000);
}

TEST_F(SkillTree, SoulsPopupOfABossDeath) {
    game().ChangeTabs("main");
    Frames(1);
    tree().OpenSoulsPopup(13);
    Frames(1);
    EXPECT_EQ(data().souls, HugeNumber(14));
    EXPECT_TRUE(shown("popupTab"));
    EXPECT_EQ(text("soulsPopupText"), "+13 souls");
    Tap("CloseTab(popupTab)");
    EXPECT_FALSE(shown("popupTab"));

    scene().Get<engine::Localization>().SetLanguage("Portuguese");
    tree().OpenSoulsPopup(2.5f);
    EXPECT_EQ(text("soulsPopupText"), "+2.5 almas");
}

TEST_F(SkillTree, PurchasesReachTheSavedRecordAndTheIncome) {
    data().souls = 3;
    const HugeNumber perSecond = game().TotalCoinsPerSecond();
    Buy("everything sees");
    Buy("dream lord");
    EXPECT_EQ(game().TotalCoinsPerSecond(), perSecond + HugeNumber(50 * 7500));
    Restart();
    Frames(2);
    EXPECT_TRUE(data().everythingSeesIsBought);
    EXPECT_TRUE(data().dreamLordIsBought);
    EXPECT_EQ(data().purchasedSkills, 2);
    EXPECT_EQ(data().souls, HugeNumber(0));
}

}  // namespace
