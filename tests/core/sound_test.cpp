// Sound effects by name and the two fades.
#include <gtest/gtest.h>

#include "core/audio_fade_script.hpp"
#include "core/music_manager.hpp"
#include "core/sound_manager.hpp"
#include "companion/friend_sound_manager.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using SoundTest = GameFixture;

TEST_F(SoundTest, EffectsPlayByTheirExactNames) {
    Frames(1);
    struct Case {
        const char* name;
        // The clips expected on the shared source, in order; an empty list means that the name
        // plays nothing.
        std::vector<std::string> clips;
    };
    // The name a caller passes can differ from the clip: "woosh" plays the clip woosh2, but
    // "woosh2" is not accepted as a name. "Tap" shows that case matters.
    const Case cases[] = {{"woosh", {"woosh2"}}, {"woosh2", {}}, {"closePaper", {"closePaper"}}, {"paperClose", {}},
                          {"tap", {"tap"}},      {"Tap", {}},    {"buy04", {"buy04"}}};
    for (const Case& c : cases) {
        audioLog.clear();
        SoundManager::PlaySound(c.name);
        Frames(1);
        EXPECT_EQ(PlayedOn(SoundManager::audioSource), c.clips) << c.name;
    }
    audioLog.clear();
    // Two effects asked for in the same frame must both be heard, in the order of the calls.
    SoundManager::PlaySound("buy");
    SoundManager::PlaySound("negative");
    Frames(1);
    EXPECT_EQ(PlayedOn(SoundManager::audioSource), (std::vector<std::string>{"buy", "negative"}));
}

TEST_F(SoundTest, FadeInReachesFullVolumeAfterFiveTimesItsTime) {
    Frames(1);
    auto& source = node("MusicManager").AddComponent<engine::AudioSource>();
    source.clip = scene().audio().Load("longfingersTheme");
    // Looping keeps the clip from ending by itself, so isPlaying depends on the fade and not on
    // the clip's length.
    source.loop = true;
    auto& host = *node("MusicManager").GetComponent<MusicManager>();
    // The test never calls Play, so the fade has to start the source. With a time of 1 it takes 5
    // s: not yet full at 4.8 s, full at 5.2 s.
    host.StartSequence(AudioFadeScript::FadeIn(source, 1));
    Seconds(4.8);
    EXPECT_LT(source.volume(), 1);
    EXPECT_GT(source.volume(), 0.9f);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.4);
    EXPECT_EQ(source.volume(), 1);
}

TEST_F(SoundTest, FadeOutStopsTheSourceAndGivesItsVolumeBack) {
    Frames(1);
    auto& source = node("MusicManager").AddComponent<engine::AudioSource>();
    source.clip = scene().audio().Load("longfingersTheme");
    source.loop = true;
    // Half volume, so that giving back the old volume can be told from setting it to full.
    source.SetVolume(0.5f);
    source.Play();
    auto& host = *node("MusicManager").GetComponent<MusicManager>();
    // Here the time is not multiplied: a fade of 2 still plays at 1.9 s and has stopped by 2.1 s.
    host.StartSequence(AudioFadeScript::FadeOut(source, 2));
    Seconds(1.9);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.volume(), 0.5f);
}

TEST_F(SoundTest, TheFriendsVoiceHasSixClips) {
    Frames(1);
    auto* voice = node("FriendSoundManager").GetComponent<engine::AudioSource>();
    audioLog.clear();
    FriendSoundManager::PlaySound("amigovoz03");
    // An unknown name is ignored, so only the first call reaches the voice's source.
    FriendSoundManager::PlaySound("amigovoz07");
    Frames(1);
    EXPECT_EQ(PlayedOn(voice), std::vector<std::string>{"amigovoz03"});
}

}  // namespace
