/*
 * Turns the audio commands queued during a frame into sounds on SDL_mixer channels. Apply is the
 * way in: it drains the queue, refreshes the mixer gains, makes missing clips, then carries out
 * the commands in order. Clips are synthesised from recipes, wrapped as WAV data and cached by
 * name. channels_ runs parallel to SDL_mixer's channels, so its size has to match the allocated
 * count; an entry outlives its sound, which is why readers also ask Mix_Playing.
 */
#include "engine/sdl/audio_device.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include <SDL.h>

#include "engine/sdl/sound_recipes.hpp"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32, kMostChannels = 96;

// A 16-bit mono WAV in memory, so that SDL_mixer converts it to the device's format.
std::vector<std::uint8_t> WavBytes(const std::vector<float>& samples) {
    auto put32 = [](std::vector<std::uint8_t>& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [](std::vector<std::uint8_t>& b, std::uint16_t v) {
        b.push_back(std::uint8_t(v)), b.push_back(std::uint8_t(v >> 8));
    };
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The bytes that follow this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data header
    // make 36, plus the samples.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kSampleRate);
    put32(b, kSampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    // Clamping first keeps the scaled value within 16 bits: 1.5 becomes 32767 and -1.5 becomes
    // -32767. The unsigned cast only keeps the bit pattern for put16.
    for (float s : samples) put16(b, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return b;
}

// Judged by the first line of the list; a file that is absent or empty counts as no card.
bool HasAlsaCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    return std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}

// The real drivers worth trying, as SDL's comma list. Without an ALSA card, ALSA (and sndio,
// which plays through it here) would only fill stderr with complaints, so they are left out.
std::string RealDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string name = SDL_GetAudioDriver(i);
        // dummy and disk reach no speaker, and choosing one here would keep the constructor from
        // seeing that real output failed.
        if (name == "dummy" || name == "disk" || ((name == "alsa" || name == "sndio") && !HasAlsaCard())) continue;
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

// Leaves either both the subsystem and the mixer open or neither, so the constructor can call it
// again with another driver.
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

float DecibelsToGain(float db) {
    // NaN has to be caught here because clamp would let it through to the volume rounding.
    // Otherwise 0 dB gives 1, -20 dB gives 0.1, and boosts are cut to 1.
    if (std::isnan(db) || db <= -80) return 0;
    return std::clamp(std::pow(10.0f, db / 20), 0.0f, 1.0f);
}

AudioDevice::AudioDevice() {
    std::string drivers = RealDrivers();  // a driver the user names in SDL_AUDIODRIVER still wins
    if (!drivers.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
        audioInit_ = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!audioInit_) {  // no sound card (CI, containers): keep time with the dummy driver
        // Override priority beats the environment variable, which would otherwise bring back the
        // driver that has just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audioInit_ = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        dummy_ = true;
    }
    open_ = audioInit_;
    if (open_) {
        Mix_AllocateChannels(kChannels);
        channels_.resize(kChannels);
    }
}

AudioDevice::~AudioDevice() {
    if (open_) {
        // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    std::vector<std::uint8_t> wav = WavBytes(Synthesise(RecipeFor(book_, clip)));
    // The mixer converts the data into its own buffer and the final 1 closes the stream, so wav
    // may die on return.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) SDL_Log("cannot make the sound \"%s\": %s", clip.c_str(), Mix_GetError());
    // A failure is cached too, as null, so a bad clip is neither synthesised nor logged again.
    chunks_[clip] = chunk;
    return chunk;
}

int AudioDevice::Start(Mix_Chunk* chunk, int loops) {
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 && int(channels_.size()) < kMostChannels) {  // all busy: grow once and retry
        // Grows 32, 64, 96; once 96 are busy, the caller gets a negative channel and drops the
        // sound.
        channels_.resize(std::min(kMostChannels, int(channels_.size()) * 2));
        Mix_AllocateChannels(int(channels_.size()));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

void AudioDevice::SetLevel(int channel, float level) {
    ChannelUse& use = channels_[size_t(channel)];
    // Kept without the mixer gain, so ApplyMixers can reapply it without compounding. Level 0.5
    // under gain 0.5 plays at 0.25, which is 32 of 128.
    use.level = level;
    auto gain = mixerGain_.find(use.mixer);
    float volume = level * (gain == mixerGain_.end() ? 1 : gain->second);
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioDevice::ApplyMixers(const AudioSystem& audio) {
    for (const auto& [name, mixer] : audio.mixers()) {
        float db = 0;
        if (!mixer->GetFloat("vol", db)) continue;
        float gain = DecibelsToGain(db);
        auto [it, added] = mixerGain_.try_emplace(name, gain);
        // An unchanged gain needs no pass over the channels; a mixer seen for the first time gets
        // one.
        if (!added && it->second == gain) continue;
        it->second = gain;
        for (int ch = 0; ch < int(channels_.size()); ++ch)
            if (channels_[size_t(ch)].sourceId != 0 && channels_[size_t(ch)].mixer == name && Mix_Playing(ch))
                SetLevel(ch, channels_[size_t(ch)].level);
    }
}

int AudioDevice::PlayingChannels(int sourceId) const {
    int n = 0;
    for (int ch = 0; ch < int(channels_.size()); ++ch)
        if (channels_[size_t(ch)].sourceId == sourceId && Mix_Playing(ch)) ++n;
    return n;
}

float AudioDevice::Level(int sourceId) const {
    // Reports the lowest playing channel of the source, mixer gain included; -1 asks for the
    // volume without changing it.
    for (int ch = 0; ch < int(channels_.size()); ++ch)
        if (channels_[size_t(ch)].sourceId == sourceId && Mix_Playing(ch)) return float(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
    return 0;
}

void AudioDevice::Apply(AudioSystem& audio) {
    // Drained even with no device open, so commands don't pile up.
    std::vector<AudioCommand> commands = audio.Drain();
    if (!open_) return;
    ApplyMixers(audio);
    // Clips are made before anything starts, so that the sounds of one frame start together
    // (making a music track takes long enough for a short effect to end meanwhile).
    for (const AudioCommand& c : commands)
        if (c.kind == AudioCommand::Kind::Play || c.kind == AudioCommand::Kind::PlayOneShot) Chunk(c.clip);
    for (const AudioCommand& c : commands) {
        switch (c.kind) {
            case AudioCommand::Kind::Play:
            case AudioCommand::Kind::PlayOneShot: {
                bool own = c.kind == AudioCommand::Kind::Play;
                if (own) {
                    if (auto it = mainChannel_.find(c.sourceId); it != mainChannel_.end()) {
                        // The remembered channel may since have gone to another source, whose
                        // sound must go on.
                        if (channels_[size_t(it->second)].sourceId == c.sourceId) Mix_HaltChannel(it->second);
                        mainChannel_.erase(it);
                    }
                    sourceVolume_[c.sourceId] = c.volume;
                }
                Mix_Chunk* chunk = Chunk(c.clip);
                if (!chunk) break;
                int ch = Start(chunk, own && c.loop ? -1 : 0);
                if (ch < 0) break;
                float sourceVolume = sourceVolume_.count(c.sourceId) ? sourceVolume_[c.sourceId] : 1;
                // A one-shot keeps its ratio to the source's volume: 0.4 on a source at 0.8 gives
                // 0.5, so a later change to 0.6 plays it at 0.3. A silent source gives 1 to avoid
                // dividing by zero. The entry is filled before SetLevel, which reads its mixer.
                channels_[size_t(ch)] = {c.sourceId, own || sourceVolume <= 0 ? 1 : c.volume / sourceVolume, c.volume, c.mixer};
                if (own) mainChannel_[c.sourceId] = ch;
                SetLevel(ch, c.volume);
                break;
            }
            case AudioCommand::Kind::Stop:
                // Ends the source's one-shots as well as its main sound.
                for (int ch = 0; ch < int(channels_.size()); ++ch)
                    if (channels_[size_t(ch)].sourceId == c.sourceId) {
                        Mix_HaltChannel(ch);
                        channels_[size_t(ch)] = {};
                    }
                mainChannel_.erase(c.sourceId);
                break;
            case AudioCommand::Kind::Volume:
                // Recorded even when nothing plays, as later one-shots take their ratio from it.
                sourceVolume_[c.sourceId] = c.volume;
                for (int ch = 0; ch < int(channels_.size()); ++ch)
                    if (channels_[size_t(ch)].sourceId == c.sourceId && Mix_Playing(ch))
                        SetLevel(ch, c.volume * channels_[size_t(ch)].scale);
                break;
        }
    }
}

}  // namespace engine::sdl
