#pragma once
// Textures for a sprite book's recipes, made on first use and kept while the book is the same.
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/sdl/fonts.hpp"
#include "engine/sdl/sprites.hpp"

namespace engine::sdl {

struct SpriteImage {
    const SpriteRecipe* recipe = nullptr;  // nullptr: the placeholder of an unknown or unmakeable sprite
    SDL_Texture* texture = nullptr;        // white with coverage in alpha; nullptr for panels
    float aspect = 1;                      // width / height of the texture
};

class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, FontCache& fonts);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The book the names are looked up in; another book drops what was made from the last.
    void UseBook(const SpriteBook* book);
    const SpriteImage& Get(const std::string& name);
    SDL_Texture* softDot();  // particles without a sprite

private:
    SDL_Texture* MakeGlyph(char32_t glyph);
    SDL_Texture* MakeShape(Shape shape);
    SDL_Texture* ToTexture(SDL_Surface* surface);  // frees the surface
    void Forget();

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    const SpriteBook* book_ = nullptr;
    std::unordered_map<std::string, SpriteImage> made_;
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* softDot_ = nullptr;
};

}  // namespace engine::sdl
