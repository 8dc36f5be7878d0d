/*
 * Checks how the SDL audio device carries out the commands queued in an AudioSystem. Tests push
 * commands, call Apply, then ask the device how many channels a source holds or how loud it is.
 * Apply empties the queue and also brings playing sources up to their mixer's present level. The
 * driver is picked through an environment variable, which has to be set before the device is
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio.hpp"
#include "engine/sdl/audio_device.hpp"

namespace {
using namespace engine;
using Kind = AudioCommand::Kind;

// Sets an environment variable for the test's duration.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may overwrite or free the storage that
        // getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioDevice, FallsBackToTheDummyDriverWithoutASoundCard) {
    // Declared before the device, so the variable is restored only after the device is destroyed.
    ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
    sdl::AudioDevice device;
    EXPECT_TRUE(device.open());
    EXPECT_TRUE(device.dummy());
}

TEST(AudioDevice, OneShotsOverlapPlayReplacesStopEndsASource) {
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    sdl::AudioDevice device;
    ASSERT_TRUE(device.open());
    AudioSystem audio;
    // Half-minute tracks as the one-shots: they still sound when checked on a busy machine.
    audio.Push({Kind::PlayOneShot, 7, "mainTheme02", 1, false});
    audio.Push({Kind::PlayOneShot, 7, "mainTheme03", 1, false});
    audio.Push({Kind::Play, 8, "mainTheme01", 0.5f, true});
    device.Apply(audio);
    EXPECT_EQ(device.PlayingChannels(7), 2);
    EXPECT_EQ(device.PlayingChannels(8), 1);

    // A second Play on source 8 takes over from the first, so its count stays 1, where one-shots
    // on source 7 added up to 2.
    audio.Push({Kind::Play, 8, "mainTheme02", 0.5f, true});
    audio.Push({Kind::Volume, 8, "", 0.2f, false});
    audio.Push({Kind::Stop, 7, "", 1, false});
    device.Apply(audio);
    EXPECT_EQ(device.PlayingChannels(7), 0);
    EXPECT_EQ(device.PlayingChannels(8), 1);
    EXPECT_TRUE(audio.Drain().empty());
}

// Each mixer's level reaches only what plays through it, and follows it while it plays.
TEST(AudioDevice, EachMixerSetsTheLevelOfItsOwnSources) {
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    sdl::AudioDevice device;
    ASSERT_TRUE(device.open());
    AudioSystem audio;
    audio.Mixer("music").SetFloat("vol", -80);
    audio.Mixer("effects").SetFloat("vol", 0);
    audio.Push({Kind::Play, 8, "mainTheme01", 0.5f, true, "music"});
    audio.Push({Kind::PlayOneShot, 7, "mainTheme02", 1, false, "effects"});
    audio.Push({Kind::PlayOneShot, 9, "mainTheme03", 1, false, ""});
    device.Apply(audio);
    // Exactly 0 is expected: plain decibel arithmetic would leave 0.5 × 0.0001, so -80 has to
    // count as silence.
    EXPECT_FLOAT_EQ(device.Level(8), 0) << "music silenced";
    EXPECT_NEAR(device.Level(7), 1, 0.01);
    EXPECT_NEAR(device.Level(9), 1, 0.01) << "no mixer: its own level";

    audio.Mixer("music").SetFloat("vol", 0);
    audio.Mixer("effects").SetFloat("vol", -6);
    // No command was pushed since the last Apply, so the new levels must reach sources that
    // already play.
    device.Apply(audio);
    // The source's own 0.5 times the mixer's 1 at 0 dB. For source 7 it is 1 × 10^(-6/20), about
    // 0.501.
    EXPECT_NEAR(device.Level(8), 0.5, 0.01);
    EXPECT_NEAR(device.Level(7), 0.5, 0.01) << "-6 dB is about half";
    EXPECT_NEAR(device.Level(9), 1, 0.01);
}

}  // namespace
