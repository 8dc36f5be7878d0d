#pragma once
// The synthesiser: a clip's samples from its recipe (engine/sound_recipes.hpp), with a
// fallback recipe derived from the name so that a name outside the book still sounds, and
// sounds unlike its neighbours.
#include <string_view>
#include <vector>

#include "engine/sound_recipes.hpp"

namespace engine {
class AudioSystem;
}

namespace engine::sdl {

constexpr int kSampleRate = 22050;

// The book's recipe for the name, else the fallback for the name (also without a book).
SoundRecipe RecipeFor(const SoundBook* book, std::string_view name);
float RecipeSeconds(const SoundRecipe& recipe);
// Mono samples in -1..1 at kSampleRate; the same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);
// Tells the audio model the real length of every clip in the book.
void RegisterClipLengths(AudioSystem& audio, const SoundBook& book);

}  // namespace engine::sdl
