#pragma once
// Longfingers's own sound: a one-line handler that buttons and animations call to play its wired
// source, like the shared ones of core/audio_manager.hpp.
#include "engine/audio.hpp"

class LongfingersAudio : public engine::Component {
public:
    engine::AudioSource* longFingersSfx = nullptr;

    void LongfingersSound() {
        if (longFingersSfx) longFingersSfx->Play();
    }
};
