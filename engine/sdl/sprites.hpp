#pragma once
// The sprite registry: every sprite name the game uses maps to a recipe, drawn from a glyph of
// the symbol font or from a procedural shape, tinted to the palette. No image files exist.
#include <map>
#include <string>
#include <string_view>

#include "engine/math.hpp"
#include "engine/sdl/palette.hpp"

namespace engine::sdl {

enum class Shape { Circle, Ring, Dot, Heart, Star, Diamond, Crescent };

struct SpriteRecipe {
    enum class Kind { Glyph, Shape, Panel } kind = Kind::Panel;
    char32_t glyph = 0;         // Glyph: a code point of the symbol font
    Shape shape = Shape::Circle;  // Shape: drawn into a square texture
    float cornerRadius = 0;     // Panel: stretched to the rect; < 0 rounds the short side fully (a bar)
    Color tint = palette::kPale;  // multiplied with the Image's colour
};

constexpr SpriteRecipe GlyphSprite(char32_t glyph, Color tint) { return {SpriteRecipe::Kind::Glyph, glyph, {}, 0, tint}; }
constexpr SpriteRecipe ShapeSprite(Shape shape, Color tint) { return {SpriteRecipe::Kind::Shape, 0, shape, 0, tint}; }
constexpr SpriteRecipe PanelSprite(float cornerRadius, Color tint) {
    return {SpriteRecipe::Kind::Panel, 0, {}, cornerRadius, tint};
}

// name -> recipe; adding a sprite is one line in sprite_table.cpp.
const std::map<std::string, SpriteRecipe, std::less<>>& SpriteTable();
const SpriteRecipe* FindSprite(std::string_view name);  // nullptr: unknown (drawn as a placeholder)

// Coverage (0..1) of a shape at a point of its unit square, (0,0) top-left; for tests and the
// texture maker.
float ShapeCoverage(Shape shape, float x, float y);

}  // namespace engine::sdl
