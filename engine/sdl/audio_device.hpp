#pragma once
// Plays the audio model's commands through SDL2_mixer. Clips are synthesised on first use;
// every play takes a mixer channel, so one-shots overlap. Without a sound card it runs on SDL's
// dummy driver, silently.
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio.hpp"
#include "engine/sound_recipes.hpp"

namespace engine::sdl {

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return open_; }
    bool dummy() const { return dummy_; }
    // The book clips are made from; set before the first sound (clips made already stay).
    void UseBook(const SoundBook* book) { book_ = book; }
    // Applies each mixer's "vol" (decibels) to what plays through it and plays the queued commands.
    void Apply(AudioSystem& audio);
    // The channels that sound right now for a source (for tests).
    int PlayingChannels(int sourceId) const;
    // The volume (0..1, mixer included) of a source's first sounding channel; 0 when none (for tests).
    float Level(int sourceId) const;

private:
    struct ChannelUse {
        int sourceId = 0;
        float scale = 1;  // a one-shot's share of its source's volume
        float level = 1;  // its volume before the mixer's
        std::string mixer;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    int Start(Mix_Chunk* chunk, int loops);
    void SetLevel(int channel, float level);  // and sounds it at level x its mixer's gain
    void ApplyMixers(const AudioSystem& audio);

    const SoundBook* book_ = nullptr;
    bool open_ = false, dummy_ = false, audioInit_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<ChannelUse> channels_;
    std::unordered_map<int, int> mainChannel_;      // source -> the channel of its own clip
    std::unordered_map<int, float> sourceVolume_;   // source -> its volume as last commanded
    std::unordered_map<std::string, float> mixerGain_;  // mixer -> the gain its "vol" gives
};

// 0 dB is full volume, -80 dB or less silence.
float DecibelsToGain(float db);

}  // namespace engine::sdl
