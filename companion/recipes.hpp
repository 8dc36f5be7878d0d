#pragma once
// The sprites and sounds of the companion, added to the scene's books by the composition root.
#include "engine/sound_recipes.hpp"
#include "engine/sprite_recipes.hpp"

void AddCompanionRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds);
