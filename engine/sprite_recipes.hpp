#pragma once
// Sprites are recipes, not image files: a glyph of the symbol font, a procedural shape or a
// plain panel, tinted. The game adds its named rows to the scene's SpriteBook; the front end
// draws an Image's sprite from the book of the scene it draws.
#include "engine/math.hpp"
#include "engine/recipe_book.hpp"

namespace engine {

enum class Shape { Circle, Ring, Dot, Heart, Star, Diamond, Crescent };

struct SpriteRecipe {
    enum class Kind { Glyph, Shape, Panel } kind = Kind::Panel;
    char32_t glyph = 0;           // Glyph: a code point of the symbol font
    Shape shape = Shape::Circle;  // Shape: drawn into a square texture
    float cornerRadius = 0;       // Panel: stretched to the rect; < 0 rounds the short side fully (a bar)
    Color tint{1, 1, 1, 1};       // multiplied with the Image's colour
};

constexpr SpriteRecipe GlyphSprite(char32_t glyph, Color tint) { return {SpriteRecipe::Kind::Glyph, glyph, {}, 0, tint}; }
constexpr SpriteRecipe ShapeSprite(Shape shape, Color tint) { return {SpriteRecipe::Kind::Shape, 0, shape, 0, tint}; }
constexpr SpriteRecipe PanelSprite(float cornerRadius, Color tint) {
    return {SpriteRecipe::Kind::Panel, 0, {}, cornerRadius, tint};
}

using SpriteBook = RecipeBook<SpriteRecipe>;

}  // namespace engine
