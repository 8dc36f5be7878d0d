#pragma once
// Drawing sprite recipes (engine/sprite_recipes.hpp): the shapes' outlines.
#include "engine/sprite_recipes.hpp"

namespace engine::sdl {

// Coverage (0..1) of a shape at a point of its unit square, (0,0) top-left; for tests and the
// texture maker.
float ShapeCoverage(Shape shape, float x, float y);

}  // namespace engine::sdl
