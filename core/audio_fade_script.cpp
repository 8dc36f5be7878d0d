/*
 * Two sequences that step a source's volume once per frame, scaled by frame time.
 */
#include "core/audio_fade_script.hpp"

namespace AudioFadeScript {

engine::Sequence FadeOut(engine::AudioSource& audioSource, float FadeTime) {
    const float startVolume = audioSource.volume();
    while (audioSource.volume() > 0) {
        // The step is a share of the starting volume, so the fall is linear: from 0.8 with
        // FadeTime 2, a 0.1 s frame takes off 0.04.
        audioSource.SetVolume(audioSource.volume() - startVolume * audioSource.scene().time.deltaTime / FadeTime);
        co_await engine::NextFrame{};
    }
    audioSource.Stop();
    // Restored only after Stop, so the old volume is not heard.
    audioSource.SetVolume(startVolume);
}

engine::Sequence FadeIn(engine::AudioSource& audioSource, float FadeTime) {
    constexpr float kStartVolume = 0.2f;
    audioSource.SetVolume(0);
    audioSource.Play();
    while (audioSource.volume() < 1) {
        audioSource.SetVolume(audioSource.volume() + kStartVolume * audioSource.scene().time.deltaTime / FadeTime);
        co_await engine::NextFrame{};
    }
    // Ends on exactly 1, whatever the size of the last step.
    audioSource.SetVolume(1);
}

}  // namespace AudioFadeScript
