#pragma once
// Every sound is made in code: a recipe per clip name (effects, music tracks, the Friend's
// voice), with a fallback recipe derived from the name so that any other name still sounds,
// and sounds unlike its neighbours.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class AudioSystem;
}

namespace engine::sdl {

constexpr int kSampleRate = 22050;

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

// name -> recipe; adding a sound is one line in sound_table.cpp.
const std::map<std::string, SoundRecipe, std::less<>>& SoundTable();
SoundRecipe RecipeFor(std::string_view name);  // the table's, else the fallback for the name
float RecipeSeconds(const SoundRecipe& recipe);
// Mono samples in -1..1 at kSampleRate; the same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);
// Tells the audio model the real length of every clip in the table.
void RegisterClipLengths(AudioSystem& audio);

}  // namespace engine::sdl
