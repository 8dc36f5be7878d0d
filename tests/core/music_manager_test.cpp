// The music's choice of track by the bosses' state and the open screen.
#include <gtest/gtest.h>

#include <set>

#include "core/music_manager.hpp"
#include "core/player_data.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

class MusicTest : public GameFixture {
protected:
    // Clears the log first, so only tracks started during these seconds count. The set drops order
    // and repeats, which lets tests compare what was chosen without depending on when.
    std::set<std::string> TracksOver(double seconds) {
        audioLog.clear();
        Seconds(seconds);
        auto played = PlayedOn(MusicManager::audioSource);
        return {played.begin(), played.end()};
    }
};

const std::set<std::string> kMainThemes = {"tutorialTheme", "mainTheme01", "mainTheme03", "mainTheme02"};

TEST_F(MusicTest, WithEveryBossAliveOnlyTheMainThemesAndTheAmbiencePlay) {
    // Two minutes leave time for every track in the choice to come up at least once.
    auto tracks = TracksOver(120);
    auto expected = kMainThemes;
    expected.insert("longfingersAmbience");
    EXPECT_EQ(tracks, expected);
}

TEST_F(MusicTest, EachBeatenBossLetsTheNextOnesThemeIn) {
    Frames(1);
    // One defeat does two things: the next boss's theme joins the choice and the ambience leaves
    // it.
    data().longFingerisAlive = false;
    auto tracks = TracksOver(120);
    EXPECT_TRUE(tracks.count("scarecrowTheme"));
    EXPECT_FALSE(tracks.count("longfingersAmbience"));

    // Silence alive after the Hellknight: no boss theme at all.
    for (bool PlayerData::*dead : {&PlayerData::scarecrowAlive, &PlayerData::witchIsAlive, &PlayerData::draculaIsAlive,
                                   &PlayerData::edwardWoodsIsAlive, &PlayerData::fateIsAlive, &PlayerData::sabrinaIsAlive,
                                   &PlayerData::meowIsAlive, &PlayerData::hydraIsAlive, &PlayerData::hellknightIsAlive})
        data().*dead = false;
    EXPECT_EQ(TracksOver(120), kMainThemes);
    data().silenceIsAlive = false;
    EXPECT_TRUE(TracksOver(120).count("reflexTheme"));
    // With the last boss beaten too, an unfinished dialogue and a living friend leave only the
    // main themes.
    data().reflexIsAlive = false;
    data().dialogueFinished = false;
    data().friendIsAlive = true;
    EXPECT_EQ(TracksOver(120), kMainThemes);
}

TEST_F(MusicTest, ABossFightSilencesTheSharedSourceEveryFrame) {
    Frames(1);
    node("bossFightsCanvas").SetActive(true);
    for (int i = 0; i < 30; ++i) {
        // Checked after each frame, so music that starts even briefly during the fight is caught.
        Frames(1);
        EXPECT_FALSE(MusicManager::audioSource->isPlaying());
    }
}

TEST_F(MusicTest, TheDarkWorldPlaysOnlyItsTheme) {
    Frames(1);
    game().ChangeTabs("under");
    node("limbo").SetActive(false);
    node("darkWorld").SetActive(true);
    // Lets the switch of screens take effect before the log is cleared, so a track from the
    // previous screen is not counted.
    Frames(1);
    EXPECT_EQ(TracksOver(10), std::set<std::string>{"darkworldTheme"});
    EXPECT_EQ(MusicManager::audioSource->clip, MusicManager::Clip("darkworldTheme"));
}

TEST_F(MusicTest, TheTitleScreenLeavesTheMusicAlone) {
    Frames(1);
    MusicManager::PlaySound("stop");
    data().startScreen = 0;
    EXPECT_TRUE(TracksOver(5).empty());
}

TEST_F(MusicTest, PlaySoundByNameAndStop) {
    Frames(1);
    // With the title screen open no track is chosen automatically, so the log holds only what is
    // asked for by name.
    data().startScreen = 0;
    MusicManager::PlaySound("stop");
    audioLog.clear();
    MusicManager::PlaySound("arena1");
    // An unknown name starts nothing and leaves arena1 playing.
    MusicManager::PlaySound("nothing");
    Frames(1);
    EXPECT_EQ(PlayedOn(MusicManager::audioSource), std::vector<std::string>{"arena1"});
    EXPECT_TRUE(MusicManager::audioSource->isPlaying());
    // Takes effect at once: no frame runs before the check.
    MusicManager::PlaySound("stop");
    EXPECT_FALSE(MusicManager::audioSource->isPlaying());
}

}  // namespace
