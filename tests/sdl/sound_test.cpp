/*
 * Turns clip names into recipes and recipes into samples, then judges the samples as plain
 * numbers. Most tests take the same path, from the shared sound book through RecipeFor to
 * Synthesise, and reduce the result with Fingerprint or Peak. The others compare the lengths an
 * AudioSystem reports with those of the recipes, and check the conversion from decibels to gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/audio.hpp"
#include "engine/sdl/audio_device.hpp"
#include "engine/sdl/sound_recipes.hpp"
#include "tests/sdl/game_books.hpp"

namespace {
using namespace engine;
using namespace engine::sdl;

size_t Fingerprint(const std::vector<float>& samples) {
    size_t h = samples.size();
    for (size_t i = 0; i < samples.size(); i += 7) h = h * 31 + std::hash<int>()(int(samples[i] * 10000));
    return h;
}

const SoundBook& Book() { return sdl_test::Books().sounds; }

// The largest distance from zero on either side; an empty clip gives 0.
float Peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

// The names the game plays: effects, resource names, the Friend's voice and the tracks.
const char* const kGameClips[] = {
    "tap", "buy", "buy02", "buy03", "buy04", "negative", "next", "previous", "openShop", "close", "clickUI",
    "attackBoss", "worldTransition", "achiev", "paper", "closePaper", "woosh", "woosh2", "losingBoss", "awakening",
    "amigovoz01", "amigovoz02", "amigovoz03", "amigovoz04", "amigovoz05", "amigovoz06",
    "mainmenuTheme", "tutorialTheme", "mainTheme01", "mainTheme02", "mainTheme03", "longfingersAmbience",
    "longfingersTheme", "darkworldTheme", "monsterworldTheme", "scarecrowTheme", "morganaTheme", "draculaTheme",
    "edwardTheme", "fateTheme", "sabrinaTheme", "meowTheme", "hydraTheme", "hellknightTheme", "reflexTheme",
    "arena1", "arena2", "arenamenu",
};

TEST(SoundRecipes, EveryGameClipHasItsOwnAudibleSound) {
    std::set<size_t> seen;
    for (const char* name : kGameClips) {
        ASSERT_TRUE(Book().Find(name)) << name;
        std::vector<float> samples = Synthesise(RecipeFor(&Book(), name));
        EXPECT_GT(Peak(samples), 0.2f) << name;
        EXPECT_LE(Peak(samples), 1.0f) << name;
        // The number of samples over the rate is the real length in seconds, which must match what
        // the recipe promises to within a hundredth.
        EXPECT_NEAR(samples.size() / float(kSampleRate), RecipeSeconds(RecipeFor(&Book(), name)), 0.01f) << name;
        bool sameAsWoosh = std::string(name) == "woosh2";  // the same clip under its resource name
        if (!sameAsWoosh) {
            // The insertion reports false when an earlier clip in the list has left the same
            // fingerprint.
            EXPECT_TRUE(seen.insert(Fingerprint(samples)).second) << name << " sounds like another";
        }
    }
}

TEST(SoundRecipes, MusicIsLongAndFadesAtBothEndsAndSoundsTheSameEveryTime) {
    std::vector<float> track = Synthesise(RecipeFor(&Book(), "darkworldTheme"));
    // The track is synthesised a second time from scratch, so any randomness in it must repeat
    // exactly.
    EXPECT_EQ(Fingerprint(track), Fingerprint(Synthesise(RecipeFor(&Book(), "darkworldTheme"))));
    EXPECT_GE(track.size() / float(kSampleRate), 20.0f);
    EXPECT_LT(std::fabs(track.front()) + std::fabs(track.back()), 0.01f);
}

TEST(SoundRecipes, UnknownNamesGetDistinctSoundsOfTheDefaultLength) {
    std::vector<float> a = Synthesise(RecipeFor(&Book(), "someOtherClip")), b = Synthesise(RecipeFor(&Book(), "someOtherClip2"));
    EXPECT_NE(Fingerprint(a), Fingerprint(b));
    EXPECT_GT(Peak(a), 0.2f);
    AudioSystem audio;
    // No lengths have been registered with this system, so Load gives its default, and the recipe
    // for an unknown name must agree with it.
    EXPECT_FLOAT_EQ(RecipeSeconds(RecipeFor(&Book(), "someOtherClip")), audio.Load("someOtherClip")->length);
}

TEST(SoundRecipes, RegistersRealLengths) {
    AudioSystem audio;
    // Unlike the test above, the lengths are registered before anything is loaded.
    RegisterClipLengths(audio, Book());
    EXPECT_FLOAT_EQ(audio.Load("mainTheme01")->length, RecipeSeconds(RecipeFor(&Book(), "mainTheme01")));
    EXPECT_FLOAT_EQ(audio.Load("tap")->length, RecipeSeconds(RecipeFor(&Book(), "tap")));
}

TEST(SoundRecipes, DecibelsBecomeGain) {
    struct Case {
        // Gain is 10 to the power of db / 20, so -6.0206 gives 0.5. Without a cap 12 dB would give
        // about 3.98, but the result stops at 1; -80 and below count as silence, and so does a
        // value that is not a number.
        float db, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-80, 0}, {-200, 0}, {12, 1}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_NEAR(DecibelsToGain(c.db), c.gain, 1e-3) << c.db;
}

}  // namespace
