// A popup drawn over a screen takes the presses that fall on it: a press on its empty parts
// never reaches the buttons of the screen it covers.
#include <gtest/gtest.h>

#include "engine/widgets.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

bool Within(const engine::Node* n, const engine::Node& ancestor) {
    for (; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

class PopupsTakePresses : public GameFixture {};

TEST_F(PopupsTakePresses, NoPressReachesTheButtonsUnderAnOpenPopup) {
    FriendAtRest();
    struct Row {
        const char* screen;
        const char* opener;  // the button that opens the popup
        const char* popup;
        const char* closer;  // the button that puts it away, inside it
    };
    const Row rows[] = {
        {"awakening", "MainCanvas/awakeningGroup/Awakening", "MainCanvas/awakeningGroup/errorGroup", "card/CloseErrorPopup"},
        {"awakening", "MainCanvas/awakeningGroup/OpenTab", "MainCanvas/awakeningGroup/awakeningTab", "CloseTab"},
        {"bravery", "MainCanvas/bravery/Prestige", "MainCanvas/bravery/errorGroup", "card/CloseErrorPopup"},
        {"monster", "MainCanvas/monsterShopGroup/OpenShop", "MainCanvas/monsterShopGroup/shopTab", "CloseShop"},
        {"boss", "OpenSplashArt(longfingers)", "MainCanvas/bossScreenGroup/lfSplashArt", "CloseSplashArt()"},
    };
    data().coinsCollected = HugeNumber(1e7);  // Longfingers awake
    // One level of each upgrade the Friend would otherwise send the player to buy.
    data().clickBoost1Level = data().bloodPotion1Level = data().monsterPenetration1Level = data().criticalChanceLevel = 1;
    QuietAchievements();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.popup);
        game().ChangeTabs(row.screen);
        Seconds(1);
        Tap(row.opener);
        Seconds(1);  // the popup has settled
        const engine::Node& popup = node(row.popup);
        ASSERT_TRUE(popup.activeInHierarchy());
        int covered = 0;
        for (engine::Node* n : engine::DrawOrder(scene())) {
            if (n == &popup) break;  // what is drawn over the popup is not covered by it
            auto* button = n->GetComponent<engine::Button>();
            if (!button || !button->interactable || Within(n, popup) || !popup.WorldRect().Contains(n->Center())) continue;
            ++covered;
            EXPECT_TRUE(Within(engine::HitTest(scene(), n->Center()), popup)) << n->Path() << " takes a press through it";
        }
        EXPECT_GT(covered, 0) << "the popup covers some button of its screen";
        Tap(std::string(row.popup) + "/" + row.closer);
        Seconds(1);
    }
}

}  // namespace
