// A boss victory's popups come one at a time, in an order a player can follow: the boss's last
// words and the Friend's reply, then the souls they paid, then the rating prompt. Each waits for
// the one before it to be put away, and none is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/boss_fight_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "engine/widgets.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class VictoryPopups : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        QuietAchievements();
    }
    BossFightManager& fights() { return *scene().FindObjectOfType<BossFightManager>(); }
    // Edward beaten as a player beats him: his fight opened, his health gone.
    void WinAgainstEdward() {
        fights().ReturnButton("edward");
        Frames(1);
        data().edwardHealth = -5;
    }
    // The victory's popups shown this frame; more than one at once fails the test.
    std::string Up() {
        std::vector<std::string> up;
        for (const char* popup : {"friendGroup", "popupTab", "RateBox"})
            if (shown(popup)) up.push_back(popup);
        if (up.size() > 1 && !overlapped_) {
            overlapped_ = true;  // told once, not every frame
            ADD_FAILURE() << up.front() << " and " << up.back() << " at once";
        }
        return up.empty() ? "" : up.front();
    }
    bool overlapped_ = false;
    // Frames until `popup` is the one up, checking every frame on the way.
    bool UntilUp(const std::string& popup) { return FramesUntil([&] { return Up() == popup; }, 10); }
    // Pressed as a player presses it: once nothing covers it and it takes presses.
    void Press(const std::string& name) {
        const auto pressable = [&] {
            Up();
            engine::Node* n = session().TapTarget(name);
            auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
            return button && button->interactable && session().Unreachable(*n).empty();
        };
        ASSERT_TRUE(FramesUntil(pressable, 10)) << "cannot press " << name;
        Tap(name);
    }
    // A press meant for the boy lands on the popup over him.
    void ExpectCovers(const std::string& popup) {
        engine::Node* hit = engine::HitTest(scene(), fights().characterObj->Center());
        while (hit && hit->name != popup) hit = hit->parent();
        EXPECT_TRUE(hit) << popup << " lets a press through to the boy";
    }
};

TEST_F(VictoryPopups, ComeOneAtATimeEachInTurn) {
    const HugeNumber souls = data().souls;
    WinAgainstEdward();
    ASSERT_TRUE(UntilUp("friendGroup"));
    EXPECT_FALSE(data().edwardWoodsIsAlive);
    EXPECT_EQ(data().souls, souls + HugeNumber(6)) << "the souls are paid with the victory, not with their popup";
    // His last words, then the Friend's reply.
    Press("skipButton");
    ASSERT_TRUE(UntilUp("friendGroup"));
    EXPECT_EQ(data().tutorialProgress, 43);
    Press("skipButton");
    ASSERT_TRUE(UntilUp("popupTab"));
    EXPECT_EQ(text("soulsPopupText"), "+6 souls");
    ExpectCovers("popupTab");
    Press("CloseTab(popupTab)");
    ASSERT_TRUE(UntilUp("RateBox"));
    ExpectCovers("RateBox");
    Press("Later");
    ASSERT_TRUE(UntilUp(""));
    Seconds(2);
    EXPECT_EQ(Up(), "") << "nothing comes back once all are put away";
    EXPECT_FALSE(gameData().noThanksRateUs);
}

// What is not shown gives its turn away: with the developer switch on the Friend says nothing,
// and a prompt once answered is not asked again; the souls popup opens at once and is the last.
TEST_F(VictoryPopups, WhatIsNotShownGivesItsTurnAway) {
    DeveloperSwitch(true);
    Frames(1);
    gameData().noThanksRateUs = true;
    WinAgainstEdward();
    ASSERT_TRUE(UntilUp("popupTab"));
    Press("CloseTab(popupTab)");
    Seconds(2);
    EXPECT_EQ(Up(), "");
}

// A lesson the Friend has due (the first bravery, asked at an autosave) waits for them too.
TEST_F(VictoryPopups, TheFriendsNextLessonWaitsForThem) {
    data().achievLongFingers = 1;
    data().coins = HugeNumber(2e7);
    WinAgainstEdward();
    for (int line = 0; line < 2; ++line) {
        ASSERT_TRUE(UntilUp("friendGroup"));
        Press("skipButton");
    }
    ASSERT_TRUE(UntilUp("popupTab"));
    EXPECT_FALSE(FramesUntil([&] { return Up() != "popupTab"; }, 11)) << "two autosaves pass under the souls";
    Press("CloseTab(popupTab)");
    ASSERT_TRUE(UntilUp("RateBox"));
    Press("Later");
    ASSERT_TRUE(FramesUntil([&] { return Up() == "friendGroup"; }, 11)) << "the lesson is lost";
    EXPECT_EQ(data().tutorialProgress, tutorial::kFirstBravery);
}

}  // namespace
