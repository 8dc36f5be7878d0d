// The sprites and sounds of the arena: one row each, the name the game uses, then its recipe.
// A name is in one subsystem's table only; the scene's books refuse a second row.
#include "arena/recipes.hpp"

namespace {
using engine::Mode;
using engine::Track;
}  // namespace

void AddArenaRecipes(engine::SpriteBook&, engine::SoundBook& sounds) {
    sounds.Add({
        // Music, one dark piece per track.
        {"arena1", Track(55.0f, Mode::Phrygian, 24, 0.5f, 30)},
        {"arena2", Track(61.7f, Mode::Locrian, 24, 0.5f, 31)},
        {"arenamenu", Track(65.4f, Mode::Minor, 28, 1.5f, 32)},
    });
}
