// Texts that can show at the same time on the main screen never lie on one another: the boy's
// bubble, the offline reward's message and the screen's own lines each keep their own place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/player_dialogue.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class TextsApart : public GameFixture {};

bool Intersect(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Back after an hour, the earnings tripled, and the boy talking: every one of them shown at once.
TEST_F(TextsApart, TheOfflineRewardsMessageAndTheBoysBubbleKeepApart) {
    FriendAtRest();
    data().productionUpgrade2Level = 1;
    data().productionUpgrade2Power = 1;
    RelaunchLater(3600);
    Frames(1);
    ASSERT_TRUE(shown("offlinePopup"));
    Tap("OverlayCanvas/offlinePopup/card/rewardAdGroup/GetBoost");
    auto& boy = *scene().FindObjectOfType<PlayerDialogue>();
    ASSERT_TRUE(FramesUntil([&] { return boy.wordOn; }, 20));

    const char* const kTexts[] = {"MainCanvas/mainMenuGroup/PlayerDialogue/bubble", "rewardText", "progressText",
                                  "clickValueText"};
    std::vector<const engine::Node*> up;
    for (const char* name : kTexts) {
        const engine::Node& n = node(name);
        EXPECT_TRUE(n.activeInHierarchy()) << name << " is not shown";
        up.push_back(&n);
    }
    for (size_t a = 0; a < up.size(); ++a)
        for (size_t b = a + 1; b < up.size(); ++b)
            EXPECT_FALSE(Intersect(up[a]->WorldRect(), up[b]->WorldRect())) << up[a]->Path() << " and " << up[b]->Path();
}

}  // namespace
