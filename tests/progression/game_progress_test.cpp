/*
 * Runs the game frame by frame and checks what the progress screen derives from the records:
 * level, goal text, boss figure and chapter props. A test writes boss flags and lifetime sanity
 * straight into the records, lets frames pass and then reads the screen. The level carries over
 * from frame to frame and climbs gradually, so cases sharing one fixture first bring it back to 1
 * and then allow enough frames for the whole climb.
 */
#include <gtest/gtest.h>

#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "progression/boss_chain.hpp"
#include "tests/progression/progression_fixture.hpp"

namespace {

class GameProgress : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Frames(2);
    }
    // The level back at 1: it returns there whenever lifetime sanity is at most 1e7.
    void FromLevelOne() {
        data().coinsCollected = HugeNumber(0.0);
        Frames(1);
    }
    // The first n bosses of the chain dead, the others alive.
    void BeatenUpTo(int n) {
        for (int i = 0; i < kChainLength; ++i) {
            // A boss's alive flag lives in one of the two records; a null dreadlingAlive means the
            // arena flag holds it. With n = 2, bosses 0 and 1 die and boss 2 onwards live.
            const ChainBoss& boss = kBossChain[static_cast<size_t>(i)];
            if (boss.dreadlingAlive) data().*boss.dreadlingAlive = i >= n;
            else gameData().*boss.arenaAlive = i >= n;
        }
    }
    // Chapters count from 1, the scene lists from 0. Each active prop adds 1 through its bool.
    int PropsShown(int chapter) {
        int n = 0;
        for (engine::Node* prop : progress().chapterScenes[static_cast<size_t>(chapter - 1)]) n += prop->activeSelf();
        return n;
    }
    // Gives the index of the shown figure, or -1 when none is; with several shown it would be the
    // highest.
    int FigureShown() {
        int shownAt = -1;
        for (size_t i = 0; i < progress().bosses.size(); ++i)
            if (progress().bosses[i]->activeSelf()) shownAt = static_cast<int>(i);
        return shownAt;
    }
};

}  // namespace

TEST_F(GameProgress, FreshRecordAtLevelOneTowardsLongfingers) {
    EXPECT_EQ(progress().gameLevel, 1);
    EXPECT_EQ(text("progressText"), "0/10.00M Night 1");
    EXPECT_EQ(PropsShown(1), 0);
    EXPECT_TRUE(shown("longfingers"));
}

TEST_F(GameProgress, LevelClimbsOneStepAFrameAsFarAsDeathsAndSanityAllow) {
    struct Case {
        double lifetime;
        int beaten;  // the first bosses of the chain that are dead
        int level;
        double goal;  // 0: not checked
    };
    // Deaths cap the level at one more than the dead bosses, and sanity can hold it lower: 11 dead
    // at 1e36 stays at 11, while 12 dead at 1e37 reaches 13.
    const Case cases[] = {
        {1e7, 1, 2, 1e9},    // exactly the first step's sanity
        {9e6, 1, 1, 1e9},    // short of it
        {1e35, 9, 10, 1e48}, // Hydra's death needs only 1e31, chapter 9 never showed
        {1e36, 11, 11, 1e82},  // Silence is dead but 1e37 is not reached
        {1e37, 12, 13, 1e90},  // from Reflex on the deaths alone
        {1e37, 21, 22, 1e144},
    };
    for (const Case& c : cases) {
        FromLevelOne();
        BeatenUpTo(c.beaten);
        data().coinsCollected = HugeNumber(c.lifetime);
        // At one level a frame, 30 frames cover the longest climb here, the 21 steps from 1 to 22.
        Frames(30);
        EXPECT_EQ(progress().gameLevel, c.level) << c.lifetime << " " << c.beaten;
        if (c.level > 1) {
            EXPECT_EQ(FigureShown(), c.level - 1) << c.beaten;
        }
        // The slash in front keeps the goal from matching the tail of a longer number.
        const std::string goal = "/" + scene().Get<Notation>().Format(HugeNumber(c.goal), "F0") + " Night";
        EXPECT_NE(text("progressText").find(goal), std::string::npos) << text("progressText") << " " << goal;
        // Longfingers' figure follows the death, not the level: the 9e6 case stays at level 1 yet
        // must hide it.
        EXPECT_EQ(shown("longfingers"), c.beaten == 0);
    }
}

TEST_F(GameProgress, EveryBossDeadHidesTheFiguresAndKeepsTheLastText) {
    BeatenUpTo(21);
    data().coinsCollected = HugeNumber(1e140);
    Frames(30);
    ASSERT_EQ(progress().gameLevel, 22);
    const std::string last = text("progressText");
    BeatenUpTo(22);
    // Sanity moves as well, so a text still being refreshed would no longer equal the saved one.
    data().coinsCollected = HugeNumber(2e140);
    Frames(2);
    EXPECT_EQ(progress().gameLevel, 22);
    EXPECT_EQ(FigureShown(), -1);
    EXPECT_EQ(text("progressText"), last);
}

TEST_F(GameProgress, AGapInTheChainKeepsLongfingersGoal) {
    BeatenUpTo(0);
    // Longfingers is still alive, so this later death must not move the goal on from 10.00M.
    data().scarecrowAlive = false;
    data().coinsCollected = HugeNumber(5e6);
    Frames(1);
    EXPECT_EQ(text("progressText"), "5.00M/10.00M Night 1");
}

TEST_F(GameProgress, CurrentChapterShowsItsPropsAndCountsThem) {
    struct Case {
        int beaten, chapter;
        // Lifetime sanity as a multiple of the chapter's base. Whole multiples count as props: 3.5
        // bases show 3, and 0.5 shows none.
        double lifetimeInBases;
        int props;
    };
    for (const Case c : {Case{0, 1, 5, 5}, Case{0, 1, 0.5, 0}, Case{2, 3, 3.5, 3}, Case{2, 3, 10, 10},
                         Case{10, 11, 3.5, 3}}) {
        FromLevelOne();
        BeatenUpTo(c.beaten);
        const Chapter& chapter = kChapters[static_cast<size_t>(c.chapter - 1)];
        data().coinsCollected = HugeNumber(c.lifetimeInBases) * HugeNumber(chapter.base);
        // Cleared so that the value checked below must come from this case's frames.
        data().*chapter.counter = 0;
        Frames(30);
        ASSERT_EQ(progress().gameLevel, c.chapter);
        EXPECT_EQ(PropsShown(c.chapter), c.props) << c.chapter << " " << c.lifetimeInBases;
        EXPECT_EQ(data().*chapter.counter, c.props) << c.chapter;
    }
    // Leaving the screen freezes the props; a counter keeps its value once its chapter has passed.
    FromLevelOne();
    BeatenUpTo(3);
    data().coinsCollected = HugeNumber(5e12);
    Frames(30);
    EXPECT_EQ(progress().gameLevel, 4);
    EXPECT_EQ(PropsShown(3), 0);
    EXPECT_EQ(PropsShown(4), 5);
    EXPECT_EQ(data().chapter03StageUpgrade, 10);
}

TEST_F(GameProgress, NothingRunsWhileTheMainScreenIsClosed) {
    game().ChangeTabs("bravery");
    BeatenUpTo(1);
    // One death and 2e7 sanity already satisfy level 2, so the closed screen is what holds the
    // level at 1.
    data().coinsCollected = HugeNumber(2e7);
    Frames(5);
    EXPECT_EQ(progress().gameLevel, 1);
    game().ChangeTabs("main");
    Frames(2);
    EXPECT_EQ(progress().gameLevel, 2);
}

TEST_F(GameProgress, HidingPropsWalksEachChapterOverItsOwnLength) {
    BeatenUpTo(0);
    data().coinsCollected = HugeNumber(9e6);
    Frames(1);
    // Lengths of 12 and 3 make one shared length wrong: a walk sized for the first list would run
    // past the end of the seventh. The added entries repeat the first prop, so they point at a
    // real node.
    progress().chapterScenes[0].resize(12, progress().chapterScenes[0][0]);
    progress().chapterScenes[6].resize(3);
    progress().DisableObjects();
    EXPECT_EQ(PropsShown(1), 0);
}
