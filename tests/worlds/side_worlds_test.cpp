// The two side worlds on the running game: the soft-capped tap and growth, prices and buying,
// the Monster World's damage terms and its saving of the second record, and the texts.
#include <cmath>
#include <string>
#include <vector>

#include "../app/game_fixture.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "engine/localization.hpp"
#include "worlds/side_world.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

class SideWorlds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        data().coinsCollected = HugeNumber(1e17);
        // The upgrade hints that sanity collected would open are taken.
        data().clickBoost1Level = data().bloodPotion1Level = data().criticalChanceLevel = 1;
    }
    SideWorld& dark() { return *node("DarkWorldManager").GetComponent<SideWorld>(); }
    SideWorld& monster() { return *node("MonsterWorld").GetComponent<SideWorld>(); }
    UnderworldManager& hub() { return *scene().FindObjectOfType<UnderworldManager>(); }
    void Open(const char* world) {
        game().ChangeTabs("under");
        Frames(1);
        hub().ChangeTabs(world);
        Frames(1);
    }
    static std::string Label(engine::Label* l) { return l ? l->text : "<none>"; }
    static int Count(const std::string& text, const std::string& word) {
        int n = 0;
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    }
};

TEST_F(SideWorlds, DarkTapMultipliesBySoftCappedFactorAndCounts) {
    data().darkSanity = HugeNumber(0.01);
    Open("darkWorld");
    const int clicks = data().clicks;
    Tap("ClickDarkWorld");
    EXPECT_NEAR(data().darkSanity.ToDouble(), 0.0100997, 1e-7);
    EXPECT_EQ(data().clicks, clicks + 1);
    EXPECT_EQ(Label(dark().softCapText).rfind("1.00x", 0), 0u) << Label(dark().softCapText);

    // No tap count in the Monster World.
    data().fear = HugeNumber(0.01);
    Open("monsterWorld");
    Tap("Click");
    EXPECT_NEAR(data().fear.ToDouble(), 0.0100997, 1e-7);
    EXPECT_EQ(data().clicks, clicks + 1);
}

TEST_F(SideWorlds, GrowthAndTapAreSoftCapped) {
    struct Case {
        const char* world;
        int tapLevel, growthLevel;
        double perSecond, tapFactor;
        const char* capText;  // how the soft-cap text begins
    };
    const Case cases[] = {
        {"darkWorld", 0, 1, 44.29, 1.002315, "2.26x"},
        {"darkWorld", 10, 0, 0, 1.02455, "1.00x"},
        {"monsterWorld", 0, 1, 44.29, 1.002315, "2.26x"},
    };
    for (const Case& c : cases) {
        SideWorld& w = std::string(c.world) == "darkWorld" ? dark() : monster();
        data().*w.table->currency = HugeNumber(1e6);
        data().*w.table->upgrades[0].level = c.tapLevel;
        data().*w.table->upgrades[1].level = c.growthLevel;
        EXPECT_NEAR(w.perSecond().ToDouble(), c.perSecond, 0.01) << c.world;
        EXPECT_NEAR(w.tapFactor().ToDouble(), c.tapFactor, 1e-5) << c.world;
        Open(c.world);
        EXPECT_EQ(Label(w.softCapText).rfind(c.capText, 0), 0u) << Label(w.softCapText);
        data().*w.table->upgrades[0].level = 0;
        data().*w.table->upgrades[1].level = 0;
    }
    // The Monster World's second line: the tap's cap, 1.01 (1.0077) at level 0.
    EXPECT_NE(Label(monster().softCapText).find("\n1.01x"), std::string::npos) << Label(monster().softCapText);

    // Growth runs only while the world is open.
    data().darkSanity = HugeNumber(1e6);
    data().darkUpgradeLevel2 = 1;
    Open("darkWorld");
    const HugeNumber before = data().darkSanity;
    Seconds(1);
    EXPECT_NEAR((data().darkSanity - before).ToDouble(), 44.29, 0.1);
    game().ChangeTabs("main");
    Frames(1);
    const HugeNumber closed = data().darkSanity;
    Seconds(1);
    EXPECT_EQ(data().darkSanity, closed);
}

TEST_F(SideWorlds, PricesAndBuying) {
    struct Case {
        int PlayerData::*level;
        int at;
        double cost;
    };
    const Case cases[] = {{&PlayerData::darkUpgradeLevel1, 3, 31.25},
                          {&PlayerData::darkUpgradeLevel2, 2, 2500},
                          {&PlayerData::darkUpgradeLevel3, 2, 12250},
                          {&PlayerData::fearUpgradeLevel4, 1, 200000}};
    for (std::size_t i = 0; i < 3; ++i) {
        data().*cases[i].level = cases[i].at;
        EXPECT_NEAR(dark().Cost(static_cast<int>(i)).ToDouble(), cases[i].cost, 1e-6);
    }
    data().*cases[3].level = cases[3].at;
    EXPECT_NEAR(monster().Cost(3).ToDouble(), cases[3].cost, 1e-6);
    data().darkUpgradeLevel2 = 0;  // no growth while buying

    // Too dear: nothing changes, and the record is saved all the same.
    data().darkSanity = HugeNumber(30);
    Open("darkWorld");
    dark().ChangeTabs("upgrade");
    Frames(1);
    Tap("BuyUpgrade(0)");
    EXPECT_EQ(data().darkUpgradeLevel1, 3);
    EXPECT_NEAR(data().darkSanity.ToDouble(), 30, 1e-9);
    Tap("BuyMax(0)");
    EXPECT_EQ(data().darkUpgradeLevel1, 3);

    // Affordable: the price is paid; buy-max takes every level the balance pays for.
    data().darkSanity = HugeNumber(40);
    Tap("BuyUpgrade(0)");
    EXPECT_EQ(data().darkUpgradeLevel1, 4);
    EXPECT_NEAR(data().darkSanity.ToDouble(), 40 - 31.25, 1e-9);
    data().darkSanity = HugeNumber(78.125 + 195.3125 + 1);
    Tap("BuyMax(0)");
    EXPECT_EQ(data().darkUpgradeLevel1, 6);
    EXPECT_NEAR(data().darkSanity.ToDouble(), 1, 1e-6);
    // The upgrade's line carries its level, name and price in the current language.
    EXPECT_EQ(Label(dark().upgradeText[0]), "(6) Angel Wings\n\nCost: 488.28 dark sanity");
}

TEST_F(SideWorlds, WrathGrowsBossDamageWhileOpen) {
    auto& boss = *scene().FindObjectOfType<BossFightManager>();
    for (int level : {1, 5}) {
        data().fearUpgradeLevel4 = level;
        data().dreadlingDamageMonsterWorld = HugeNumber(0.0);
        Open("monsterWorld");
        const HugeNumber bossBefore = boss.fearPerSecond;
        Seconds(10);
        EXPECT_TRUE(Shown(monster().canvas));
        EXPECT_EQ(scene().time.timeScale, 1.f);
        EXPECT_NEAR(data().dreadlingDamageMonsterWorld.ToDouble(), 1.0, 0.02) << level;
        EXPECT_NEAR((boss.fearPerSecond - bossBefore).ToDouble(), 0.1 * level * 10, 0.05 * level) << level;
    }
    // Closed, the world's own term stands still.
    game().ChangeTabs("main");
    Frames(1);
    const HugeNumber closed = data().dreadlingDamageMonsterWorld;
    Seconds(2);
    EXPECT_EQ(data().dreadlingDamageMonsterWorld, closed);
}

TEST_F(SideWorlds, MonsterWorldSavesSecondRecordEveryFiveRealSeconds) {
    Open("monsterWorld");
    game().saveTime = -1e9f;  // the driver's own autosave out of the way
    // The trace keeps only its latest lines, so each count starts from an empty one.
    SaveSystem::logText.clear();
    Seconds(12);
    EXPECT_EQ(Count(SaveSystem::logText, "Save Started"), 2);

    // A paused game still saves: the timer counts real time.
    scene().time.timeScale = 0;
    SaveSystem::logText.clear();
    Seconds(6);
    EXPECT_EQ(Count(SaveSystem::logText, "Save Started"), 1);
    EXPECT_TRUE(std::isfinite(monster().saveTime));
    scene().time.timeScale = 1;
}

TEST_F(SideWorlds, TextsFollowTheLanguage) {
    Open("monsterWorld");
    monster().ChangeTabs("upgrade");
    Frames(1);
    EXPECT_NE(Label(monster().upgradeText[3]).find("Wrath"), std::string::npos);
    ASSERT_TRUE(scene().Get<engine::Localization>().SetLanguage("Portuguese"));
    Frames(1);
    EXPECT_NE(Label(monster().upgradeText[3]).find("Ira"), std::string::npos) << Label(monster().upgradeText[3]);
    EXPECT_NE(Label(monster().upgradeText[3]).find("Custo"), std::string::npos);
    EXPECT_NE(Label(monster().softCapText).find("menos medo"), std::string::npos) << Label(monster().softCapText);
}

TEST_F(SideWorlds, PagesCountScreenChangesAndGoBackToTheHub) {
    Open("darkWorld");
    EXPECT_TRUE(Shown(dark().mainGroup));
    int changes = data().screenChangeAmount;
    dark().ChangeTabs("main");  // already shown
    EXPECT_EQ(data().screenChangeAmount, changes);
    Tap("ButtonsTab()");  // the Dark World keeps its tabs in its buttons menu
    changes = data().screenChangeAmount;
    Tap("ChangeTabs(upgrade)");
    EXPECT_EQ(data().screenChangeAmount, changes + 1);
    EXPECT_TRUE(Shown(dark().upgradeGroup));
    EXPECT_FALSE(Shown(dark().mainGroup));
    changes = data().screenChangeAmount;
    Tap("ButtonsTab()");
    changes = data().screenChangeAmount;
    Tap("ChangeTabs(under)");
    EXPECT_EQ(data().screenChangeAmount, changes + 1);
    EXPECT_TRUE(Shown(hub().underworldGroup));
    EXPECT_FALSE(Shown(dark().canvas));
    // Opened again, the world shows its tap page.
    hub().ChangeTabs("darkWorld");
    Frames(1);
    EXPECT_TRUE(Shown(dark().mainGroup));

    // The Monster World's upgrade tab switches every time it is pressed, its tap page once.
    const struct {
        const char* world;
        const char* tab;
        int counted;  // of two presses in a row
    } twice[] = {{"darkWorld", "upgrade", 1}, {"monsterWorld", "upgrade", 2}, {"monsterWorld", "main", 1}};
    for (const auto& t : twice) {
        Open(t.world);
        SideWorld& world = std::string(t.world) == "darkWorld" ? dark() : monster();
        world.ChangeTabs(std::string(t.tab) == "main" ? "upgrade" : "main");
        changes = data().screenChangeAmount;
        world.ChangeTabs(t.tab);
        world.ChangeTabs(t.tab);
        EXPECT_EQ(data().screenChangeAmount, changes + t.counted) << t.world << " " << t.tab;
        EXPECT_TRUE(Shown(std::string(t.tab) == "main" ? world.mainGroup : world.upgradeGroup));
    }
}

TEST_F(SideWorlds, ATapFloatsWhatItMultipliedBy) {
    data().darkSanity = HugeNumber(0.01);
    Open("darkWorld");
    Tap("ClickDarkWorld");
    ASSERT_EQ(dark().target->children().size(), 1u);
    engine::Node& number = *dark().target->children()[0];
    EXPECT_NE(number.GetComponent<engine::Label>()->text.find(">+1.010x<"), std::string::npos);
    const engine::Vec2 tapped = node("ClickDarkWorld").Center();
    EXPECT_NEAR(number.Center().x, tapped.x, 10);  // it has only begun to rise
    EXPECT_NEAR(number.Center().y, tapped.y, 40);
    Seconds(2);  // it rises, fades and is gone
    EXPECT_TRUE(dark().target->children().empty());

    Open("monsterWorld");
    Tap("Click");
    EXPECT_EQ(monster().target->children().size(), 1u);
}

// Quick taps in either world float their numbers upright to the end and apart from each other,
// as the main screen's do.
TEST_F(SideWorlds, QuickTapsFloatTheirNumbersUprightAndApart) {
    for (const char* world : {"darkWorld", "monsterWorld"}) {
        SCOPED_TRACE(world);
        Open(world);
        SideWorld& w = std::string(world) == "darkWorld" ? dark() : monster();
        const std::string click = std::string(world) == "darkWorld" ? "ClickDarkWorld" : "Click";
        for (int i = 0; i < 3; ++i) Tap(click);
        std::vector<engine::Node*> numbers;
        for (engine::Node* n : w.target->children())
            if (!n->destroyed()) numbers.push_back(n);
        ASSERT_EQ(numbers.size(), 3u);
        // Drawn rects, with the scale about the middle.
        const auto drawn = [](const engine::Node& n) {
            const engine::Vec2 c = n.Center();
            const float wide = n.rect.sizeDelta.x * n.localScale.x, high = n.rect.sizeDelta.y * n.localScale.y;
            return engine::Rect{c.x - wide / 2, c.y - high / 2, wide, high};
        };
        const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        };
        for (int frame = 0; frame < 40 && !numbers[0]->destroyed(); ++frame) {
            for (size_t a = 0; a < numbers.size(); ++a) {
                if (numbers[a]->destroyed()) continue;
                EXPECT_EQ(numbers[a]->localRotationZ, 0) << a;
                for (size_t b = a + 1; b < numbers.size(); ++b) {
                    if (numbers[b]->destroyed()) continue;
                    EXPECT_TRUE(apart(drawn(*numbers[a]), drawn(*numbers[b]))) << a << " and " << b;
                }
            }
            Frames(1);
        }
        Seconds(2);
    }
}

TEST_F(SideWorlds, TheDarkWorldsTabsFoldBehindItsButtonsMenu) {
    Open("darkWorld");
    EXPECT_FALSE(Shown(dark().buttonsMenu));
    EXPECT_EQ(Label(dark().buttonsText), "+");
    Tap("ButtonsTab()");  // open: the world empties, the tabs show
    EXPECT_TRUE(Shown(dark().buttonsMenu));
    EXPECT_FALSE(Shown(dark().mainGroup));
    EXPECT_EQ(Label(dark().buttonsText), "-");
    Tap("ButtonsTab()");  // shut again: back to the tap page
    EXPECT_FALSE(Shown(dark().buttonsMenu));
    EXPECT_TRUE(Shown(dark().mainGroup));
    EXPECT_EQ(Label(dark().buttonsText), "+");

    // A tab taken from the menu shuts it, so the "+" opens it again rather than shutting it.
    Tap("ButtonsTab()");
    Tap("ChangeTabs(upgrade)");
    EXPECT_TRUE(Shown(dark().upgradeGroup));
    EXPECT_FALSE(Shown(dark().buttonsMenu));
    EXPECT_EQ(Label(dark().buttonsText), "+");
    Tap("ButtonsTab()");
    EXPECT_TRUE(Shown(dark().buttonsMenu));
    EXPECT_FALSE(Shown(dark().upgradeGroup));

    // Left by the menu's way back, the world opens again with the menu shut.
    Tap("ChangeTabs(under)");
    hub().ChangeTabs("darkWorld");
    Frames(1);
    EXPECT_FALSE(Shown(dark().buttonsMenu));
    EXPECT_TRUE(Shown(dark().mainGroup));
    // The Monster World keeps its tabs out and has no menu to fold them into.
    Open("monsterWorld");
    monster().ButtonsTab();
    EXPECT_TRUE(Shown(monster().mainGroup));
    EXPECT_EQ(monster().buttonsMenu, nullptr);
}

}  // namespace
