/*
 * Checks the audio model without any sound: sources keep their own playing state as the scene
 * ticks, and queue commands that the front end would fetch with Drain. The tests move time on by
 * running frames, then look at isPlaying, at the drained commands, or at both. Drain empties the
 * queue, so each call shows only what came since the last.
 */
#include "engine/audio.hpp"

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// The scene must stay declared first, because audio and source are initialised from it. The
// constructor drains after the first tick, so a test starts with no commands left over.
struct AudioTest : ::testing::Test {
    Scene scene;
    AudioSystem& audio = scene.audio();
    AudioSource& source = scene.CreateNode("music").AddComponent<AudioSource>();
    AudioTest() {
        audio.Register("tap", 0.5f);
        audio.Register("theme", 2.0f);
        scene.Tick(kFrame);  // the source starts
        audio.Drain();
    }
    void Run(float seconds) {
        // Rounds to whole frames, since the quotient may land just below a whole number and
        // truncation would lose a frame. Run(0.25f) gives 15 ticks.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(AudioTest, ClipsLoadByNameWithADefaultLength) {
    const AudioClip* a = audio.Load("unheard");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "unheard");
    EXPECT_FLOAT_EQ(a->length, AudioClip{}.length);
    EXPECT_EQ(audio.Load("unheard"), a);
    // Registering a known name changes the existing clip in place, so the pointer fetched earlier
    // sees the new length.
    audio.Register("unheard", 3);
    EXPECT_FLOAT_EQ(a->length, 3) << "the registry keeps one clip per name";

}

TEST_F(AudioTest, EachMixerHasItsOwnLevelAndASourcePlaysThroughItsOwn) {
    AudioMixer& music = audio.Mixer("music");
    AudioMixer& effects = audio.Mixer("effects");
    EXPECT_EQ(&audio.Mixer("music"), &music) << "one mixer per name";
    float vol = 1;
    EXPECT_TRUE(music.GetFloat("vol", vol));
    EXPECT_FLOAT_EQ(vol, 0) << "full level at first";
    music.SetFloat("vol", -80);
    effects.SetFloat("vol", -12);
    EXPECT_TRUE(music.GetFloat("vol", vol));
    EXPECT_FLOAT_EQ(vol, -80);
    EXPECT_TRUE(effects.GetFloat("vol", vol));
    EXPECT_FLOAT_EQ(vol, -12);
    EXPECT_FALSE(music.GetFloat("other", vol));

    source.clip = audio.Load("theme");
    source.output = &music;
    source.Play();
    // The output changes before anything is drained, yet the first command must still name
    // "music": the mixer is recorded when the command is queued.
    source.output = nullptr;
    source.PlayOneShot(audio.Load("tap"));
    const auto commands = audio.Drain();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].mixer, "music");
    EXPECT_EQ(commands[1].mixer, "") << "no mixer: straight out";
}

TEST_F(AudioTest, PlayingFollowsClipLengthsAndScaledTime) {
    source.clip = audio.Load("theme");
    source.Play();
    Run(1.0f);
    source.PlayOneShot(audio.Load("tap"));
    source.PlayOneShot(audio.Load("tap"));  // overlapping
    // This brings the time since Play to 2.1 s, just past the theme's 2 s. The taps began at 1.0 s
    // and were over by 1.5 s.
    Run(1.1f);
    EXPECT_FALSE(source.isPlaying()) << "the clip (2 s) and both one-shots (0.5 s) are over";

    source.clip = nullptr;
    source.PlayOneShot(audio.Load("tap"));
    scene.time.timeScale = 0;
    Run(1.0f);
    EXPECT_TRUE(source.isPlaying()) << "nothing ends while time stands still";
    scene.time.timeScale = 1;
    Run(0.6f);
    EXPECT_FALSE(source.isPlaying());

    auto kinds = [](const std::vector<AudioCommand>& cs) {
        std::vector<AudioCommand::Kind> out;
        for (auto& c : cs) out.push_back(c.kind);
        return out;
    };
    using K = AudioCommand::Kind;
    // One Play and three one-shots, with no Stop among them: a sound that runs out by itself
    // queues no command.
    EXPECT_EQ(kinds(audio.Drain()), (std::vector<K>{K::Play, K::PlayOneShot, K::PlayOneShot, K::PlayOneShot}));
}

TEST_F(AudioTest, DelayedPlayStopAndVolume) {
    source.clip = audio.Load("theme");
    source.PlayDelayed(0.3f);
    EXPECT_TRUE(source.isPlaying());
    // 15 frames fall short of the 0.3 s delay, and the 6 frames below bring the total to 0.35 s.
    // The source counts as playing from the call on, although its Play command comes later.
    Run(0.25f);
    EXPECT_TRUE(audio.Drain().empty()) << "the front end hears of it when the delay is over";
    Run(0.1f);
    auto cs = audio.Drain();
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].kind, AudioCommand::Kind::Play);
    EXPECT_EQ(cs[0].clip, "theme");
    EXPECT_EQ(cs[0].sourceId, source.GetInstanceID());

    source.PlayOneShot(audio.Load("tap"));
    source.Stop();
    EXPECT_FALSE(source.isPlaying()) << "Stop ends the clip and its one-shots";
    EXPECT_EQ(audio.Drain().back().kind, AudioCommand::Kind::Stop);

    // The volume is held between 0 and 1, and NaN, which comparisons with the bounds alone need
    // not catch, becomes 0.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-1.f, 0.f}, {3.f, 1.f}, {NAN, 0.f}}) {
        source.SetVolume(in);
        EXPECT_FLOAT_EQ(source.volume(), out) << in;
    }
    source.loop = true;
    source.Play();
    // Five seconds is two and a half rounds of the 2 s theme, so the source has passed its end
    // twice.
    Run(5);
    EXPECT_TRUE(source.isPlaying()) << "a looping clip goes on";
}
