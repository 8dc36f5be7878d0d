// The sprites and sounds of the side worlds: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "worlds/recipes.hpp"

namespace {
using engine::Mode;
using engine::Track;
}  // namespace

void AddWorldRecipes(engine::SpriteBook&, engine::SoundBook& sounds) {
    sounds.Add({
        // Music, one dark piece per track.
        {"darkworldTheme", Track(46.2f, Mode::Phrygian, 30, 1.5f, 18)},
        {"monsterworldTheme", Track(51.9f, Mode::Locrian, 30, 1.25f, 19)},
    });
}
