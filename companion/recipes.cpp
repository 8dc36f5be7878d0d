// The sprites and sounds of the companion: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "companion/recipes.hpp"

namespace {
using engine::Effect;
using engine::Voice;
using W = engine::Wave;
using L = engine::ToneLayer;
}  // namespace

void AddCompanionRecipes(engine::SpriteBook&, engine::SoundBook& sounds) {
    sounds.Add({
        // Effects.
        {"achiev",
         Effect({L{0, 0.5f, W::Sine, 392, 392, 0.4f, 0.01f}, L{0.09f, 0.5f, W::Sine, 494, 494, 0.4f, 0.01f},
                 L{0.18f, 0.5f, W::Sine, 587, 587, 0.4f, 0.01f},
                 L{0.27f, 0.7f, W::Sine, 784, 784, 0.4f, 0.01f}})},
        // The Friend's voice.
        {"amigovoz01", Voice(230, 4, 41)},
        {"amigovoz02", Voice(210, 5, 42)},
        {"amigovoz03", Voice(250, 3, 43)},
        {"amigovoz04", Voice(195, 6, 44)},
        {"amigovoz05", Voice(240, 5, 45)},
        {"amigovoz06", Voice(220, 7, 46)},
    });
}
