// The two timed offers: the random boss boost and ten-fold sanity per second.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "companion/friend_sound_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/sound_manager.hpp"
#include "progression/bravery_ads_manager.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

// Another screen has a button of that call too: this one by its path.
const char* const kGetBoost = "OverlayCanvas/offerLayer/rewardPopup/rewardPopupCard/GetBoost";

// Both offers are looked up anew at each call and dereferenced at once, so the scene must hold one
// of each. The tests overwrite the drawn waits and picks to take chance out.
class Offers : public GameFixture {
protected:
    // The offers wait while the Friend speaks: these tests meet them past the tutorial.
    void SetUp() override {
        GameFixture::SetUp();
        if (enterGame) FriendAtRest();
    }
    RandomUpgrade& boost() { return *scene().FindObjectOfType<RandomUpgrade>(); }
    PlayerRewardManager& reward() { return *scene().FindObjectOfType<PlayerRewardManager>(); }
    std::string Tr(const std::string& key) { return scene().Get<engine::Localization>().Text(key); }
    // Clears the alive flags of the first count bosses in chapter order, so the next one in the
    // array becomes the first living boss: 2 takes longFinger and scarecrow and leaves the witch
    // in front. count must stay within 0 to 6, the array's length. Nothing is revived here, so a
    // smaller count after a larger one needs a Reset first.
    void KillChapterBosses(int count) {
        bool PlayerData::*chain[] = {&PlayerData::longFingerisAlive, &PlayerData::scarecrowAlive,
                                     &PlayerData::witchIsAlive,      &PlayerData::draculaIsAlive,
                                     &PlayerData::edwardWoodsIsAlive, &PlayerData::fateIsAlive};
        for (int i = 0; i < count; ++i) data().*chain[i] = false;
    }
};

class FreshOffers : public Offers {
protected:
    // gtest builds the fixture before it calls SetUp, so the flag is already down when SetUp
    // decides whether to put the Friend at rest.
    FreshOffers() { enterGame = false; }
};

TEST_F(FreshOffers, FirstWaitsAreDrawnInTheirRanges) {
    Frames(1);
    EXPECT_GE(boost().randCooldown, 210);
    EXPECT_LE(boost().randCooldown, 420);
    EXPECT_GE(boost().rand, 0);
    EXPECT_LE(boost().rand, 4);
    EXPECT_GE(reward().randTime, 65);
    EXPECT_LE(reward().randTime, 299);
    EXPECT_EQ(reward().randTime, std::floor(reward().randTime));
    EXPECT_FALSE(shown("randomBoostTab"));
    EXPECT_FALSE(shown("rewardPopup"));
}

// Walks the panel along its timeline: it opens once the wait of 10 seconds is over, still spins at
// 12.95 and shows its result by 13.15, so the spin takes about 3 seconds. The result then stays
// until the player takes it.
TEST_F(Offers, TheBossBoostSpinsThenShowsItsChaptersBoostAndTheTakeButtonPays) {
    boost().randCooldown = 10;
    boost().rand = 3;
    // Sounds logged during the set-up would break the exact list comparisons below.
    audioLog.clear();
    Seconds(10.05);
    EXPECT_TRUE(shown("randomBoostTab"));
    EXPECT_TRUE(shown("slotIcon"));
    EXPECT_FALSE(shown("upgradeText"));
    EXPECT_FALSE(shown("GetUpgrade"));
    EXPECT_EQ(PlayedOn(SoundManager::audioSource), std::vector<std::string>{"openShop"});
    EXPECT_EQ(PlayedOn(scene().Find("FriendSoundManager")->GetComponent<engine::AudioSource>()),
              std::vector<std::string>{"amigovoz03"});
    Seconds(2.9);
    EXPECT_TRUE(shown("slotIcon"));
    EXPECT_EQ(boost().cooldown, 0) << "no wait while the panel is up";
    Seconds(0.2);
    EXPECT_FALSE(shown("slotIcon"));
    EXPECT_TRUE(shown("upgradeText"));
    // The pick counts from 0, so 3 selects the text ending in 3 and upgradeSprite[3]. The level
    // fields count from 1, so the grant below lands in longfingersBoostLevel_04.
    EXPECT_EQ(text("upgradeText"), Tr("longfingersUpgradeText3"));
    EXPECT_EQ(node("upgradeIcon").GetComponent<engine::Image>()->sprite, boost().upgradeSprite[3]);
    Seconds(30);
    EXPECT_TRUE(shown("randomBoostTab")) << "the result waits for the player";
    EXPECT_EQ(boost().cooldown, 0);

    Tap("GetUpgrade");
    EXPECT_EQ(data().longfingersBoostLevel_04, 1);
    EXPECT_FALSE(shown("randomBoostTab"));
    EXPECT_TRUE(boost().canGenerate);
    EXPECT_GE(boost().randCooldown, 210);
    Seconds(1);
    EXPECT_NEAR(boost().cooldown, 1, 0.05) << "the wait starts again from 0";
}

TEST_F(Offers, GrantsGoToTheChapterOfTheFirstLivingBoss) {
    struct Case {
        int bossesDead, boost;
        int PlayerData::*level;
        double bravery;
    };
    // With four bosses dead Edward Woods is the first living one, so boost 1 raises
    // edwardBoostLevel_02 and pays 15 bravery: gems go from 100 to 115. With all six dead the
    // grants go to the othersBoostLevel fields.
    const Case cases[] = {
        {0, 0, &PlayerData::longfingersBoostLevel_01, 0}, {1, 2, &PlayerData::scarecrowBoostLevel_03, 0},
        {2, 1, &PlayerData::morganaBoostLevel_02, 0},     {3, 4, &PlayerData::draculaBoostLevel_05, 0},
        {4, 4, &PlayerData::edwardBoostLevel_05, 30},     {4, 2, &PlayerData::edwardBoostLevel_03, 0},
        {4, 0, &PlayerData::edwardBoostLevel_01, 30},     {4, 1, &PlayerData::edwardBoostLevel_02, 15},
        {5, 0, &PlayerData::fateBoostLevel_01, 75},       {5, 1, &PlayerData::fateBoostLevel_02, 50},
        {5, 3, &PlayerData::fateBoostLevel_04, 0},        {5, 4, &PlayerData::fateBoostLevel_05, 75},
        {6, 4, &PlayerData::othersBoostLevel_05, 0},      {6, 0, &PlayerData::othersBoostLevel_01, 0},
    };
    for (const Case& c : cases) {
        // Reset brings the bosses back to life and the levels back to 0, so each row can expect
        // exactly 1. gems is set after it because Reset rewrites that field too.
        data().Reset();
        KillChapterBosses(c.bossesDead);
        data().gems = 100;
        boost().rand = c.boost;
        boost().GetUpgrade(4);  // the argument is not the boost
        EXPECT_EQ(data().*c.level, 1) << c.bossesDead << " dead, boost " << c.boost;
        EXPECT_EQ(data().gems, HugeNumber(100 + c.bravery)) << c.bossesDead << " dead, boost " << c.boost;
    }
}

TEST_F(Offers, ABossThatDiesWhileTheResultIsShownMovesTheGrantToTheNextChapter) {
    boost().randCooldown = 1;
    boost().rand = 2;
    // The wait of 1 second and the spin of about 3 are both over by 4.2, so the result is on
    // screen.
    Seconds(4.2);
    EXPECT_EQ(text("upgradeText"), Tr("longfingersUpgradeText2"));
    // The text was chosen while Long Fingers lived, but GetUpgrade looks for the first living boss
    // at the moment it is called. The pick of 2 stays, so it is still the third level that rises,
    // now among the scarecrow's fields.
    data().longFingerisAlive = false;
    boost().GetUpgrade(2);
    EXPECT_EQ(data().longfingersBoostLevel_03, 0);
    EXPECT_EQ(data().scarecrowBoostLevel_03, 1);
}

TEST_F(Offers, TheSanityOfferOpensOnItsTimerAgainWhileUnansweredAndMultipliesForAMinute) {
    reward().randTime = 65;
    Seconds(64.9);
    EXPECT_FALSE(shown("rewardPopup"));
    Seconds(0.2);
    EXPECT_TRUE(shown("rewardPopup"));
    // The counter went back to 0 as the popup opened, so 65 further seconds are enough to open it
    // again.
    EXPECT_LT(reward().adTime, 0.2f);
    reward().ClosePopup();  // unanswered: it comes back after another wait
    Seconds(65);
    EXPECT_TRUE(shown("rewardPopup"));
    EXPECT_EQ(reward().randTime, 65) << "drawn again only when a boost ends";

    // The ten-fold check needs an income above 0, since ten times nothing is still nothing.
    data().productionUpgrade1Level = 1;
    const HugeNumber before = game().TotalCoinsPerSecond();
    Tap(kGetBoost);
    EXPECT_TRUE(data().isDoubleSanitySec);
    EXPECT_FALSE(shown("rewardPopup"));
    EXPECT_EQ(game().TotalCoinsPerSecond(), before * HugeNumber(10));
    // Kept for an exact comparison 59.5 seconds later: the counter must not move at all during the
    // boost.
    const float waited = reward().adTime;
    // The header counts the boost down in the per-second caption's place.
    EXPECT_TRUE(shown("sanityBoostTimer"));
    EXPECT_FALSE(shown("sanitySecTextCaption"));
    EXPECT_EQ(text("sanityBoostTimer"), "ten-fold, 01 : 00 left");
    Seconds(30);
    EXPECT_EQ(text("sanityBoostTimer"), "ten-fold, 00 : 30 left");
    // 30 and 29.5 seconds leave half a second of the 60; the 0.6 further down then carries the
    // boost past its end.
    Seconds(29.5);
    EXPECT_TRUE(data().isDoubleSanitySec);
    EXPECT_NEAR(data().sanitySecAdCooldown, 0.5f, 0.05f);
    EXPECT_EQ(reward().adTime, waited) << "no wait while the boost runs";
    EXPECT_FALSE(shown("rewardPopup"));
    Seconds(0.6);
    EXPECT_FALSE(data().isDoubleSanitySec);
    EXPECT_EQ(data().sanitySecAdCooldown, 0);
    EXPECT_FALSE(shown("sanityBoostTimer"));
    EXPECT_TRUE(node("sanitySecTextCaption").activeSelf());
    EXPECT_EQ(game().TotalCoinsPerSecond(), before);
    EXPECT_GE(reward().randTime, 65);
    EXPECT_TRUE(node(kGetBoost).GetComponent<engine::Button>()->interactable);
}

// A new player tapping through the first lessons, the Friend's panel closed over the main screen,
// is offered nothing; the wait begins when the lessons end.
TEST_F(Offers, TheSanityOfferWaitsForTheFirstLessonsToEnd) {
    data().tutorialFinished = false;
    game().friend_->ChangeTutorialProgress(tutorial::kFirstTaps);
    // An assert, because an open panel would hold the offer back by itself and the wait below
    // would prove nothing about the lessons.
    ASSERT_FALSE(shown("friendGroup"));
    reward().randTime = 5;
    Seconds(10);
    EXPECT_FALSE(shown("rewardPopup"));
    data().tutorialFinished = true;  // as the lessons' last words leave it
    game().friend_->ChangeTutorialProgress(tutorial::kIdle);
    // Just over one full wait of 5 seconds, counted from the end of the lessons.
    Seconds(5.1);
    EXPECT_TRUE(shown("rewardPopup"));
}

}  // namespace

namespace {
// The comparisons are strict, so rectangles that merely share an edge do not overlap: for x 0, w
// 10 beside x 10, the test 10 < 10 fails.
bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

// The three offers come one at a time and only over the main screen, each with its way to wave
// it off; the two that leave the room playable lie clear of its buttons and texts.
TEST_F(Offers, TheOffersTakeTurnsOverTheMainScreenAndEachCanBeWavedOff) {
    auto& bravery = *scene().FindObjectOfType<BraveryAdsManager>();
    // All three offers fall due within a second, so they compete for the same moment.
    boost().randCooldown = 1;
    reward().randTime = 1;
    bravery.rand = 1;
    game().ChangeTabs("upgrade");
    Seconds(3);
    // Maps each panel to the button that closes it; the keys also give up() its list of panels to
    // look for.
    const std::map<std::string, std::string> leave = {
        {"randomBoostTab", "OverlayCanvas/offerLayer/randomBoostTab/randomBoostTabCard/okBtn/CloseTab"},
        {"rewardPopup", "OverlayCanvas/offerLayer/rewardPopup/rewardPopupCard/ClosePopup"},
        {"offerPanel", "OverlayCanvas/offerLayer/offerPanel/CloseTab"}};
    auto up = [&] {
        std::vector<std::string> out;
        for (const auto& [panel, way] : leave)
            if (shown(panel)) out.push_back(panel);
        return out;
    };
    EXPECT_TRUE(up().empty()) << "no offer over another screen";

    game().ChangeTabs("main");
    std::set<std::string> met;
    for (int turn = 0; turn < 3; ++turn) {
        Seconds(4);  // past the boss boost's spin
        const auto now = up();
        ASSERT_EQ(now.size(), 1u) << "turn " << turn;
        const std::string panel = now[0];
        met.insert(panel);
        if (panel != "randomBoostTab") {
            const engine::Rect strip = node(panel == "rewardPopup" ? "rewardPopupCard" : panel).WorldRect();
            std::vector<const engine::Node*> clear = {&node("clickValueText")};
            node("MainCanvas/mainMenuGroup").Visit(false, [&](const engine::Node& n) {
                if (n.GetComponent<engine::Button>()) clear.push_back(&n);
                return true;
            });
            for (const engine::Node* n : clear)
                EXPECT_FALSE(Overlap(strip, n->WorldRect())) << panel << " covers " << n->Path();
        }
        Tap(leave.at(panel));
        EXPECT_FALSE(shown(panel));
        reward().randTime = kOffersAway;  // waved off, the sanity offer would come back after its wait
    }
    // Three turns and three different names: each offer had its turn exactly once.
    EXPECT_EQ(met.size(), 3u);
}
