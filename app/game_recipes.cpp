/*
 * Passes one pair of books by reference through the subsystems, core first and companion last, so
 * all their rows gather in the same two objects.
 */
#include "app/game_scene.hpp"
#include "arena/recipes.hpp"
#include "bosses/recipes.hpp"
#include "companion/recipes.hpp"
#include "core/recipes.hpp"
#include "progression/recipes.hpp"
#include "worlds/recipes.hpp"

void AddGameRecipes(engine::SpriteBook& sprites, engine::SoundBook& sounds) {
    AddCoreRecipes(sprites, sounds);
    AddProgressionRecipes(sprites, sounds);
    AddBossRecipes(sprites, sounds);
    AddWorldRecipes(sprites, sounds);
    AddArenaRecipes(sprites, sounds);
    AddCompanionRecipes(sprites, sounds);
}
