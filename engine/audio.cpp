/*
 * Models what is playing without producing sound. Sources keep their own clocks and queue commands
 * in the scene's audio system, which also owns the clips and mixers. Update moves those clocks on
 * by the frame's delta time, starts delayed clips and retires finished ones.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

const AudioClip* AudioSystem::Load(const std::string& name) {
    auto& slot = clips_[name];
    // The clip sits behind a unique_ptr, so pointers handed out stay valid as the map grows.
    if (!slot) slot = std::make_unique<AudioClip>(AudioClip{name});
    return slot.get();
}

void AudioSystem::Register(const std::string& name, float lengthSeconds) {
    auto* clip = const_cast<AudioClip*>(Load(name));
    // Sources already holding this clip see the new length. Negative becomes 0; NaN or infinity
    // keeps the old length.
    clip->length = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : clip->length;
}

AudioMixer& AudioSystem::Mixer(const std::string& name) {
    auto& slot = mixers_[name];
    if (!slot) slot = std::make_unique<AudioMixer>(name);
    return *slot;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

void AudioSource::SetVolume(float v) {
    // NaN would pass through clamp unchanged, so it is tested first.
    volume_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    scene().audio().Push({AudioCommand::Kind::Volume, GetInstanceID(), "", volume_});
}

void AudioSource::Play() {
    // Cancels a pending delayed start, even when there is no clip.
    delay_ = -1;
    if (!clip) return;
    playing_ = true;
    time_ = 0;
    scene().audio().Push({AudioCommand::Kind::Play, GetInstanceID(), clip->name, mute ? 0 : volume_, loop, MixerName()});
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip) return;
    // Written as a negation so that NaN, like zero or less, plays at once.
    if (!(seconds > 0)) return Play();
    delay_ = seconds;
    playing_ = false;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (!c) return;
    float v = std::clamp(std::isnan(volumeScale) ? 0 : volumeScale, 0.0f, 1.0f) * (mute ? 0 : volume_);
    scene().audio().Push({AudioCommand::Kind::PlayOneShot, GetInstanceID(), c->name, v, false, MixerName()});
    oneShotsLeft_.push_back(c->length);
}

void AudioSource::Stop() {
    // Asked before the state is cleared, or no Stop would be sent. A pending delayed start counts
    // as playing.
    bool wasSounding = isPlaying();
    playing_ = false;
    delay_ = -1;
    oneShotsLeft_.clear();
    if (wasSounding) scene().audio().Push({AudioCommand::Kind::Stop, GetInstanceID(), "", 0});
}

bool AudioSource::isPlaying() const { return playing_ || delay_ >= 0 || !oneShotsLeft_.empty(); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    float dt = scene().time.deltaTime;
    if (delay_ >= 0) {
        delay_ -= dt;
        if (delay_ <= 0) Play();
    } else if (playing_) {
        time_ += dt;
        if (clip && time_ >= clip->length) {
            // The overrun carries into the next round: 0.6 s into a 0.5 s clip becomes 0.1. A
            // zero-length clip ends instead, as fmod by 0 gives NaN.
            if (loop && clip->length > 0)
                time_ = std::fmod(time_, clip->length);
            else
                playing_ = false;
        }
    }
    // One-shots run down separately from the source's own clip, so several can overlap it.
    for (float& left : oneShotsLeft_) left -= dt;
    std::erase_if(oneShotsLeft_, [](float left) { return left <= 0; });
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
