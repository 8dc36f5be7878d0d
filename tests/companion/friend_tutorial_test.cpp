// The Friend's tutorial: a new player led by taps alone, the chains the skip button's growing
// listener list makes, the guards, the voice and the skip lock.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "../app/game_fixture.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "companion/friend_manager.hpp"
#include "companion/friend_sound_manager.hpp"
#include "companion/tutorial_steps.hpp"
#include "core/screen_table.hpp"
#include "engine/recipe_book.hpp"
#include "engine/sprite_recipes.hpp"

namespace {

class FriendTutorial : public GameFixture {
protected:
    FriendManager& friendManager() { return *scene().FindObjectOfType<FriendManager>(); }
    int state() { return data().tutorialProgress; }
    // The skip button opens a second after the last line began.
    void Skip() {
        Seconds(1.1);
        Tap("skipButton");
    }
    // A press a player could make: a button shown, uncovered and alive within a few seconds,
    // looked at for a moment first (a screen just opened lays its highlights out in its first frame).
    bool Pressable(const std::string& name) {
        engine::Node* n = session().TapTarget(name);
        auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable && session().Unreachable(*n).empty();
    }
    void Press(const std::string& name) {
        Seconds(0.1);
        ASSERT_TRUE(FramesUntil([&] { return Pressable(name); }, 5)) << "cannot press " << name;
        Tap(name);
    }
    size_t SkipListeners() { return friendManager().skipButton->onClick.listenerCount(); }
    engine::AudioSource* Voice() { return node("FriendSoundManager").GetComponent<engine::AudioSource>(); }
    size_t VoiceLines() { return PlayedOn(Voice()).size(); }
};

TEST_F(FriendTutorial, ANewPlayerIsLedByTapsToTheEndAndTheRunIsKeptAfterwards) {
    ASSERT_EQ(state(), tutorial::kWelcome);
    EXPECT_TRUE(shown("friendGroup"));
    EXPECT_EQ(text("dialogueText").rfind("\"Friend\"? ", 0), 0u) << text("dialogueText");
    Skip();
    EXPECT_EQ(state(), 2);
    Skip();
    ASSERT_EQ(state(), tutorial::kFirstTaps);
    EXPECT_FALSE(shown("friendGroup"));
    EXPECT_TRUE(shown("tapHereObj"));
    for (int i = 0; i < 20 && state() == tutorial::kFirstTaps; ++i) Tap("Click");
    ASSERT_EQ(state(), tutorial::kAfterFirstTaps);
    Skip();
    ASSERT_EQ(state(), tutorial::kUpgradeIntro);
    EXPECT_TRUE(shown("upgradeArrow"));
    EXPECT_FALSE(node("ChangeTabs(boss)").GetComponent<engine::Button>()->interactable);
    Frames(2);  // the window over the upgrades button opens with the arrow
    Tap("ChangeTabs(upgrade)");
    ASSERT_EQ(state(), tutorial::kUpgradeShown);
    EXPECT_TRUE(shown("batUpgradeBlock"));
    Frames(2);
    Tap("BuyClickUpgrade(0)");
    EXPECT_EQ(data().clickUpgrade1Level, 1);
    ASSERT_EQ(state(), 7);
    EXPECT_TRUE(screenCanvas("main")->activeInHierarchy());

    const HugeNumber before = data().coins;
    Skip();
    EXPECT_EQ(data().coins, before + HugeNumber(25)) << "the gift of state 59, once";
    EXPECT_TRUE(shown("upgradeGroup"));
    Frames(2);
    ASSERT_EQ(state(), tutorial::kUpgradePage1) << "the list stands at the Dream Eater";
    Skip();
    ASSERT_EQ(state(), 60);
    EXPECT_EQ(data().coins, before + HugeNumber(25)) << "state 59 entered again gives nothing";
    Frames(2);
    Tap("BuyProductionUpgrade(0)");
    EXPECT_EQ(data().productionUpgrade1Level, 1);
    ASSERT_EQ(state(), 61);

    // The screens in turn: the monster shop, the skill tree, bravery, the awakening.
    const struct {
        int state;
        const char* screen;
    } chain[] = {{14, "monster"}, {9, "prime"}, {10, "prime"}, {19, "bravery"}, {20, "bravery"}, {11, "awakening"},
                 {12, "awakening"}, {13, "awakening"}};
    ScreenTable& screens = scene().Get<ScreenTable>();
    for (const auto& step : chain) {
        Skip();
        ASSERT_EQ(state(), step.state);
        EXPECT_TRUE(screens.IsOpen(step.screen)) << step.state;
        EXPECT_TRUE(shown("friendGroup")) << step.state;
    }
    EXPECT_TRUE(data().tutorialFinished) << "the last words end the lessons";
    Skip();
    EXPECT_EQ(state(), tutorial::kIdle);
    EXPECT_FALSE(shown("friendGroup"));
    EXPECT_TRUE(node("ChangeTabs(boss)").GetComponent<engine::Button>()->interactable);

    data().coins = HugeNumber(500);
    Restart();
    Frames(2);
    EXPECT_GE(data().coins.ToDouble(), 500) << "a finished tutorial keeps the run";
    EXPECT_EQ(data().clickUpgrade1Level, 1);
    EXPECT_EQ(data().productionUpgrade1Level, 1);
    EXPECT_EQ(state(), tutorial::kIdle);
}

// The awakening's last words end the lessons whichever way the player leaves them: the next
// launch keeps the night's run.
TEST_F(FriendTutorial, TheLessonsLastWordsLeftByAnyWayKeepTheRunAtTheNextLaunch) {
    const struct {
        const char* way;
        bool backToMyRoom;
    } ways[] = {{"back to my room", true}, {"quitting on the line", false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        data().coins = data().coinsCollected = HugeNumber(500);
        data().clickUpgrade1Level = 2;
        data().tutorialFinished = false;
        game().inTutorial = true;  // this launch's fresh run has come
        data().tutorial_awakeningCheck = data().tutorial_awakeningCheck2 = false;
        game().ChangeTabs("awakening");
        ASSERT_EQ(state(), tutorial::kAwakening);
        Skip();
        Skip();
        ASSERT_EQ(state(), tutorial::kLessonsEnd);
        data().coinsCollected = HugeNumber(5e6);  // an upgrade hint due at the next autosave
        data().questDamage = 2.0;                 // the boss lesson offered already
        Seconds(5.1);
        ASSERT_EQ(state(), tutorial::kLessonsEnd) << "no hint cuts the last words short";
        if (w.backToMyRoom) {
            ASSERT_NO_FATAL_FAILURE(Press("ChangeTabs(main)"));
            ASSERT_TRUE(scene().Get<ScreenTable>().IsOpen("main"));
        }
        Restart();
        Frames(2);
        EXPECT_GE(data().coins.ToDouble(), 500);
        EXPECT_EQ(data().clickUpgrade1Level, 2);
        EXPECT_TRUE(data().tutorialFinished);
    }
}

TEST_F(FriendTutorial, TheSkipListGrowsAndAClickRunsItToTheEnd) {
    FriendManager& f = friendManager();
    f.skipButton->onClick.RemoveAllListeners();  // the first start and the fresh run both entered state 1
    f.ChangeTutorialProgress(tutorial::kWelcome);
    Skip();
    Skip();
    ASSERT_EQ(state(), tutorial::kFirstTaps);
    EXPECT_EQ(SkipListeners(), 3u) << "states 2, 3 and 3: state 2 was entered twice";
    data().coinsCollected = HugeNumber(10);
    f.TutorialManager();
    ASSERT_EQ(state(), tutorial::kAfterFirstTaps);
    EXPECT_EQ(SkipListeners(), 4u);
    Frames(1);
    const size_t lines = VoiceLines();
    Skip();
    EXPECT_EQ(state(), tutorial::kUpgradeIntro) << "through 2, 3, 4, 3 and 4 to 5";
    EXPECT_EQ(VoiceLines() - lines, 3u) << "a voice line for each of the three openings";
}

TEST_F(FriendTutorial, GuardsAndNumbersOutsideTheTable) {
    FriendManager& f = friendManager();
    data().coinsCollected = HugeNumber(12);
    f.ChangeTutorialProgress(tutorial::kFirstTaps);
    EXPECT_EQ(state(), tutorial::kAfterFirstTaps) << "enough sanity already: on to 4 in the same request";

    f.ChangeTutorialProgress(tutorial::kIdle);
    const HugeNumber coins = data().coins;
    f.ChangeTutorialProgress(59);
    f.ChangeTutorialProgress(59);
    EXPECT_EQ(data().coins, coins + HugeNumber(25));
    EXPECT_EQ(state(), 59);

    f.ChangeTutorialProgress(tutorial::kIdle);
    Frames(1);
    for (int outside : {-1, 111, 100000}) {
        f.ChangeTutorialProgress(outside);
        EXPECT_EQ(state(), outside);
        EXPECT_FALSE(shown("friendGroup")) << outside;
    }

    // Screens already explained put the Friend to rest instead.
    data().tutorial_skillTreeCheck2 = true;
    f.ChangeTutorialProgress(tutorial::kSkillTree);
    EXPECT_EQ(state(), tutorial::kIdle);
}

TEST_F(FriendTutorial, TheDeveloperSwitchOnlyHidesTheTapHint) {
    FriendManager& f = friendManager();
    f.ChangeTutorialProgress(tutorial::kFirstTaps);
    ASSERT_TRUE(shown("tapHereObj"));
    data().isDev = true;
    f.ChangeTutorialProgress(2);
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(shown("tapHereObj"));
    EXPECT_FALSE(shown("friendGroup")) << "no state does anything";
}

TEST_F(FriendTutorial, UpgradeHintsGiveSanityAndHighlightOncePerLaunch) {
    FriendAtRest();
    FriendManager& f = friendManager();
    data().coinsCollected = HugeNumber(1e6);
    game().ChangeTabs("upgrade");
    const HugeNumber coins = data().coins;
    f.ChangeTutorialProgress(tutorial::kTapBoostHint);
    EXPECT_EQ(data().coins, coins + HugeNumber(10000));
    Skip();
    ASSERT_EQ(state(), 77);
    EXPECT_TRUE(shown("theEyeUpgradeBlock"));
    EXPECT_FALSE(shown("friendGroup"));
    Frames(2);
    Tap("ClickBoostUpgrade(0)");
    EXPECT_EQ(data().clickBoost1Level, 1);
    ASSERT_EQ(state(), 78);
    Skip();
    EXPECT_EQ(state(), tutorial::kIdle);

    data().clickBoost1Level = 0;
    const HugeNumber after = data().coins;
    f.ChangeTutorialProgress(tutorial::kTapBoostHint);
    EXPECT_EQ(data().coins, after) << "shown once this launch";
    EXPECT_FALSE(shown("friendGroup"));
}

// Relaunching never prints sanity: a hint that comes back, in the same launch after a relaunch or
// on its own at start-up, shows its line without its gift.
TEST_F(FriendTutorial, EachHintPaysItsGiftOnceAGame) {
    const struct {
        int hint;
        double gift;
    } hints[] = {{tutorial::kTapBoostHint, 10000}, {tutorial::kBloodPotionHint, 100000},
                 {tutorial::kPenetrationHint, 20000}, {tutorial::kCriticalHint, 20000}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.hint);
        FriendAtRest();
        const HugeNumber coins = data().coins;
        friendManager().ChangeTutorialProgress(h.hint);
        ASSERT_EQ(data().coins, coins + HugeNumber(h.gift));
        Restart();
        Frames(1);
        ASSERT_EQ(state(), h.hint) << "the hint left open shows again";
        EXPECT_TRUE(shown("friendGroup"));
        EXPECT_EQ(data().coins, coins + HugeNumber(h.gift)) << "its gift was paid already";
        FriendAtRest();
        friendManager().ChangeTutorialProgress(h.hint);
        EXPECT_TRUE(shown("friendGroup")) << "the hint itself still comes";
        EXPECT_EQ(data().coins, coins + HugeNumber(h.gift));
    }
}

// A returning player whose record holds a state with nothing showing finds the Friend either
// saying that state's line again or at rest, never parked where the lessons that wait for its
// rest cannot come.
TEST_F(FriendTutorial, AStoredStateComesBackShowingOrAtRest) {
    FriendAtRest();
    data().tutorialFinished = false;
    game().inTutorial = true;  // this launch's fresh run has come
    data().tutorial_awakeningCheck = data().tutorial_awakeningCheck2 = false;
    game().ChangeTabs("awakening");
    Skip();
    Skip();
    ASSERT_EQ(state(), tutorial::kLessonsEnd);
    Restart();  // quit on the last words
    Frames(1);
    EXPECT_EQ(state(), tutorial::kLessonsEnd);
    EXPECT_TRUE(shown("friendGroup")) << "the last words are said again";
    EXPECT_EQ(friendManager().dialogue, text("dialogueText"));
    EXPECT_NE(friendManager().dialogue, "");

    // A hint whose upgrade has been bought since has nothing to say: the Friend rests.
    FriendAtRest();
    data().coinsCollected = HugeNumber(1e6);
    friendManager().ChangeTutorialProgress(tutorial::kTapBoostHint);
    ASSERT_TRUE(shown("friendGroup"));
    data().clickBoost1Level = 1;
    Restart();
    Frames(1);
    EXPECT_EQ(state(), tutorial::kIdle);
    EXPECT_FALSE(shown("friendGroup"));
}

// Once the boss tutorial is over, the boss button's tutorial listeners no longer move the Friend.
TEST_F(FriendTutorial, TheBossButtonDoesNotPullTheFriendOffItsRestAfterItsTutorial) {
    FriendAtRest();
    data().questDamage = 2.0;
    FriendManager& f = friendManager();
    f.ChangeTutorialProgress(tutorial::kBossTutorial);
    Skip();
    ASSERT_EQ(state(), 91);
    // The panel stays open under the lesson, but only the lesson's button can be pressed.
    Frames(1);
    EXPECT_TRUE(shown("friendGroup"));
    EXPECT_NE(session().Unreachable(node("skipButton")), "");
    EXPECT_EQ(session().Unreachable(node("bossTutorialBtn")), "");
    Tap("bossTutorialBtn");
    ASSERT_EQ(state(), 92);
    Frames(2);
    Tap("ChangeTabs(boss)");
    ASSERT_EQ(state(), 93);
    EXPECT_EQ(data().questDamage, 3.0);
    Skip();
    ASSERT_EQ(state(), tutorial::kFirstBravery);
    Skip();
    ASSERT_EQ(state(), 95);
    EXPECT_TRUE(shown("braveryTutorial"));
    Frames(2);
    data().coins = HugeNumber(1e8);
    Tap("Prestige");
    Seconds(3.1);
    ASSERT_EQ(state(), tutorial::kBraveryDone);
    Skip();
    ASSERT_EQ(state(), tutorial::kIdle);

    game().ChangeTabs("main");
    Frames(1);
    Tap("ChangeTabs(boss)");
    EXPECT_EQ(state(), tutorial::kIdle);
}

// Counts the times its node comes into view, from the frame after it is added to a node shown.
struct Shows : engine::Component {
    int count = 0;
    void OnEnable() override { ++count; }
};

// The boss and bravery lessons walked by presses alone: at each step only the way on is alive,
// a veil passed never shows again, and once the Friend rests none is left over a screen.
TEST_F(FriendTutorial, TheBossAndBraveryLessonsLeadOnlyOnAndLeaveNoVeilBehind) {
    std::map<std::string, Shows*> veils;
    auto watch = [&](std::initializer_list<const char*> shownNow) {
        for (const char* veil : shownNow) veils[veil] = &node(veil).AddComponent<Shows>();
    };
    auto passed = [&](std::initializer_list<const char*> left) {
        for (const char* veil : left) veils.at(veil)->count = 0;
    };
    FriendAtRest();
    friendManager().skipButton->onClick.RemoveAllListeners();  // as a relaunch leaves it, the first start's gone
    data().questDamage = 2.0;  // as the core loop leaves it when it offers the lesson
    data().coins = HugeNumber(1e8);  // lifetime sanity stays low, so no upgrade hint breaks in
    friendManager().ChangeTutorialProgress(tutorial::kBossTutorial);
    ASSERT_NO_FATAL_FAILURE(Press("skipButton"));
    ASSERT_EQ(state(), 91);
    watch({"bossTutorialHeader", "bossTutorialBlock"});
    ASSERT_NO_FATAL_FAILURE(Press("bossTutorialBtn"));
    ASSERT_EQ(state(), 92);
    watch({"bossTutorialBlock2"});
    // The panel stays open beside the lit boss button; its own button would lead back to 91.
    Seconds(2);
    EXPECT_TRUE(shown("friendGroup"));
    EXPECT_FALSE(Pressable("skipButton"));
    Tap("skipButton");
    EXPECT_EQ(state(), 92);
    ASSERT_NO_FATAL_FAILURE(Press("ChangeTabs(boss)"));
    ASSERT_EQ(state(), 93);
    passed({"bossTutorialHeader", "bossTutorialBlock", "bossTutorialBlock2"});
    ASSERT_NO_FATAL_FAILURE(Press("skipButton"));
    ASSERT_EQ(state(), tutorial::kFirstBravery);
    ASSERT_NO_FATAL_FAILURE(Press("skipButton"));
    ASSERT_EQ(state(), 95);
    watch({"braveryTutorial", "blockBackHeader"});
    ASSERT_NO_FATAL_FAILURE(Press("Prestige"));
    ASSERT_TRUE(FramesUntil([&] { return state() == tutorial::kBraveryDone; }, 5));
    passed({"braveryTutorial", "blockBackHeader"});
    ASSERT_NO_FATAL_FAILURE(Press("skipButton"));
    ASSERT_EQ(state(), tutorial::kIdle);
    for (const auto& [veil, shows] : veils) EXPECT_EQ(shows->count, 0) << veil << " shows again";

    for (const char* veil : {"bossTutorialHeader", "bossTutorialBlock", "bossTutorialBlock2", "braveryTutorial",
                             "blockBackHeader"})
        EXPECT_FALSE(node(veil).activeSelf()) << veil << " is left behind";
    ASSERT_NO_FATAL_FAILURE(Press("ChangeTabs(main)"));
    ASSERT_NO_FATAL_FAILURE(Press("ChangeTabs(boss)"));
    EXPECT_TRUE(scene().Get<ScreenTable>().IsOpen("boss"));
    EXPECT_EQ(state(), tutorial::kIdle);
}

TEST_F(FriendTutorial, OverlappingLinesHoldTheSkipLockUntilASecondAfterTheLast) {
    FriendManager& f = friendManager();
    f.ChangeTutorialProgress(2);
    Seconds(0.5);
    f.ChangeTutorialProgress(2);
    Seconds(0.7);
    EXPECT_FALSE(f.skipButton->interactable) << "1.2 s after the first, 0.7 s after the second";
    Seconds(0.5);
    EXPECT_TRUE(f.skipButton->interactable);
}

// The boss lesson stops the game's time while it is up; a line of the Friend's over it (the
// warning of the boss the player has just gone to fight) still lets go after its second, and
// then the lesson under it can be closed.
TEST_F(FriendTutorial, ALineOverTheBossLessonLetsGoThoughTheGamesTimeStands) {
    FriendAtRest();
    data().bossSkipTutorial = false;  // as the tape's reset of the fights leaves it
    session().parts().bossFight->ReturnButton("longfingers");
    ASSERT_TRUE(FramesUntil([&] { return shown("bossTutorialGroup"); }, 1));
    ASSERT_EQ(scene().time.timeScale, 0);
    friendManager().ChangeTutorialProgress(tutorial::kBossWarnings[0]);
    ASSERT_NO_FATAL_FAILURE(Press("skipButton"));
    EXPECT_EQ(state(), tutorial::kIdle);
    ASSERT_NO_FATAL_FAILURE(Press("SkipOrDontShow(skip)"));
    EXPECT_TRUE(FramesUntil([&] { return scene().time.timeScale == 1; }, 1));
}

TEST_F(FriendTutorial, EachLineSilencesTheLastAndAnyOfTheSixVoicesCanSpeak) {
    FriendManager& f = friendManager();
    std::vector<int> drawn(6, 0);
    for (int i = 0; i < 300; ++i) {
        f.OpenTab();
        ++drawn.at(static_cast<size_t>(f.rand));
    }
    for (int count : drawn) EXPECT_GT(count, 20);
    Frames(1);
    size_t stops = 0, plays = 0;
    for (const auto& c : audioLog) {
        if (c.sourceId != Voice()->GetInstanceID()) continue;
        if (c.kind == engine::AudioCommand::Kind::Stop) ++stops;
        if (c.kind == engine::AudioCommand::Kind::PlayOneShot) ++plays;
    }
    EXPECT_GE(stops, 300u);
    EXPECT_GE(plays, 300u);
}

TEST_F(FriendTutorial, TheTypedNameIsShownEscaped) {
    data().friendName = "<b>Kit</b>";
    FriendManager& f = friendManager();
    f.ChangeTutorialProgress(tutorial::kWelcome);
    EXPECT_EQ(f.friendName_->text, "[" + engine::EscapeRichText("<b>Kit</b>") + "]");
    EXPECT_EQ(f.dialogue.rfind("\"" + engine::EscapeRichText("<b>Kit</b>") + "\"? ", 0), 0u);
    f.ChangeTutorialProgress(72);  // the boy's last line calls the Friend by name
    EXPECT_NE(f.dialogue.find(engine::EscapeRichText("<b>Kit</b>")), std::string::npos) << f.dialogue;
    EXPECT_EQ(f.dialogue.find("<b>"), std::string::npos);
}

}  // namespace

namespace {

// Every portrait the states name is drawn, and no two speakers or moods share a picture.
TEST_F(FriendTutorial, EachPortraitIsItsOwnPicture) {
    const auto& book = scene().Get<engine::SpriteBook>();
    std::set<std::pair<char32_t, std::tuple<float, float, float>>> looks;
    for (const std::string& name : friendManager().friendSprite) {
        const engine::SpriteRecipe* r = book.Find(name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_TRUE(looks.insert({r->glyph, {r->tint.r, r->tint.g, r->tint.b}}).second) << name << " looks like another";
    }
    friendManager().ChangeTutorialProgress(28);  // a Dreadling's last words
    EXPECT_EQ(node("friendImage").GetComponent<engine::Image>()->sprite, "friendPortrait15");
    EXPECT_TRUE(shown("whiteFilter"));
}

}  // namespace
