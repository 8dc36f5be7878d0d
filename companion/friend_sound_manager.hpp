#pragma once
// The Friend's voice: six clips by name on the Friend's own audio source.
#include <string_view>

#include "engine/audio.hpp"

class FriendSoundManager : public engine::Component {
public:
    static constexpr std::string_view kVoiceNames[] = {"amigovoz01", "amigovoz02", "amigovoz03",
                                                       "amigovoz04", "amigovoz05", "amigovoz06"};

    // Plays the clip of that name once; any other name does nothing.
    static void PlaySound(std::string_view name);
    // Silences the voice, so a new line is not spoken over the last one.
    static void StopVoice();

    void Start() override;
    ~FriendSoundManager() override;  // the class-level fields forget a destroyed manager

private:
    static FriendSoundManager* instance_;
    engine::AudioSource* source_ = nullptr;
    const engine::AudioClip* clips_[std::size(kVoiceNames)] = {};
};
