// The fights' tab bar: which tab each button leaves shown, the tab set of the open fight, the
// night coins counters, the boss still in reach with a tab open, no key shown as text, and a
// fight played from a saved record through its buttons back into the saved record.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_upgrades_manager.hpp"
#include "core/ui_kit.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class BossTabs : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        for (const BossRow& b : kBosses) data().*b.health = FullHealth(b, data());
        Frames(1);
    }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    BossUpgradesManager& tabs() { return *scene().FindObjectOfType<BossUpgradesManager>(); }
    void Open(Boss b) {
        fights().ReturnButton(std::string(Roster(b).key));
        Frames(1);
    }
    // The tabs shown across every boss's set, as "<boss index>:<tab>".
    std::vector<std::string> ShownTabs() {
        std::vector<std::string> out;
        BossUpgradesManager& t = tabs();
        for (size_t i = 0; i < kBossCount; ++i)
            for (auto [name, node] : {std::pair{"main", t.mainTab[i]}, {"shop", t.shopTab[i]}, {"stats", t.statsTab[i]}})
                if (node->activeSelf()) out.push_back(std::to_string(i) + ":" + name);
        return out;
    }
    std::string Arrow() { return tabs().upTab->sprite; }
    std::vector<std::string> Tabs(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }
};

TEST_F(BossTabs, EachButtonLeavesOneTabOfTheOpenBossShown) {
    Open(Boss::Witch);
    EXPECT_EQ(tabs().tabIndex, 2);
    EXPECT_FALSE(tabs().isOpen);
    EXPECT_TRUE(tabs().mainTab[2]->activeInHierarchy());  // folded away
    EXPECT_FALSE(tabs().shopTab[2]->activeInHierarchy());
    EXPECT_EQ(Arrow(), "arrowUp");
    scene().time.timeScale = 0;  // as under the fights' lesson: the panel still moves

    struct Step {
        const char* tab;
        bool open;
        const char* shown;
        const char* arrow;
    };
    const Step steps[] = {
        {"mainTab", true, "2:main", "arrowDown"},  // unfolds on the notes
        {"mainTab", false, "2:main", "arrowUp"},   // and folds again
        {"shop", true, "2:shop", "arrowUp"},       // the shop opens it without turning the arrow
        {"stats", true, "2:stats", "arrowUp"},
        {"shop", true, "2:shop", "arrowUp"},
        {"mainTab", false, "2:main", "arrowUp"},  // open before: folds
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.tab) + (s.open ? " opens" : " folds"));
        Tap(std::string("OpenUpgradeTab(") + s.tab + ")");
        Seconds(0.5);  // the panel settles
        EXPECT_EQ(tabs().isOpen, s.open);
        EXPECT_EQ(ShownTabs(), Tabs({s.shown}));
        EXPECT_EQ(Arrow(), s.arrow);
        // Unfolded while open, folded away while closed.
        EXPECT_FLOAT_EQ(tabs().shopTab[2]->parent()->localScale.y, s.open ? 1 : 0);
    }
    // Not a tab: nothing changes.
    tabs().OpenUpgradeTab("shop");
    tabs().OpenUpgradeTab("witch");
    tabs().OpenUpgradeTab("");
    EXPECT_TRUE(tabs().isOpen);
    EXPECT_EQ(ShownTabs(), Tabs({"2:shop"}));
    tabs().DisableTabs();
    EXPECT_TRUE(ShownTabs().empty());
}

// The row slides while the panel folds and unfolds: a press that began on a tab button opens that
// tab, and the unfolding panel's buttons take no press until they stand where they are drawn.
TEST_F(BossTabs, PressesDuringTheFoldLandOnWhatWasPressed) {
    Open(Boss::Scarecrow);
    Tap("OpenUpgradeTab(mainTab)");  // unfolds: the row rises from the bottom
    const engine::Vec2 before = node("OpenUpgradeTab(shop)").Center();
    ASSERT_TRUE(session().PointerDownOn("OpenUpgradeTab(shop)"));
    Frames(3);
    ASSERT_NE(node("OpenUpgradeTab(shop)").Center().y, before.y) << "the row is still sliding";
    session().PointerUp();
    Frames(1);
    EXPECT_EQ(ShownTabs(), Tabs({"1:shop"}));

    Tap("OpenUpgradeTab(stats)");
    Tap("OpenUpgradeTab(shop)");  // unfolds again from nothing
    engine::Node& buy = *tabs().shopTab[1]->children().front();
    ASSERT_NE(buy.GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(session().Unreachable(buy), "") << "squashed, it takes no press";
    Seconds(0.5);
    EXPECT_EQ(session().Unreachable(buy), "");
}

// Entering a fight selects its tab set; every way out hides them all and keeps the index.
TEST_F(BossTabs, EntriesAndExitsSelectTheTabSet) {
    auto shownSets = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < kBossCount; ++i)
            if (tabs().tabSets[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    };
    Open(Boss::Edward);
    EXPECT_EQ(shownSets(), std::vector<int>{4});
    EXPECT_EQ(tabs().tabIndex, 4);
    EXPECT_TRUE(shown("edwardTab"));
    fights().BackButton("edward");
    Frames(1);
    EXPECT_TRUE(shownSets().empty());
    EXPECT_EQ(tabs().tabIndex, 4);

    Open(Boss::Friend);
    EXPECT_EQ(shownSets(), std::vector<int>{12});
    Tap("OpenUpgradeTab(shop)");
    EXPECT_EQ(ShownTabs(), Tabs({"12:shop"}));
    fights().BackMenuCooldown();
    EXPECT_TRUE(shownSets().empty());

    Open(Boss::Longfingers);
    fights().ReturnButton("nobody");  // no fight opens: no set stays
    EXPECT_TRUE(shownSets().empty());
    EXPECT_EQ(tabs().tabIndex, 0);
}

TEST_F(BossTabs, CountersShowTheNightCoinsOnlyWhileTheFightsAreShown) {
    data().nightCoins = 12345;
    Open(Boss::Meow);
    for (engine::Label* counter : tabs().nightCoinsText) EXPECT_EQ(counter->text, "12345.00");
    fights().BackButton("meow");
    data().nightCoins = 7;
    Frames(2);
    for (engine::Label* counter : tabs().nightCoinsText) EXPECT_EQ(counter->text, "12345.00");
}

// With any tab open, a tap aimed at the boss reaches the boss, and a blow draws blood there.
TEST_F(BossTabs, TheBossStaysInReachWithEveryTab) {
    for (Boss b : {Boss::Longfingers, Boss::Witch, Boss::Edward, Boss::Friend}) {
        const BossRow& boss = Roster(b);
        SCOPED_TRACE(boss.key);
        if (b == Boss::Friend) {
            data().reflexIsAlive = false;
            data().friendIsAlive = true;
            data().damageInFriend = 10;
        }
        Open(b);
        BossFightScene& fight = fights().fights[static_cast<size_t>(b)];
        if (tabs().isOpen) tabs().OpenUpgradeTab("mainTab");  // folded, so the notes button opens it
        Seconds(0.5);
        // Folded, the boss stands larger, and so does the place to tap it.
        const engine::Node& stage = *fight.bossObj->parent();
        EXPECT_GT(stage.localScale.x, 1);
        EXPECT_FLOAT_EQ(fight.attackButton->WorldRect().w, stage.WorldRect().w * stage.localScale.x);
        for (const char* tab : {"mainTab", "shop", "stats"}) {
            SCOPED_TRACE(tab);
            Tap(std::string("OpenUpgradeTab(") + tab + ")");
            Seconds(0.5);
            ASSERT_TRUE(tabs().isOpen);
            EXPECT_FLOAT_EQ(fight.attackButton->WorldRect().w, stage.WorldRect().w);
            fights().attackMode[static_cast<size_t>(b)] = false;
            const int taps = data().bossTapAmount;
            Tap(fight.attackButton->name);
            EXPECT_EQ(data().bossTapAmount, taps + 1);
            EXPECT_NE(fight.target->Find("bloodFx"), nullptr);
        }
        fights().BackButton(std::string(boss.key));
        Frames(1);
    }
    // The blood goes once its drops have fallen.
    Open(Boss::Witch);
    Tap("attackButton_witch");
    engine::Node& target = *fights().fights[static_cast<size_t>(Boss::Witch)].target;
    for (int frame = 0; frame < 600 && target.Find("bloodFx"); ++frame) Frames(1);
    EXPECT_EQ(target.Find("bloodFx"), nullptr);
}

// No fight shows a key: every caption on the fights reads in both languages.
TEST_F(BossTabs, EveryCaptionOfTheFightsReadsInBothLanguages) {
    const engine::Node* fightsCanvas = fights().bossFightsCanvas;
    std::set<std::string> keys;
    scene().ForEachNode([&](engine::Node& n) {
        const auto* caption = n.GetComponent<ui::LocalizedText>();
        for (const engine::Node* up = &n; caption && up; up = up->parent())
            if (up == fightsCanvas) keys.insert(caption->key);
    });
    ASSERT_GT(keys.size(), 60u);  // the notes, the items, what they do, the tabs
    for (const char* language : {"English", "Portuguese"}) {
        const engine::Localization texts(std::filesystem::path(HI_SOURCE_DIR) / "assets" / "lang", language);
        for (const std::string& key : keys) EXPECT_FALSE(texts.Text(key).empty()) << language << ": " << key;
    }
}

// A saved record with night coins: its fight is entered by the boss screen's buttons, items are
// bought and the boss tapped through theirs, and the next launch reads it all back.
TEST_F(BossTabs, AFightPlayedByItsButtonsIsSaved) {
    data().coinsCollected = HugeNumber(1e12);
    data().monsterPenetration1Level = 1;
    data().longFingerisAlive = data().scarecrowAlive = false;
    data().tutorial_morganaCheck = true;
    data().nightCoins = 600;
    Restart();
    Frames(1);
    ASSERT_EQ(data().nightCoins.ToDouble(), 600);

    Tap("ChangeTabs(boss)");
    Tap("OpenSplashArt(witch)");
    Tap("ReturnButton(witch)");
    ASSERT_TRUE(shown("witchGroup"));
    Tap("OpenUpgradeTab(shop)");
    Seconds(0.5);
    for (const char* item : {"MorganaUpgrades(0)", "MorganaUpgrades(2)", "MorganaUpgrades(3)"}) Tap(item);
    EXPECT_EQ(text("crossBowUpgradeCostText"), "34.50 NC");
    EXPECT_EQ(text("chainUpgradeCostText"), "Max");
    const double damage = fights().MonstersDamage().ToDouble();  // with the crossbow's +20
    Tap("attackButton_witch");
    const double dealt = damage * (fights().attackMode[static_cast<size_t>(Boss::Witch)] ? 0.5 : 1);
    Restart();
    Frames(1);

    const PlayerData& d = data();
    EXPECT_EQ(d.morgana_crossBowUpgradeLevel, 1);
    EXPECT_EQ(d.morgana_chainUpgradeLevel, 1);  // no regeneration to blur the health
    EXPECT_EQ(d.morgana_stonesUpgradeLevel, 1);
    EXPECT_NEAR(d.nightCoins.ToDouble(), 600 - 30 - 400 - 75 + dealt * 0.01, 1e-9);
    EXPECT_FLOAT_EQ(d.witchHealth, 5e5f - static_cast<float>(dealt));
    EXPECT_NEAR(d.morgana_damage.ToDouble(), dealt, 1e-9);
    EXPECT_EQ(d.morganaHits, 1);
    EXPECT_GE(dealt, 21);
}

}  // namespace
