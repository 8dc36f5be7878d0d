// The shop screen: its texts, bars, grey filters and arrows, and buying through its buttons.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/boss_roster.hpp"
#include "core/notation.hpp"
#include "core/page_manager.hpp"
#include "engine/localization.hpp"
#include "tests/progression/shop_fixture.hpp"

namespace {

using Shop = UpgradeManager;

// Each test starts with the shop tab open and one frame already run, so widget texts can be read
// at once. After a test changes data, it has to run another frame before it reads a widget.
class UpgradeScreenTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        game().ChangeTabs("upgrade");
        Frames(1);
    }
    // Tiers count from 0 here, while the save fields and node names count from 1: tier(f, 1) goes
    // with clickUpgrade2Level and "tierII". The reference is const, but the labels it points to
    // are the live ones and can still be written.
    const Shop::TierWidgets& tier(Shop::Family f, int i) { return shop().familyWidgets[f].tiers[i]; }
    float fill(Shop::Family f, int i) { return tier(f, i).bar->fillAmount(); }
    // The result is bare hex digits with no leading '#', so it compares directly with a string
    // such as "C56767".
    std::string arrow(int index) { return engine::ToHtmlColor(shop().nextArrows[index]->color); }
};

// However the shop was left, scrolled down by a lesson or by the jump to the charms, it opens
// again at its first card, the Bat.
TEST_F(UpgradeScreenTest, ItOpensAgainAtTheBatWhereverItWasLeft) {
    FriendAtRest();
    // Each entry pairs a name for the failure trace with the scroll itself. The lambdas run inside
    // the loop, once the shop is open again, and not while this table is built.
    const std::pair<const char*, std::function<void()>> kLeft[] = {
        {"a lesson's card", [&] { game().friend_->upgradePage.SetPage(3); }},
        {"the charms", [&] { Tap("ScrollTo(0)"); }},
    };
    for (const auto& [where, scroll] : kLeft) {
        SCOPED_TRACE(where);
        game().ChangeTabs("upgrade");
        Frames(1);
        scroll();
        Frames(1);
        // Position 1 is the top of the list and 0 the bottom. Without this check a scroll that did
        // nothing would let the test pass, since the list would still be at 1.
        ASSERT_LT(shop().scrollRect->verticalNormalizedPosition(), 1);
        game().ChangeTabs("main");
        Frames(1);
        Tap("ChangeTabs(upgrade)");
        EXPECT_EQ(shop().scrollRect->verticalNormalizedPosition(), 1);
        // The parent of the page node is the whole card, so the check covers more than the
        // carousel alone. An empty answer means that nothing in the card is out of reach.
        EXPECT_TRUE(session().Unreachable(*shop().familyWidgets[Shop::kClick].page->node().parent()).empty())
            << "the Bat's card is in sight";
    }
}

TEST_F(UpgradeScreenTest, PowerTextsShowWhatALevelGives) {
    struct Case {
        Shop::Family family;
        int tier;
        const char* text;
    };
    const Case cases[] = {
        {Shop::kClick, 2, "+25 sanity per tap"},
        {Shop::kProduction, 4, "+250 sanity per second"},
        {Shop::kClickCount, 3, "+1000 sanity every 23 taps"},
        {Shop::kMonsterPenetration, 3, "+75 damage to the Dreadlings"},
        // A stored fraction shows as the per cent it adds: 0.1 is +10 %.
        {Shop::kBloodPotion, 0, "+10.00% sanity per second"},
        {Shop::kBloodPotion, 3, "+250.00% sanity per second"},
        {Shop::kClickBoost, 0, "+1.00% sanity per tap"},
        {Shop::kClickBoost, 4, "+75.00% sanity per tap"},
    };
    for (const Case& c : cases) EXPECT_EQ(tier(c.family, c.tier).powerText->text, c.text);
    // A small price is written as a plain whole number, a large one with two decimals and a
    // suffix.
    EXPECT_EQ(tier(Shop::kClick, 0).costText->text, "10");
    EXPECT_EQ(tier(Shop::kBloodPotion, 4).costText->text, "10.00Qa");
}

// Each level of the two chance upgrades is one point of a tap's roll, 1 in 999: the per cent it
// truly adds, written as the fraction families write theirs.
TEST_F(UpgradeScreenTest, ChanceUpgradesShowTheTruePercentPerLevel) {
    Frames(1);
    // One point is 100 / 999 = 0.1001 per cent, which two decimals show as 0.10.
    EXPECT_EQ(shop().singleWidgets[Shop::kCritical].description->text, "150x critical tap +0.10% chance");
    EXPECT_EQ(shop().singleWidgets[Shop::kRandomBoost].description->text, "Odd luck: boost chance +0.10% per tap");
}

TEST_F(UpgradeScreenTest, BuyTextsShowTheCountOfTheMode) {
    // The starting mode shows its fixed count whatever the balance: the same purse gives "Buy (0)"
    // a few lines on, when the mode turns to the most it can pay for.
    EXPECT_EQ(tier(Shop::kClick, 0).maxText->text, "Buy (5)");
    shop().buyMode = Shop::kBuyMax;
    Frames(1);
    EXPECT_EQ(tier(Shop::kClick, 0).maxText->text, "Buy (0)");
    Give(30, 30);
    Frames(1);
    // The first level costs 10, yet 30 pays for two levels and not three, so the count is not
    // simply the balance divided by the starting price.
    EXPECT_EQ(tier(Shop::kClick, 0).maxText->text, "Buy (2)");
    EXPECT_EQ(shop().singleWidgets[Shop::kCritical].maxText->text, "Buy (0)");
}

// A refresh makes a text again only when a value it shows has changed: an unchanged label keeps
// whatever it holds, a changed value rewrites it, a switch of language rewrites them all.
TEST_F(UpgradeScreenTest, ATextIsWrittenOnlyWhenAValueItShowsChanges) {
    shop().buyMode = Shop::kBuyMax;
    Give(1e6, 1e6);
    Frames(1);
    // The price is watched on tier 1 and the other two labels on tier 0. Raising tier 0's level
    // below must then rewrite its own labels and leave the price of tier 1 alone.
    engine::Label& cost = *tier(Shop::kClick, 1).costText;
    engine::Label& buy = *tier(Shop::kClick, 0).maxText;
    engine::Label& level = *tier(Shop::kClick, 0).amountText;
    // The marker is a text no refresh would produce, so finding it later proves that the label was
    // not written in between.
    for (engine::Label* label : {&cost, &buy, &level}) label->text = "untouched";
    data().coins = data().coins + HugeNumber(1);  // still buys as many levels
    Frames(1);
    for (engine::Label* label : {&cost, &buy, &level}) EXPECT_EQ(label->text, "untouched");

    // The level is set straight in the data, without a purchase, so the refresh has to notice the
    // change by itself.
    data().clickUpgrade1Level = 3;
    Frames(1);
    EXPECT_EQ(level.text, "3");
    // The expected count is asked of the shop, since it depends on both the new level and the
    // balance.
    EXPECT_EQ(buy.text, "Buy (" + shop().BuyClickUpgradeMaxCount(0).ToString() + ")");
    data().coins = HugeNumber(1e9);  // a balance that buys more
    Frames(1);
    EXPECT_EQ(buy.text, "Buy (" + shop().BuyClickUpgradeMaxCount(0).ToString() + ")");
    EXPECT_EQ(cost.text, "untouched");  // tier 1's price has not moved

    scene().Get<engine::Localization>().SetLanguage("Portuguese");
    Frames(1);
    // The price is the same as before, so only the switch of language can have replaced the marker
    // here.
    EXPECT_EQ(cost.text, scene().Get<Notation>().Format(shop().families[Shop::kClick].Cost[1], "F0"));
    // rfind with position 0 tests for a prefix: it gives 0 on a match at the start and npos
    // otherwise. The count after the bracket is left open.
    EXPECT_EQ(buy.text.rfind(scene().Get<engine::Localization>().Text("buy") + " (", 0), 0u);
}

TEST_F(UpgradeScreenTest, BarsFillWithSanityAgainstThePrice) {
    struct Case {
        double coins;
        float click, production;
    };
    // Click tier 0 costs 10, production tier 0 costs 25.
    const Case cases[] = {{0.1, 0.01f, 0.004f}, {0.05, 0, 0.002f}, {0.02, 0, 0}, {0.125, 0.0125f, 0.005f}, {50, 1, 1}, {200, 1, 1}};
    // Fill is balance / price, capped at 1: 0.125 gives 0.0125 and 0.005, while 50 / 10 = 5 shows
    // as 1. Very small fills drop to 0, at a different point for each family: with 0.05 the click
    // bar's 0.005 becomes 0, but the production bar keeps its 0.002.
    for (const Case& c : cases) {
        data().coins = HugeNumber(c.coins);
        Frames(1);
        EXPECT_FLOAT_EQ(fill(Shop::kClick, 0), c.click) << c.coins;
        EXPECT_FLOAT_EQ(fill(Shop::kProduction, 0), c.production) << c.coins;
    }
    // A bar's colour follows its fill.
    Frames(1);
    // The last case left 200 against a price of 10, so the bar is full and its colour is the
    // gradient's at 1.
    EXPECT_EQ(tier(Shop::kClick, 0).bar->color, shop().gradient.Evaluate(1));
}

TEST_F(UpgradeScreenTest, TimeBoostsAtFiveShowMaxButKeepTheirBar) {
    // At level 5 the price text gives way to "Max", but the bar still measures the balance against
    // the price of that level: 1.6e6 / 3.2e6 = 0.5.
    data().lfTimeBoostLevel = 5;
    data().coins = HugeNumber(1.6e6);  // half of 1e5 × 32
    data().criticalLevel = 2;
    Frames(1);
    const auto& lf = shop().singleWidgets[Shop::TimeBoostSingle(Boss::Longfingers)];
    EXPECT_EQ(lf.costText->text, "Max");
    EXPECT_FLOAT_EQ(lf.bar->fillAmount(), 0.5f);
    EXPECT_EQ(lf.description->text, "More time against Longfingers (+4 seconds)");
    EXPECT_EQ(shop().singleWidgets[Shop::TimeBoostSingle(Boss::Scarecrow)].description->text, "More time against the Scarecrow (+6 seconds)");
    EXPECT_EQ(shop().singleWidgets[Shop::TimeBoostSingle(Boss::Scarecrow)].costText->text, "10.00M");
    // Two levels take the multiplier from 150 to 156.
    EXPECT_EQ(shop().singleWidgets[Shop::kCritical].description->text.rfind("156x ", 0), 0u);
    // The amount stays 0 although criticalLevel is 2: this row does not count that field. Its
    // buttons raise criticalChanceLevel.
    EXPECT_EQ(shop().singleWidgets[Shop::kCritical].amountText->text, "0");
}

TEST_F(UpgradeScreenTest, GreyFiltersLiftAtLevelOneHundred) {
    // clickUpgrade2Level belongs to tier index 1, and it decides the lock of the tier after it,
    // index 2. 99 is the last level that still keeps the filter on.
    data().clickUpgrade2Level = 99;
    Frames(1);
    EXPECT_TRUE(tier(Shop::kClick, 2).grayFilter->activeSelf());
    // Production has its own levels, so nothing done in the click family lifts this filter.
    EXPECT_TRUE(tier(Shop::kProduction, 1).grayFilter->activeSelf());
    data().clickUpgrade2Level = 100;
    Frames(1);
    EXPECT_FALSE(tier(Shop::kClick, 2).grayFilter->activeSelf());
    // The pointer is null for a first tier, so code that walks the tiers has to test it before
    // use.
    EXPECT_EQ(tier(Shop::kClick, 0).grayFilter, nullptr) << "the first tier is never locked by a tier before";
}

TEST_F(UpgradeScreenTest, TheArrowCallsToTheNextTierWhileItHasNoLevel) {
    // The starting colour is recorded and not spelled out, because the point is only that a
    // refresh leaves it alone.
    const std::string initial = arrow(0);
    Frames(1);
    EXPECT_EQ(arrow(0), initial) << "no tier at 100: the arrow keeps its colour";
    data().clickUpgrade1Level = 100;
    Frames(1);
    EXPECT_EQ(arrow(0), "C56767");
    PageManager& pages = *shop().familyWidgets[Shop::kClick].page;
    pages.Next();
    Frames(1);
    // From the second page the next tier is the third, which is still locked, so the arrow stops
    // calling although tier II has no level yet.
    EXPECT_EQ(arrow(0), "FFFFFF");
    pages.Prev();
    // Back on the first page the arrow would call again. One level in tier II is enough to quiet
    // it.
    data().clickUpgrade2Level = 1;
    Frames(1);
    EXPECT_EQ(arrow(0), "FFFFFF");
    // The blood potion family owns the last arrow, the click boost the one before.
    data().bloodPotion1Level = 100;
    Frames(1);
    EXPECT_EQ(arrow(5), "C56767");
}

TEST_F(UpgradeScreenTest, EveryBuyButtonBuysFromTheScreen) {
    const std::string list = "MainCanvas/upgradeGroup/scrollRect/content/";
    Give(1e40, 1e40);
    // The second tiers open only when the first stands at 100, so each family's first tier is
    // raised before its tier II buttons are tried.
    for (int PlayerData::*level : {&PlayerData::clickUpgrade1Level, &PlayerData::productionUpgrade1Level,
                                   &PlayerData::clickCount1Level, &PlayerData::monsterPenetration1Level,
                                   &PlayerData::clickBoost1Level, &PlayerData::bloodPotion1Level})
        data().*level = 100;
    // The path is relative to the scrolled list. The level is a pointer to member, so one loop can
    // read a different save field for each button.
    struct Button {
        const char* path;
        int PlayerData::*level;
        int bought;
    };
    // Plain buttons buy one level. The Max buttons buy five, the count of the mode the shop starts
    // in, which this test never changes.
    const Button buttons[] = {
        {"batUpgradePageCard/batUpgradePage/tierII/BuyClickUpgrade(1)", &PlayerData::clickUpgrade2Level, 1},
        {"batUpgradePageCard/batUpgradePage/tierII/BuyClickUpgradeMax(1)", &PlayerData::clickUpgrade2Level, 5},
        {"dreamEaterUpgradePageCard/dreamEaterUpgradePage/tierII/BuyProductionUpgrade(1)",
         &PlayerData::productionUpgrade2Level, 1},
        {"dreamEaterUpgradePageCard/dreamEaterUpgradePage/tierII/BuyProductionUpgradeMax(1)",
         &PlayerData::productionUpgrade2Level, 5},
        {"ghostUpgradePageCard/ghostUpgradePage/tierII/BuyDoubleClickUpgrade(1)", &PlayerData::clickCount2Level, 1},
        {"ghostUpgradePageCard/ghostUpgradePage/tierII/BuyClickCountUpgradeMax(1)", &PlayerData::clickCount2Level, 5},
        {"luciferUpgradePageCard/luciferUpgradePage/tierII/BuyMonsterPenetration(1)",
         &PlayerData::monsterPenetration2Level, 1},
        {"luciferUpgradePageCard/luciferUpgradePage/tierII/BuyMonsterPenetrationMax(1)",
         &PlayerData::monsterPenetration2Level, 5},
        {"theEyeUpgradePageCard/theEyeUpgradePage/tierII/ClickBoostUpgrade(1)", &PlayerData::clickBoost2Level, 1},
        {"theEyeUpgradePageCard/theEyeUpgradePage/tierII/ClickBoostMax(1)", &PlayerData::clickBoost2Level, 5},
        {"reaperUpgradePageCard/reaperUpgradePage/tierII/BloodPotionUpgrade(1)", &PlayerData::bloodPotion2Level, 1},
        {"reaperUpgradePageCard/reaperUpgradePage/tierII/BuyBloodPotionMax(1)", &PlayerData::bloodPotion2Level, 5},
        {"BuyCritRow/BuyCrit", &PlayerData::criticalChanceLevel, 1},
        {"BuyCritRow/BuyCritChangeMax", &PlayerData::criticalChanceLevel, 5},
        {"BuyRandomBoostRow/BuyRandomBoost", &PlayerData::boostChanceLevel, 1},
        {"BuyRandomBoostRow/BuyBoostChangeMax", &PlayerData::boostChanceLevel, 5},
        {"timeBoosts/BuyLfTimeBoostRow/BuyLfTimeBoost", &PlayerData::lfTimeBoostLevel, 1},
        {"timeBoosts/BuyScTimeBoostRow/BuyScTimeBoost", &PlayerData::scTimeBoostLevel, 1},
        {"timeBoosts/BuyWitchTimeBoostRow/BuyWitchTimeBoost", &PlayerData::witchTimeBoostLevel, 1},
    };
    for (const Button& b : buttons) {
        const std::string path = list + b.path;
        // Scroll the card into view and turn its carousel to the tier, as a player would.
        engine::Node& button = node(path);
        // This is the button's distance below the top edge of the view. Scrolling by 400 less
        // leaves it 400 below that edge: at 1500 the list moves by 1100.
        const float top = button.WorldRect().y - shop().scrollRect->node().WorldRect().y;
        shop().scrollRect->ScrollBy(top - 400);
        Frames(1);
        // The walk goes from the button up to the root. Buttons in a carousel meet its PageManager
        // on the way, while the charm and time boost rows meet none and stay as they are.
        for (engine::Node* n = &button; n; n = n->parent())
            if (auto* pages = n->GetComponent<PageManager>()) {
                pages->SetPage(1);
                Frames(1);
            }
        // Levels pile up from one row to the next: clickUpgrade2Level goes 0, 1, 6. Only the
        // difference made by this tap is compared.
        const int before = data().*b.level;
        Tap(path);
        EXPECT_EQ(data().*b.level - before, b.bought) << b.path;
    }
}

TEST_F(UpgradeScreenTest, ThePagesOfACarouselComeInTurnAndPutTheHintAway) {
    const std::string card = "MainCanvas/upgradeGroup/scrollRect/content/batUpgradePageCard/";
    Give(1e9, 1e9);
    // Tier index 2 is locked while the tier before it is below 100, so the money does not help and
    // the call brings up the hint.
    shop().BuyClickUpgrade(2);
    EXPECT_TRUE(hintShown(Shop::kHintClick));
    Tap(card + "clickPercentTab");
    EXPECT_FALSE(hintShown(Shop::kHintClick)) << "a tap puts the hint away";
    // The refused purchase brings the hint back, so that the Next arrow has one to put away.
    shop().BuyClickUpgrade(2);
    Frames(1);
    Tap(card + "Next");
    EXPECT_EQ(shop().familyWidgets[Shop::kClick].page->m_Page, 1);
    EXPECT_FALSE(hintShown(Shop::kHintClick));
    EXPECT_TRUE(shown(card + "batUpgradePage/tierII"));
    EXPECT_FALSE(shown(card + "batUpgradePage/tierI"));
}

TEST_F(UpgradeScreenTest, TheModeButtonAndTheShortcutsWork) {
    Tap("MainCanvas/upgradeGroup/ChangeBuyMode");
    EXPECT_EQ(text("MainCanvas/upgradeGroup/ChangeBuyMode/buyModeText"), "10");
    Tap("MainCanvas/upgradeGroup/ScrollTo(0)");
    EXPECT_EQ(shop().scrollRect->verticalNormalizedPosition(), 0);
    Tap("MainCanvas/upgradeGroup/ScrollTo(1)");
    EXPECT_EQ(shop().scrollRect->verticalNormalizedPosition(), 1);
    // From elsewhere the shortcut opens the shop first.
    game().ChangeTabs("main");
    Frames(1);
    // Called directly, because the shortcut's own button lies inside upgradeGroup and cannot be
    // tapped from the main screen.
    shop().ScrollTo(0);
    Frames(1);
    EXPECT_TRUE(shown("upgradeGroup"));
    EXPECT_EQ(shop().scrollRect->verticalNormalizedPosition(), 0);
}

}  // namespace

namespace {

TEST_F(UpgradeScreenTest, ABuyBurstsIntoSpinningSpritesThatFadeAndGo) {
    Give(100, 100);
    shop().BuyClickUpgrade(0);
    Frames(1);
    // The reference and the image pointers below are good only while the burst lives. The last
    // check therefore looks it up by name again and does not touch them.
    engine::Node& burst = *shop().burstTarget[0]->Find("burstFx");
    std::vector<engine::Image*> sprites;
    for (engine::Node* child : burst.children()) sprites.push_back(child->GetComponent<engine::Image>());
    // An assert, since the lines below index sprites[0].
    ASSERT_EQ(sprites.size(), 2u);
    for (engine::Image* image : sprites) {
        const std::string& sprite = image->sprite;
        EXPECT_TRUE(sprite == "ghost" || sprite == "skull") << sprite;
    }
    // The times add up: still opaque at about 0.7 seconds, fading at 1.2, gone by 1.8.
    Seconds(0.7);
    EXPECT_EQ(sprites[0]->color.a, 1) << "the fade starts halfway";
    EXPECT_GT(sprites[0]->node().localScale.x, 0.3f);
    Seconds(0.5);
    EXPECT_LT(sprites[0]->color.a, 0.8f);
    Seconds(0.6);
    EXPECT_EQ(shop().burstTarget[0]->Find("burstFx"), nullptr);
}

}  // namespace
