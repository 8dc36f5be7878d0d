// The achievements: the rows' thresholds, the popup shown once and saved at once, the places
// where nothing is tested, the book, and the texts in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bosses/boss_fight_manager.hpp"
#include "companion/achiev_manager.hpp"
#include "core/screen_table.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/lang_table.hpp"

namespace {

// Buttons whose names the book uses twice, by their paths.
constexpr const char* kCover = "MainCanvas/achievementGroup/flyingBook/OpenCloseBook";
constexpr const char* kCloseBook = "MainCanvas/achievementGroup/book/pages/chapterSide/OpenCloseBook";
constexpr const char* kTurnToOther = "MainCanvas/achievementGroup/book/pages/chapterSide/ChangeBookSide";
constexpr const char* kTurnBack = "MainCanvas/achievementGroup/book/pages/otherSide/ChangeBookSide";

// Each test gets its own GameFixture with the Friend at rest. The helpers look things up at every
// call, so a test may go on using them after Kill and Launch.
class AchievementsTest : public GameFixture {
protected:
    // Two frames have already run when a test body begins, so the first Frames(1) there is the
    // first to see what the body wrote to the record.
    void SetUp() override {
        GameFixture::SetUp();
        FriendAtRest();
        Frames(2);
    }
    AchievManager& achiev() { return *game().achievements; }
    // Counts by the clip's name, which can differ from the sound's: the sound "woosh" plays the
    // clip "woosh2". The tests read the result as a running total, so a second look that still
    // gives 1 means nothing has played since.
    long Played(const std::string& clip) {
        const auto sounds = PlayedOn(SoundManager::audioSource);
        return std::count(sounds.begin(), sounds.end(), clip);
    }
    void Language(const char* name) {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on in
        // the old language and fails at its own checks. The frame after it lets the shown texts
        // follow.
        ASSERT_TRUE(scene().Get<engine::Localization>().SetLanguage(name));
        Frames(1);
    }
};

// One row's flag after a crafted record has been played for two frames.
struct RowCase {
    const char* name;
    // Counted from zero, as an index into AchievementTable(). The text keys and icon sprites count
    // from one, so row 3 has achievIcon04.
    int row;
    // A plain function pointer, so the lambdas in the list cannot capture anything; all that a
    // case needs comes from the record and the game passed in.
    void (*craft)(PlayerData&, IdleGame&);
    int earned;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RowCase's namespace.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

// The game fixture is not a parameterised one, so the parameter interface is mixed in here for
// TEST_P and GetParam().
class AchievementRows : public AchievementsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(AchievementRows, EarnExactlyAtTheirThresholds) {
    const RowCase& c = GetParam();
    c.craft(data(), game());
    Frames(2);
    // The flag is a pointer to a member of PlayerData, so the row itself says which field of the
    // record is read. It is an int, hence the 0 or 1 in the cases.
    EXPECT_EQ(data().*AchievementTable()[static_cast<std::size_t>(c.row)].flag, c.earned);
}

// Two cases rest on rounding. The factor 1 + 1e-15 is a few steps above 1, as doubles there lie
// about 2.2e-16 apart; 1 + 1e-16 would round back to 1 and leave the amount at 1e16, which does
// not earn. The float nearest to 1e21 is about 1.00000002e21, so a fear of 1e21 held as a double
// is still below it.
INSTANTIATE_TEST_SUITE_P(
    ByGroup, AchievementRows,
    ::testing::Values(
        // Lifetime sanity: row 27 is strict, row 5 waits for Longfingers, row 98 holds a float.
        RowCase{"sanity 1e16 exactly", 27,
                [](PlayerData& d, IdleGame&) { d.coinsCollected = HugeNumber(1e16); }, 0},
        RowCase{"sanity just over 1e16", 27,
                [](PlayerData& d, IdleGame&) { d.coinsCollected = HugeNumber(1e16) * HugeNumber(1 + 1e-15); },
                1},
        RowCase{"sanity 1e9, Longfingers alive", 5,
                [](PlayerData& d, IdleGame&) { d.coinsCollected = HugeNumber(1e9); }, 0},
        RowCase{"sanity 1e7, Longfingers dead", 5,
                [](PlayerData& d, IdleGame&) {
                    d.coinsCollected = HugeNumber(1e7);
                    // The death decides here: 1e9 with Longfingers alive earns nothing, while a
                    // hundredth of that earns the row once he is dead.
                    d.longFingerisAlive = false;
                },
                1},
        RowCase{"fear 1e21 is below the float 1e21", 98,
                [](PlayerData& d, IdleGame&) { d.fear = HugeNumber(1e21); }, 0},
        RowCase{"fear at the float 1e21", 98, [](PlayerData& d, IdleGame&) { d.fear = HugeNumber(1e21f); },
                1},
        // Shadows: strict above 20.
        RowCase{"20 shadows", 12, [](PlayerData& d, IdleGame&) { d.shadows = HugeNumber(20.0); }, 0},
        RowCase{"21 shadows", 12, [](PlayerData& d, IdleGame&) { d.shadows = HugeNumber(21.0); }, 1},
        // Counts.
        RowCase{"4,999 taps", 40, [](PlayerData& d, IdleGame&) { d.clicks = 4999; }, 0},
        RowCase{"5,000 taps", 40, [](PlayerData& d, IdleGame&) { d.clicks = 5000; }, 1},
        // The monster shop: the fifth level's flag, the fourth earns nothing.
        RowCase{"fourth shop level", 97, [](PlayerData& d, IdleGame&) { d.completeMonsterShop04 = true; }, 0},
        RowCase{"fifth shop level", 97, [](PlayerData& d, IdleGame&) { d.completeMonsterShop05 = true; }, 1},
        // A boss's death.
        RowCase{"Fate dead", 47, [](PlayerData& d, IdleGame&) { d.fateIsAlive = false; }, 1},
        // The tap streak.
        RowCase{"a streak of five minutes", 41,
                [](PlayerData&, IdleGame& g) {
                    // In seconds: 300 is the five minutes of the case's name.
                    g.timeClicking = 300;
                    g.clickCooldown = 0;
                },
                1},
        RowCase{"1,500 streak taps short of five minutes", 42,
                [](PlayerData&, IdleGame& g) {
                    // Short of the 300 that row 41 is given above, so 1,500 taps alone must leave
                    // row 42 unearned.
                    g.timeClicking = 200;
                    g.clickTimes = 1500;
                    g.clickCooldown = 0;
                },
                0},
        // Income per second.
        RowCase{"income per second 1,000", 1,
                [](PlayerData& d, IdleGame& g) {
                    d.productionUpgrade1Level = 1;
                    // Finds a sufficient level without knowing the income formula, doubling from 1
                    // until the income reaches 1,000. No frame runs in between, so it relies on
                    // TotalCoinsPerSecond() reading the level directly. The cap ends the search at
                    // 131072, after 17 doublings; if the income is still short then, the
                    // expectation fails instead of the test hanging.
                    while (g.TotalCoinsPerSecond() < HugeNumber(1000.0) && d.productionUpgrade1Level < 100000)
                        d.productionUpgrade1Level *= 2;
                },
                1}));

TEST(AchievementTexts, KeysCountFromOneWithAtLeastTwoDigits) {
    EXPECT_EQ(AchievTextKey(0), "achiev01");
    EXPECT_EQ(AchievTextKey(8), "achiev09");
    EXPECT_EQ(AchievTextKey(99), "achiev100");
    EXPECT_EQ(AchievTextKey(107), "achiev108");
}

// What a popup would hide: each shown text or button outside it whose box meets its own.
std::vector<std::string> UnderThePopup(const engine::Scene& scene, const engine::Node& popup) {
    const engine::Rect p = popup.WorldRect();
    std::vector<std::string> hidden;
    scene.ForEachNode([&](engine::Node& n) {
        if (!n.activeInHierarchy()) return;
        // Walks from the node up to the root, so the popup's own texts and buttons are not counted
        // as hidden by it.
        for (const engine::Node* up = &n; up; up = up->parent())
            if (up == &popup) return;
        const auto* label = n.GetComponent<engine::Label>();
        // A label holding nothing but rich text tags shows nothing, so it does not count. A button
        // counts even with no text.
        const bool reads = label && !engine::StripRichText(label->text).empty();
        if (!reads && !n.GetComponent<engine::Button>()) return;
        const engine::Rect r = n.WorldRect();
        // The comparisons are strict, so boxes that only share an edge do not meet: with the popup
        // ending at x = 100, a node starting at 100 gives 100 < 100 and is left out.
        if (r.x < p.x + p.w && p.x < r.x + r.w && r.y < p.y + p.h && p.y < r.y + r.h) hidden.push_back(n.name);
    });
    return hidden;
}

TEST_F(AchievementsTest, ThePopupCoversNoTextOrButtonOfAnyScreenOrFight) {
    auto check = [&](const std::string& where) {
        // Opens the popup directly, without earning row 3, so it can be shown again on every
        // screen.
        achiev().AchievPopup(3);
        Seconds(1);  // the popup slides in
        ASSERT_TRUE(shown("popupObj")) << where;
        // Compared with an empty list rather than by empty(), so a failure prints the names of the
        // covered nodes.
        EXPECT_EQ(UnderThePopup(scene(), node("popupObj")), std::vector<std::string>{}) << where;
        achiev().ClosePopup();
    };
    check("main screen");
    // The screens come from the table, so one added there is checked without touching this test.
    for (const ScreenRow& row : scene().Get<ScreenTable>().rows()) {
        game().ChangeTabs(row.id);
        Seconds(2);  // past the transition page
        check(row.id);
    }
    game().DisableAll();
    auto& fights = *scene().FindObjectOfType<BossFightManager>();
    data().bossSkipTutorial = true;
    fights.ReturnButton("longfingers");
    Seconds(2);
    check("a fight");
}

TEST_F(AchievementsTest, APopupShowsTheTitleAndTheSavedRecordHoldsTheFlagAtOnce) {
    data().gems = HugeNumber(100.0);  // row 3, "The Cannibal"
    Frames(1);
    EXPECT_EQ(data().achievBravery01, 1);
    EXPECT_TRUE(shown("popupObj"));
    EXPECT_EQ(text("popupText"), "Written in the book tonight:\n \"The Cannibal\".");
    EXPECT_EQ(node("achievPopupImage").GetComponent<engine::Image>()->sprite, "achievIcon04");
    EXPECT_EQ(Played("achiev"), 1);
    Kill();  // nothing saved on the way out: what the next launch reads, the popup saved
    Launch();
    Frames(1);
    EXPECT_EQ(data().achievBravery01, 1);
}

TEST_F(AchievementsTest, AnAchievementPopsUpOnceAndStaysEarned) {
    data().clicks = 5000;
    Frames(1);
    Tap("ClosePopup");
    EXPECT_FALSE(shown("popupObj"));
    data().clicks = 0;  // the flag stays, whatever the condition does now
    Seconds(1);
    EXPECT_EQ(data().achievClicks01, 1);
    EXPECT_FALSE(shown("popupObj"));
    EXPECT_EQ(Played("achiev"), 1);
    // Reads the icon's own switch, since the book around it is closed at this point.
    EXPECT_TRUE(node("achievIcons(40)").activeSelf());
}

// The band comes in, stays a few seconds of the player's time and goes again by itself; a new
// achievement meanwhile gets its own few seconds.
TEST_F(AchievementsTest, ThePopupLeavesByItselfAfterAFewSeconds) {
    data().gems = HugeNumber(100.0);  // row 3
    Frames(1);
    ASSERT_TRUE(shown("popupObj"));
    Seconds(3);
    EXPECT_TRUE(shown("popupObj"));
    EXPECT_EQ(node("popupObj").localPosition.y, 0) << "at rest over the header";
    // This also passes row 3's threshold, but that flag is already set, so only row 11 pops. After
    // the next three seconds about six have passed since the first popup, yet the band must still
    // be there.
    data().gems = HugeNumber(3500.0);  // row 11
    Frames(1);
    Seconds(3);
    EXPECT_TRUE(shown("popupObj")) << "the second band stays its own time";
    scene().time.timeScale = 0;  // a lesson that stops the game's time does not keep it there
    EXPECT_TRUE(FramesUntil([&] { return !node("popupObj").activeSelf(); }, 10));
    EXPECT_FALSE(node("popupGroup").activeSelf());
    EXPECT_EQ(data().achievBravery02, 1);
}

TEST_F(AchievementsTest, SeveralInOneFrameEachPopAndTheLastShows) {
    // Gems jump past both thresholds within one frame. Row 3 pops first and row 11 replaces its
    // text, so two sounds are heard and "The Bad Man" is what remains.
    data().gems = HugeNumber(3500.0);  // rows 3 and 11
    Frames(1);
    EXPECT_EQ(Played("achiev"), 2);
    EXPECT_EQ(text("popupText"), "Written in the book tonight:\n \"The Bad Man\".");
}

TEST_F(AchievementsTest, TheFinalFightEarnsWithoutAPopupNowOrLater) {
    game().bossFight->ReturnButton("friend");
    Frames(1);
    // Without this check a fight that failed to open would make the missing popup below prove
    // nothing.
    ASSERT_TRUE(Shown(game().bossFight->fights[static_cast<std::size_t>(Boss::Friend)].group));
    data().clicks = 5000;
    Frames(1);
    EXPECT_EQ(data().achievClicks01, 1);
    EXPECT_TRUE(node("achievIcons(40)").activeSelf());
    game().bossFight->BackButton("friend");
    // Time for a popup that had merely been put off to appear; the fight drops it for good, though
    // the flag and the book's icon were set at once.
    Seconds(1);
    EXPECT_FALSE(shown("popupObj"));
    EXPECT_EQ(Played("achiev"), 0);
}

TEST_F(AchievementsTest, NothingIsTestedInTheUnderworldUntilThePlayerLeavesIt) {
    game().ChangeTabs("under");
    Frames(1);
    ASSERT_TRUE(Shown(screenCanvas("under")));
    data().clicks = 5000;
    Seconds(1);
    // Unlike in the final fight, the flag itself waits here, and the popup comes with it on the
    // first frame after leaving.
    EXPECT_EQ(data().achievClicks01, 0);
    game().ChangeTabs("main");
    Frames(1);
    EXPECT_EQ(data().achievClicks01, 1);
    EXPECT_TRUE(shown("popupObj"));
}

TEST_F(AchievementsTest, NothingIsTestedOnTheTitleScreen) {
    data().startScreen = StartMenuManager::kTitleScreen;
    data().clicks = 5000;
    Frames(2);
    EXPECT_EQ(data().achievClicks01, 0);
}

TEST_F(AchievementsTest, TheBookOpensAChapterAndTurnsToTheDetailPage) {
    data().gems = HugeNumber(100.0);
    Frames(1);
    Tap("ClosePopup");
    Tap("ChangeTabs(achievement)");
    Seconds(1);
    ASSERT_TRUE(shown("flyingBook"));
    Tap(kCover);
    ASSERT_TRUE(shown("book"));
    // Each row has two icons, of which one is on: achievIcons once it is earned, unlockIcons until
    // then. Row 3 is earned here and row 4 is not.
    EXPECT_TRUE(shown("achievIcons(3)"));
    EXPECT_FALSE(shown("unlockIcons(3)"));
    EXPECT_FALSE(shown("achievIcons(4)"));
    EXPECT_TRUE(shown("unlockIcons(4)"));

    Tap("OpenTab(3)");
    EXPECT_FALSE(achiev().isLeft);
    EXPECT_TRUE(shown("achievGroup"));
    EXPECT_EQ(text("nameText"), "The Cannibal");
    EXPECT_EQ(text("achievText"), "Hold 100 bravery. Enough to look into the dark for a moment.");
    EXPECT_EQ(node("whiteIconObj").GetComponent<engine::Image>()->sprite, "achievIcon04");

    // Turning again within half a second does nothing; after it, the chapter side comes back.
    achiev().ChangeBookSide();
    EXPECT_FALSE(achiev().isLeft);
    Seconds(0.6);
    Tap(kTurnBack);
    EXPECT_TRUE(achiev().isLeft);
    // The total so far: OpenTab's turn, the refused turn and the tapped one together give a single
    // play.
    EXPECT_EQ(Played("woosh2"), 1);  // the clip the sound "woosh" plays

    // A chapter of the other side shows its page alone and brings the chapter side to the front.
    Seconds(0.6);
    Tap(kTurnToOther);
    Seconds(0.6);
    Tap("ChangeChapter(8)");
    EXPECT_TRUE(achiev().isLeft);
    for (int c = 0; c < kAchievChapters; ++c)
        EXPECT_EQ(shown("chapters(" + std::to_string(c) + ")"), c == 8) << c;
    Frames(1);
    auto tabColour = [&](int c) {
        return node("ChangeChapter(" + std::to_string(c) + ")").GetComponent<engine::Image>()->color.r;
    };
    EXPECT_GT(tabColour(8), tabColour(0));  // the open chapter's tab stands out
    Seconds(1);
    Tap("OpenTab(79)");
    EXPECT_EQ(text("nameText"), "Kraken");

    Seconds(0.6);
    // The close button used next sits on the chapter side, so the page has to be turned back
    // first, again after the half second in which turns are refused.
    Tap(kTurnBack);
    Seconds(0.6);
    Tap(kCloseBook);
    EXPECT_FALSE(shown("book"));
    EXPECT_TRUE(shown("flyingBook"));
}

TEST_F(AchievementsTest, TheBookLocksWhatANewGameForgot) {
    data().clicks = 5000;
    Frames(1);
    EXPECT_TRUE(node("achievIcons(40)").activeSelf());
    data().Reset();
    // These follow Reset() because it rewrites the record they set; the start screen must be the
    // game's again, as nothing is tested on the title screen.
    FriendAtRest();
    data().startScreen = StartMenuManager::kGameScreen;
    game().ChangeTabs("achievement");
    Frames(1);
    EXPECT_FALSE(node("achievIcons(40)").activeSelf());
    EXPECT_TRUE(node("unlockIcons(40)").activeSelf());
}

TEST_F(AchievementsTest, TheTextsFollowTheLanguage) {
    Language("Portuguese");
    data().gems = HugeNumber(100.0);
    Frames(1);
    EXPECT_EQ(text("popupText"), "Escrito no livro esta noite:\n \"O Canibal\".");
    // A title shared with a sentence elsewhere starts with a capital here.
    EXPECT_EQ(achiev().headName[4], "O Espantalho");
    Language("English");
    EXPECT_EQ(achiev().headName[4], "The Scarecrow");
    EXPECT_EQ(achiev().headName[0], "Saci");  // a fixed name in every language
}

namespace fs = std::filesystem;

TEST(AchievementTexts, EveryTitleAndDescriptionInBothLanguagesAndNoKeyTwice) {
    const fs::path lang = fs::path(HI_SOURCE_DIR) / "assets" / "lang";
    const auto english = LangTable(lang / "English" / "achiev.txt");
    const auto portuguese = LangTable(lang / "Portuguese" / "achiev.txt");
    // Checked in both directions, so the two languages hold the same keys. That is why the English
    // table alone serves below when looking for keys repeated in either language's other files.
    for (const auto& [key, text] : english) EXPECT_TRUE(portuguese.count(key)) << "no Portuguese for " << key;
    for (const auto& [key, text] : portuguese) EXPECT_TRUE(english.count(key)) << "no English for " << key;
    for (const char* language : {"English", "Portuguese"}) {
        for (const auto& file : fs::directory_iterator(lang / language))
            if (file.path().filename() != "achiev.txt") {
                for (const auto& [key, text] : LangTable(file.path()))
                    EXPECT_FALSE(english.count(key)) << key << " is also in " << file.path();
            }
        engine::Localization tr(lang, language);
        for (int i = 0; i < kAchievCount; ++i) {
            const Achievement& row = AchievementTable()[static_cast<std::size_t>(i)];
            EXPECT_FALSE(tr.Text(AchievTextKey(i)).empty()) << language << " " << AchievTextKey(i);
            // A fixed title is shown as it stands in the row, such as "Saci", so it is not a key
            // to look up.
            if (!row.fixedTitle) {
                EXPECT_FALSE(tr.Text(row.title).empty()) << language << " " << row.title;
            }
        }
        // Chapter keys count from one and are padded to two digits, achievChapter09 and then
        // achievChapter10, while the book's ChangeChapter buttons count from zero.
        for (int c = 1; c <= kAchievChapters; ++c)
            EXPECT_FALSE(tr.Text((c < 10 ? "achievChapter0" : "achievChapter") + std::to_string(c)).empty());
    }
}

}  // namespace
