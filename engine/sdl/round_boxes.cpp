/*
 * Paints upright rounded boxes and rings from plain rectangles and corner textures. Fill and Ring
 * both round the canvas box to whole output pixels through Snap, send the straight parts to the
 * painter as fills, and take their corners from one texture that Corners makes on first use and
 * keeps by its radii. Because they share Snap, a ring given the box's own rectangle, radius and
 * transform starts exactly at its edge.
 */
#include "engine/sdl/round_boxes.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
// Empty or negative sizes paint nothing, so callers need no check for strips that vanish when the
// corners take up a whole side.
void FillRect(Painter& painter, int x, int y, int w, int h, SDL_Color color) {
    if (w > 0 && h > 0) painter.Fill({float(x), float(y), float(w), float(h)}, color);
}

// Copies the quadrant (qx, qy) of a corner texture of quarters w x h to (x, y).
void CopyCorner(Painter& painter, SDL_Texture* corners, int qx, int qy, int w, int h, int x, int y, SDL_Color color) {
    if (corners && w > 0 && h > 0)
        painter.Copy(corners, {qx * w, qy * h, w, h}, {float(x), float(y), float(w), float(h)}, color);
}

// A zero radius contains no point: this avoids dividing by zero and turns a ring without an inner
// ellipse into a full disc.
bool InsideEllipse(float dx, float dy, int rx, int ry) {
    if (rx <= 0 || ry <= 0) return false;
    const float u = dx / float(rx), v = dy / float(ry);
    return u * u + v * v <= 1;
}
}  // namespace

// Rounds the edges rather than the size, so boxes that share a canvas edge share an output edge.
// The radius is limited on the canvas, then again to half of each rounded side. A 100 x 40 box of
// radius 30 at scale 1.5 gets radius 20, then 30 pixels, half its 60 pixel height.
RoundBoxes::Box RoundBoxes::Snap(Rect r, float radius, const Affine& m) {
    const Vec2 o0 = m.Apply({r.x, r.y}), o2 = m.Apply({r.x + r.w, r.y + r.h});
    Box b{int(std::lround(o0.x)), int(std::lround(o0.y)), int(std::lround(o2.x)), int(std::lround(o2.y)), 0, 0};
    const float canvasRadius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    b.rx = std::clamp(int(std::lround(canvasRadius * m.a)), 0, std::max(0, (b.right - b.left) / 2));
    b.ry = std::clamp(int(std::lround(canvasRadius * m.d)), 0, std::max(0, (b.bottom - b.top) / 2));
    return b;
}

bool RoundBoxes::Fill(Painter& painter, Rect r, float radius, const Affine& m, SDL_Color color) {
    if (!Upright(m)) return false;
    const Box b = Snap(r, radius, m);
    const int w = b.right - b.left, h = b.bottom - b.top;
    // The parts must not overlap, or a translucent colour would blend twice. For 100 x 40 with
    // radii 8 they are 100 x 24, twice 84 x 8 and four 8 x 8 corners, 4000 pixels in all.
    FillRect(painter, b.left, b.top + b.ry, w, h - 2 * b.ry, color);
    FillRect(painter, b.left + b.rx, b.top, w - 2 * b.rx, b.ry, color);
    FillRect(painter, b.left + b.rx, b.bottom - b.ry, w - 2 * b.rx, b.ry, color);
    if (b.rx > 0 && b.ry > 0) {
        SDL_Texture* corners = Corners(b.rx, b.ry, 0, 0);
        CopyCorner(painter, corners, 0, 0, b.rx, b.ry, b.left, b.top, color);
        CopyCorner(painter, corners, 1, 0, b.rx, b.ry, b.right - b.rx, b.top, color);
        CopyCorner(painter, corners, 0, 1, b.rx, b.ry, b.left, b.bottom - b.ry, color);
        CopyCorner(painter, corners, 1, 1, b.rx, b.ry, b.right - b.rx, b.bottom - b.ry, color);
    }
    return true;
}

bool RoundBoxes::Ring(Painter& painter, Rect r, float radius, float width, const Affine& m, SDL_Color color) {
    if (!Upright(m)) return false;
    const Box b = Snap(r, radius, m);
    const int wx = std::max(1, int(std::lround(width * m.a))), wy = std::max(1, int(std::lround(width * m.d)));
    const int w = b.right - b.left, h = b.bottom - b.top;
    FillRect(painter, b.left + b.rx, b.top - wy, w - 2 * b.rx, wy, color);
    FillRect(painter, b.left + b.rx, b.bottom, w - 2 * b.rx, wy, color);
    FillRect(painter, b.left - wx, b.top + b.ry, wx, h - 2 * b.ry, color);
    FillRect(painter, b.right, b.top + b.ry, wx, h - 2 * b.ry, color);
    // Each quarter spans the band and the box's corner radius: with radius 8 and width 2 the right
    // one runs from right - 8 to right + 2.
    const int ox = b.rx + wx, oy = b.ry + wy;
    SDL_Texture* corners = Corners(ox, oy, b.rx, b.ry);
    CopyCorner(painter, corners, 0, 0, ox, oy, b.left - wx, b.top - wy, color);
    CopyCorner(painter, corners, 1, 0, ox, oy, b.right - b.rx, b.top - wy, color);
    CopyCorner(painter, corners, 0, 1, ox, oy, b.left - wx, b.bottom - b.ry, color);
    CopyCorner(painter, corners, 1, 1, ox, oy, b.right - b.rx, b.bottom - b.ry, color);
    return true;
}

SDL_Texture* RoundBoxes::Corners(int ox, int oy, int rx, int ry) {
    const std::array<int, 4> key{ox, oy, rx, ry};
    if (auto it = corners_.find(key); it != corners_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * ox, 2 * oy, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // A pixel belongs to the corner when its centre does, as a polygon's fill decides.
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                // With outer radii 2, pixel (0, 0) has its centre at (-1.5, -1.5) and falls
                // outside, while (1, 0) at (-0.5, -1.5) falls inside.
                const float dx = float(x) + 0.5f - float(ox), dy = float(y) + 0.5f - float(oy);
                const bool in = InsideEllipse(dx, dy, ox, oy) && !InsideEllipse(dx, dy, rx, ry);
                row[x] = in ? 0xFFFFFFFFu : 0x00FFFFFFu;
            }
        }
        texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    corners_.emplace(key, texture);
    return texture;
}

void RoundBoxes::Clear() {
    for (auto& [key, texture] : corners_)
        if (texture) SDL_DestroyTexture(texture);
    corners_.clear();
}

}  // namespace engine::sdl
