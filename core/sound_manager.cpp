/*
 * Plays effects by name through a static source and clip table that Start fills, so callers need
 * no instance. Clips share their index with kEffects, and plays before Start stay silent.
 */
#include "core/sound_manager.hpp"

#include "core/player_data.hpp"

engine::AudioSource* SoundManager::audioSource = nullptr;
const engine::AudioClip* SoundManager::clips_[std::size(kEffects)] = {};

void SoundManager::Start() {
    audioSource = node().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &node().AddComponent<engine::AudioSource>();
    ownSource_ = audioSource;
    for (size_t i = 0; i < std::size(kEffects); ++i) clips_[i] = scene().audio().Load(std::string(kEffects[i].resource));
}

SoundManager::~SoundManager() {
    // Only the manager whose source is current clears the shared fields, so an older one's end
    // cannot silence its successor.
    if (ownSource_ && audioSource == ownSource_) {
        audioSource = nullptr;
        for (auto& c : clips_) c = nullptr;
    }
}

void SoundManager::PlaySound(std::string_view clip) {
    if (!audioSource) return;
    for (size_t i = 0; i < std::size(kEffects); ++i)
        if (kEffects[i].name == clip) {
            audioSource->PlayOneShot(clips_[i]);
            return;
        }
}

void SoundManager::SetVolume(float vol) {
    data->sfxVol = vol;
    if (audio_) audio_->SetFloat("vol", data->sfxVol);
}
