#pragma once
// Fades of an audio source, as timed step sequences the caller starts on one of its components.
#include "engine/audio.hpp"
#include "engine/sequence.hpp"

namespace AudioFadeScript {
// Lowers the volume to silence over fadeTime, stops the source and gives it back its volume.
engine::Sequence FadeOut(engine::AudioSource& audioSource, float FadeTime);
// Starts the source at volume 0 and raises it by 0.2 per fadeTime: full after 5 × fadeTime.
engine::Sequence FadeIn(engine::AudioSource& audioSource, float FadeTime);
}  // namespace AudioFadeScript
