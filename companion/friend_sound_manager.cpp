/*
 * Plays the clip whose name matches through static calls that reach the one registered component.
 * Start registers it after the source and clips are ready; before that, both calls do nothing.
 */
#include "companion/friend_sound_manager.hpp"

FriendSoundManager* FriendSoundManager::instance_ = nullptr;

void FriendSoundManager::Start() {
    source_ = node().GetComponent<engine::AudioSource>();
    if (!source_) source_ = &node().AddComponent<engine::AudioSource>();
    for (size_t i = 0; i < std::size(kVoiceNames); ++i) clips_[i] = scene().audio().Load(std::string(kVoiceNames[i]));
    instance_ = this;
}

FriendSoundManager::~FriendSoundManager() {
    // A manager already replaced by a later Start must not clear the newer one's registration.
    if (instance_ == this) instance_ = nullptr;
}

void FriendSoundManager::PlaySound(std::string_view name) {
    if (!instance_) return;
    for (size_t i = 0; i < std::size(kVoiceNames); ++i)
        if (kVoiceNames[i] == name) {
            instance_->source_->PlayOneShot(instance_->clips_[i]);
            return;
        }
}

void FriendSoundManager::StopVoice() {
    if (instance_) instance_->source_->Stop();
}
