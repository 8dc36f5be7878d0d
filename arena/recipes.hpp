#pragma once
// The sprites and sounds of the arena, added to the scene's books by the composition root.
#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"

void AddArenaRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds);
