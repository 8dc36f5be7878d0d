#pragma once
// Every sound is made in code from a recipe: an effect of tone layers, a slow dark music track
// or the Friend's wordless voice. The game adds its named rows to the scene's SoundBook; the
// front end synthesises a clip from the book of the scene it plays, and a name outside the book
// still sounds (a recipe derived from the name).
#include <variant>
#include <vector>

#include "engine/recipe_book.hpp"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of an effect: a wave whose pitch slides from fromHz to toHz (for noise: the
// low-pass cut-off), with a quick rise and a falling tail.
struct ToneLayer {
    float at = 0, seconds = 0.1f;
    Wave wave = Wave::Sine;
    float fromHz = 440, toHz = 440;
    float gain = 0.6f;
    float attack = 0.05f;   // share of the layer spent rising
    float vibratoHz = 0;    // a slow wobble of 3 % of the pitch
};
struct EffectRecipe {
    std::vector<ToneLayer> layers;
};

enum class Mode { Minor, Phrygian, Locrian, Dorian };
// A slow dark piece: a drone on the root with its fifth, a filtered pad, wind, and a sparse
// bell motif drawn from the mode by the seed. It fades at both ends so that replaying loops it.
struct MusicRecipe {
    float rootHz = 55;
    Mode mode = Mode::Minor;
    float seconds = 30;
    float noteEvery = 2;  // seconds between motif notes
    unsigned seed = 1;
};

// A babble of syllables around a pitch: the Friend speaking without words.
struct VoiceRecipe {
    float pitchHz = 220;
    int syllables = 4;
    unsigned seed = 1;
};

using SoundRecipe = std::variant<EffectRecipe, MusicRecipe, VoiceRecipe>;
using SoundBook = RecipeBook<SoundRecipe>;

// The shapes the tables write their rows in.
inline SoundRecipe Effect(std::vector<ToneLayer> layers) { return EffectRecipe{std::move(layers)}; }
inline SoundRecipe Track(float rootHz, Mode mode, float seconds, float noteEvery, unsigned seed) {
    return MusicRecipe{rootHz, mode, seconds, noteEvery, seed};
}
inline SoundRecipe Voice(float pitchHz, int syllables, unsigned seed) { return VoiceRecipe{pitchHz, syllables, seed}; }

}  // namespace engine
