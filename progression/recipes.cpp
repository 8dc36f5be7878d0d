// The sprites and sounds of the progression: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "progression/recipes.hpp"

namespace {
using engine::Effect;
using W = engine::Wave;
using L = engine::ToneLayer;
}  // namespace

void AddProgressionRecipes(engine::SpriteBook&, engine::SoundBook& sounds) {
    sounds.Add({
        // Effects.
        {"awakening",
         Effect({L{0, 1.6f, W::Sine, 110, 440, 0.5f, 0.6f}, L{0, 1.6f, W::Triangle, 165, 660, 0.3f, 0.6f},
                 L{0.2f, 1.4f, W::Noise, 300, 2500, 0.12f, 0.7f}})},
    });
}
