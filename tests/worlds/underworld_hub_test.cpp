// The underworld hub on the running game: the world buttons and the way to the next world by
// sanity collected, the texts, and the ways out with the screen changes they count.
#include <string>

#include "../app/game_fixture.hpp"
#include "worlds/underworld_manager.hpp"

namespace {

class UnderworldHub : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        data().clickBoost1Level = data().bloodPotion1Level = data().criticalChanceLevel = 1;
    }
    UnderworldManager& hub() { return *scene().FindObjectOfType<UnderworldManager>(); }
    void OpenHub(double collected) {
        data().coinsCollected = HugeNumber(collected);
        game().ChangeTabs("under");
        Frames(2);
    }
    std::string progress() { return hub().sanityToDarkWorld->text; }
};

TEST_F(UnderworldHub, WorldsOpenAtTheSanityTheCountdownEndsAt) {
    struct Case {
        double collected;
        bool dark, monster;
        std::string text;  // how the progress text begins
        float sliderMax;
    };
    const Case cases[] = {
        {1e12 - 2e6, false, false, "2.00M more sanity gathered in all before I dare... The Dark World", 1e12f},
        {1e12, true, false, "10.00Qa more sanity gathered in all before I dare... The Monster World", 1e16f},
        {1e16, true, true, "0.00 more sanity gathered in all before I dare... The Monster World", 1e16f},
        {2e16, true, true, "Every door below is open.", 1},
    };
    for (const Case& c : cases) {
        OpenHub(c.collected);
        EXPECT_EQ(hub().darkWorldBtn->interactable, c.dark) << c.collected;
        EXPECT_EQ(hub().monsterWorldBtn->interactable, c.monster) << c.collected;
        EXPECT_EQ(progress().rfind(c.text, 0), 0u) << progress();
        EXPECT_EQ(hub().progressSlider->maxValue, c.sliderMax) << c.collected;
    }
    // All open, the bar is full at once.
    EXPECT_EQ(hub().progressSlider->value(), 1.f);
    // A locked world's button does nothing.
    OpenHub(1e6);
    Tap("ChangeTabs(darkWorld)");
    EXPECT_TRUE(Shown(hub().underworldGroup));
    EXPECT_FALSE(Shown(hub().darkWorld));
}

TEST_F(UnderworldHub, ShowsTheCurrenciesAndBoosts) {
    data().coins = HugeNumber(1500);
    data().darkSanity = HugeNumber(0.0);
    data().fear = HugeNumber(1e6);
    OpenHub(1e6);
    EXPECT_EQ(hub().limboCoinsText->text, "1500.00 sanity");
    EXPECT_EQ(hub().darkWorldCoinsText->text, "0.00 dark sanity");
    EXPECT_EQ(hub().monsterWorldCoinsText->text, "1000000.00 fear");
    EXPECT_EQ(hub().limbo_to_darkText->text, "10.00x\nsanity per second");
    EXPECT_EQ(hub().limbo_to_monsterText->text, "2.00x\ndamage to the Dreadlings");
}

TEST_F(UnderworldHub, WaysCountScreenChanges) {
    struct Case {
        const char* id;
        int changes;
        engine::Node* UnderworldManager::*shown;  // none: every world closed
    };
    const Case cases[] = {
        {"darkWorld", 2, &UnderworldManager::darkWorld},
        {"monsterWorld", 2, &UnderworldManager::monsterWorld},
        {"arena", 2, &UnderworldManager::arena},
        {"boss", 1, nullptr},
        {"limbo", 2, nullptr},
    };
    for (const Case& c : cases) {
        OpenHub(1e17);
        const int before = data().screenChangeAmount;
        hub().ChangeTabs(c.id);
        EXPECT_EQ(data().screenChangeAmount, before + c.changes) << c.id;
        for (auto page : {&UnderworldManager::darkWorld, &UnderworldManager::monsterWorld, &UnderworldManager::arena})
            EXPECT_EQ(Shown(hub().*page), page == c.shown) << c.id;
        EXPECT_FALSE(Shown(hub().underworldGroup)) << c.id;
    }
    EXPECT_TRUE(Shown(screenCanvas("main")));  // Limbo is the main screen
    // The Monster World hides the driver's header.
    OpenHub(1e17);
    Tap("ChangeTabs(monsterWorld)");
    EXPECT_FALSE(Shown(game().header));
}

}  // namespace
