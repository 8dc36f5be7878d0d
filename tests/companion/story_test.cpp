// The diary: which covers a record lifts, the gifts and the boy paying souls once, and the boy's
// lines in his room.
#include <set>

#include "companion/player_dialogue.hpp"
#include "companion/story_manager.hpp"
#include "engine/tween.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using P = PlayerData;
// The order is the boss order that KillFirst counts in: Hellknight is index 9, so 9 dead leaves
// him alive and 10 includes him. Reordering the list would change the meaning of every count in
// the tests.
constexpr bool PlayerData::*kAlive[] = {
    &P::longFingerisAlive, &P::scarecrowAlive, &P::witchIsAlive,   &P::draculaIsAlive, &P::edwardWoodsIsAlive,
    &P::fateIsAlive,       &P::sabrinaIsAlive, &P::meowIsAlive,    &P::hydraIsAlive,   &P::hellknightIsAlive,
    &P::silenceIsAlive,    &P::reflexIsAlive,  &P::friendIsAlive,
};
const std::string kNext = "MainCanvas/diaryGroup/diaryBook/Next";
const std::string kPrev = "MainCanvas/diaryGroup/diaryBook/Prev";

class StoryTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        // The upgrade hints of the 5-second checks would open the upgrade screen over the diary.
        for (int P::*earned : {&P::achievLongFingers, &P::achievScarecrow}) data().*earned = 1;
        // Past the Friend's last words and the arena's introduction, which a dead Reflex or Friend would start.
        data().dialogueFinished = true;
        gameData().tutorialArena01 = true;
    }
    StoryManager& story() { return *scene().FindObjectOfType<StoryManager>(); }
    // The bosses before boss `count` (in boss order) dead, the others alive.
    void KillFirst(int count) {
        // Writes all thirteen flags, not just the dead ones, so a call replaces the effect of an
        // earlier one: 0 revives everybody and 13 kills the Friend too.
        for (int b = 0; b < static_cast<int>(std::size(kAlive)); ++b) data().*kAlive[b] = b >= count;
    }
    void OpenDiary() {
        // Going through the main screen first makes the diary open anew even when it is already
        // showing, and opening is what updates its covers and gifts.
        Tap("ChangeTabs(main)");
        Tap("ChangeTabs(diary)");
        ASSERT_TRUE(shown("diaryGroup"));
    }
    std::set<int> OpenEntries() {
        std::set<int> open;
        // A storyBlock object is the cover over an entry, so an inactive one means that the entry
        // can be read.
        for (int e = 0; e < kStoryEntries; ++e)
            if (!story().storyBlock[static_cast<size_t>(e)]->activeSelf()) open.insert(e);
        return open;
    }
    // Both ends count, so Range(0, 6) holds seven entries; those in `more` are added to them.
    static std::set<int> Range(int first, int last, std::set<int> more = {}) {
        for (int e = first; e <= last; ++e) more.insert(e);
        return more;
    }
    bool GiftWaits(int g) { return story().friendObj[static_cast<size_t>(g)]->activeSelf(); }
    void TurnPages(const std::string& arrow, int times) {
        for (int i = 0; i < times; ++i) Tap(arrow);
    }
};

TEST_F(StoryTest, EachRecordLiftsExactlyTheCoversItsSanityAndDeathsAllow) {
    struct Case {
        const char* what;
        double lifetime;
        int dead;  // the first bosses in boss order
        // Runs after the flags are cleared and the deaths are set, so it can override either.
        std::function<void(PlayerData&)> more;
        std::set<int> open;
    };
    // Sanity and deaths work together: at 1e9 Longfingers' death adds entries 3 to 6, while entry
    // 7 opens at the same sanity only with the Scarecrow dead too, as the next test shows.
    const Case cases[] = {
        {"a new game reads the first entry only", 0, 0, {}, {0}},
        {"1e9 with Longfingers alive: chapter 2 waits for his death", 1e9, 0, {}, {0, 1, 2}},
        {"just under a threshold", 999'999, 0, {}, {0, 1}},
        {"Longfingers dead opens chapter 2 up to its sanity", 1e9, 1, {}, Range(0, 6)},
        {"a chapter flag keeps its chapter open below its thresholds, its boss alive again", 0, 0,
         [](PlayerData& d) { d.storyScarecrow = true; }, {0, 4, 5, 6, 7}},
        {"Hellknight's chapter read, Silence's waits for his death", 1e62, 9, {}, Range(0, 38)},
        {"Hellknight dead", 1e62, 10, {}, Range(0, 42)},
        {"the Friend's page needs Reflex dead too", 1e90, 11, [](PlayerData& d) { d.friendIsAlive = false; },
         Range(0, 46)},
        {"Reflex dead, the Friend alive", 1e90, 12, {}, Range(0, 47)},
        {"Reflex and the Friend dead", 1e90, 13, {}, Range(0, 48)},
        {"the Friend's flag alone", 0, 0, [](PlayerData& d) { d.storyFriend = true; }, {0, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();  // every cover down again
        Frames(1);  // the record is loaded
        FriendAtRest();
        // Opening the diary stores these flags in the record, and the record outlives Restart.
        // Left set, they would keep the chapters of an earlier case open in this one.
        for (bool P::*flag : {&P::storyLongfingers, &P::storyScarecrow, &P::storyMorgana, &P::storyDracula,
                              &P::storyEdward, &P::storyFate, &P::storySabrina, &P::storyMeow, &P::storyHydra,
                              &P::storyHellknight, &P::storySilence, &P::storyReflex, &P::storyFriend})
            data().*flag = false;
        data().coinsCollected = HugeNumber(c.lifetime);
        KillFirst(c.dead);
        // Most cases leave `more` empty, and calling an empty std::function throws.
        if (c.more) c.more(data());
        // Directly, as its button does: a dead Reflex may have opened the Friend's fight over the screens.
        game().ChangeTabs("main");
        game().ChangeTabs("diary");
        EXPECT_EQ(OpenEntries(), c.open);
    }
}

TEST_F(StoryTest, ARevealedChapterStaysOpenAfterItsBossLivesAgainAndAfterARelaunch) {
    data().coinsCollected = HugeNumber(1e9);
    KillFirst(2);
    OpenDiary();
    EXPECT_EQ(OpenEntries(), Range(0, 7));
    EXPECT_TRUE(data().storyLongfingers && data().storyScarecrow);
    EXPECT_FALSE(data().storyMorgana) << "Morgana lives, so her chapter is not complete";

    KillFirst(0);  // an awakening brings them back
    // With every boss alive and no sanity collected, only the saved chapter flags can open entries
    // after the restart.
    data().coinsCollected = HugeNumber(0);
    Restart();
    Frames(1);
    EXPECT_TRUE(story().storyBlock[5]->activeSelf()) << "a launch covers every entry again";
    OpenDiary();
    EXPECT_EQ(OpenEntries(), Range(0, 7));
}

TEST_F(StoryTest, AGiftIsTakenThroughItsButtonAndPaysIndexPlusThreeSoulsOnce) {
    data().coinsCollected = HugeNumber(1e62);
    KillFirst(11);  // Silence is dead: all ten gifts wait
    OpenDiary();
    for (int g = 0; g < kFriendGifts; ++g) EXPECT_TRUE(GiftWaits(g)) << g;

    TurnPages(kNext, 2);  // the Scarecrow's page
    const HugeNumber before = data().souls;
    Tap("GetGift(0)");
    EXPECT_TRUE(shown("friendGift0"));
    EXPECT_TRUE(shown("backHeaderBlock"));
    Frames(1);  // its words are written as it starts
    EXPECT_FALSE(text("MainCanvas/diaryGroup/friendGift0/textBox0/giftText").empty());
    Tap("CloseTab(0)");
    EXPECT_EQ(data().souls, before + HugeNumber(3));
    EXPECT_TRUE(data().friendGift0);
    EXPECT_FALSE(shown("friendGift0"));
    EXPECT_FALSE(shown("GetGift(0)"));
    EXPECT_FALSE(shown("backHeaderBlock"));

    story().CloseTab(0);  // taken already
    // The indexes just below and just above the valid range must be ignored by both handlers,
    // without a payment or an access outside the gift arrays.
    for (int outside : {-1, kFriendGifts}) {
        story().GetGift(outside);
        story().CloseTab(outside);
    }
    EXPECT_EQ(data().souls, before + HugeNumber(3));

    TurnPages(kPrev, 5);  // 2 → 1 → 0 → 13 → 12 → 11: Silence's page
    Tap("GetGift(9)");
    Tap("CloseTab(9)");
    // Gift 9 pays 9 + 3 = 12 souls on top of the 3 from gift 0, which makes 15 in all.
    EXPECT_EQ(data().souls, before + HugeNumber(3 + 12));

    // Opening again shows that the taken gifts stay away, while gift 1, never taken, still waits.
    OpenDiary();
    EXPECT_FALSE(GiftWaits(0));
    EXPECT_FALSE(GiftWaits(9));
    EXPECT_TRUE(GiftWaits(1));
}

TEST_F(StoryTest, AGiftLeftOpenClosesUntakenWithTheDiary) {
    KillFirst(2);
    OpenDiary();
    story().GetGift(0);
    game().ChangeTabs("main");  // the back key would take it: the diary is left by a change from elsewhere
    EXPECT_FALSE(shown("diaryGroup"));
    // The objects' own switches are read here, because anything inside the closed diary is out of
    // sight whether or not it was closed itself.
    EXPECT_FALSE(node("friendGift0").activeSelf());
    EXPECT_FALSE(node("backHeaderBlock").activeSelf());
    EXPECT_FALSE(data().friendGift0);
}

TEST_F(StoryTest, TheBoyIsCalmedOnceForTwoSouls) {
    OpenDiary();
    EXPECT_TRUE(scene().tweens().IsPlaying("uneasyBoy0"));
    EXPECT_FALSE(shown("blackBar"));
    const HugeNumber before = data().souls;
    Tap("StopBoyShaking");
    EXPECT_EQ(data().souls, before + HugeNumber(2));
    EXPECT_TRUE(data().boyReward0);
    EXPECT_TRUE(shown("blackBar"));
    // The tween must be gone altogether; one that was merely paused would still exist.
    EXPECT_FALSE(scene().tweens().Exists("uneasyBoy0"));
    Seconds(1);
    EXPECT_GT(node("boyObj").localScale.x, 1.5f) << "he has grown as he calmed";
    Tap("StopBoyShaking");
    // The second tap pays nothing, so the total stays at 2 and not 4.
    EXPECT_EQ(data().souls, before + HugeNumber(2));

    Restart();
    OpenDiary();
    EXPECT_TRUE(shown("blackBar"));
    // Checked without waiting as above, so the size has to be set on opening and not grown again.
    EXPECT_GT(node("boyObj").localScale.x, 1.5f) << "as calm and as big as he was left";
    // One more frame catches a shake that would start only on the first update after opening.
    Frames(1);
    EXPECT_FALSE(scene().tweens().Exists("uneasyBoy0")) << "a calm boy never shakes again";
}

TEST_F(StoryTest, TheBoySpeaksALineAtOnceThenLinesAndSilencesOfThreeToNineSeconds) {
    Tap("ChangeTabs(main)");
    auto& boy = *scene().FindObjectOfType<PlayerDialogue>();
    EXPECT_TRUE(boy.wordOn);
    EXPECT_TRUE(shown("MainCanvas/mainMenuGroup/PlayerDialogue/bubble"));
    EXPECT_EQ(text("MainCanvas/mainMenuGroup/PlayerDialogue/bubble/text"), boy.Line(boy.rand));

    int phases = 0;
    bool on = boy.wordOn;
    double since = 0;
    // 6000 frames are 100 seconds. Even if each phase lasted the full 9 seconds there would be 11
    // changes, so the check for more than 10 cannot fail by an unlucky draw.
    for (int frame = 0; frame < 60 * 100; ++frame) {
        Frames(1);
        since += kDt;
        ASSERT_TRUE(boy.rand >= 0 && boy.rand < PlayerDialogue::kLines);
        if (boy.wordOn == on) continue;
        // The small tolerance covers rounding in the summed frame times; the upper limit allows
        // two frames, as a change is only seen on a whole frame.
        EXPECT_GE(since, 3 - 1e-6);
        EXPECT_LE(since, 9 + 2 * kDt);
        EXPECT_EQ(shown("MainCanvas/mainMenuGroup/PlayerDialogue/bubble"), boy.wordOn);
        on = boy.wordOn;
        since = 0;
        ++phases;
    }
    EXPECT_GT(phases, 10);
}

TEST_F(StoryTest, TheBoysLinesEndInTheirPunctuationAndShowTheFriendsNameAsTyped) {
    data().friendName = "<b>Bob";
    auto& boy = *scene().FindObjectOfType<PlayerDialogue>();
    EXPECT_EQ(boy.Line(0), "Hello?");
    // Only the "<" is wrapped in noparse, which is enough to stop the text from reading "<b>" as a
    // bold tag, so the name appears as typed.
    EXPECT_EQ(boy.Line(7), "<noparse><</noparse>b>Bob, are you okay?");
    EXPECT_EQ(boy.Line(12), "1, 2, 3 Longfingers is coming for you.");
    EXPECT_EQ(boy.Line(13), "Leave me alone!!!");
    EXPECT_EQ(boy.Line(14), "hahaha!");
    EXPECT_EQ(boy.Line(16), "...sniff, sniff.");
    // At least four characters for each index, so no line in the range is empty or bare
    // punctuation such as "...".
    for (int i = 0; i < PlayerDialogue::kLines; ++i) EXPECT_GT(boy.Line(i).size(), 3u) << i;
}

}  // namespace
