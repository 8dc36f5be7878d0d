#pragma once
// The sprites and sounds of the side worlds, added to the scene's books by the composition root.
#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"

void AddWorldRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds);
