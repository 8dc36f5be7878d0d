#pragma once
// 2D affine transforms and the polygon work the renderer needs (fills, rounded corners).
#include <vector>

#include "engine/math.hpp"

namespace engine::sdl {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this) after o: Apply(o.Apply(p)).
    Affine operator*(const Affine& o) const;
    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, counter-clockwise as seen on screen (y grows downwards).
    static Affine Rotate(float degrees);
    // Scale and rotation about a point.
    static Affine About(Vec2 pivot, float sx, float sy, float degrees);
    float MeanScale() const;  // average length of the axis vectors
};

// The letterbox: the reference canvas scaled to fit an output of w x h, centred.
struct Viewport {
    float scale = 1, offsetX = 0, offsetY = 0;
    static Viewport Fit(int w, int h);
    Affine ToOutput() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Vec2 ToCanvas(Vec2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
};

using Polygon = std::vector<Vec2>;

// Outline of a rectangle with rounded corners, clockwise from the top-left corner.
Polygon RoundedRect(Rect r, float radius);
// Keeps the part of a convex polygon inside an axis-aligned rectangle.
Polygon ClipToRect(const Polygon& poly, Rect clip);
// The share `fraction` of a star-shaped polygon swept around its centre, clockwise from
// twelve o'clock (counter-clockwise when reversed). The result is a fan: centre first.
Polygon RadialSlice(const Polygon& outline, Vec2 centre, float fraction, bool counterClockwise);
// A band `width` wide just outside a convex polygon, as convex pieces to fill: a quad along
// every edge and a wedge at every corner. An outline drawn with it leaves the inside alone.
std::vector<Polygon> OutlineBand(const Polygon& convex, float width);
// The rectangle of `aspect` (w/h) that fits r, centred.
Rect FitAspect(Rect r, float aspect);

}  // namespace engine::sdl
