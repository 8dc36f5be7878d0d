#pragma once
// The game's sprite and sound books, as the scene is given them.
#include "app/game_scene.hpp"

namespace sdl_test {

struct GameBooks {
    engine::SpriteBook sprites;
    engine::SoundBook sounds;
};

inline const GameBooks& Books() {
    static const GameBooks books = [] {
        GameBooks b;
        AddGameRecipes(b.sprites, b.sounds);
        return b;
    }();
    return books;
}

}  // namespace sdl_test
