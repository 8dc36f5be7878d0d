#pragma once
// Rounded boxes and the outline rings around them, for upright transforms: a few plain fills for
// the straight parts and each corner copied from a small texture drawn once. Every pixel is
// painted once and only the pixels under a box are touched, where a fan of triangles would
// blend its overlapping bounding boxes again and again.
#include <array>
#include <map>

#include <SDL.h>

#include "engine/math.hpp"
#include "engine/sdl/geometry.hpp"
#include "engine/sdl/painter.hpp"

namespace engine::sdl {

class RoundBoxes {
public:
    explicit RoundBoxes(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RoundBoxes() { Clear(); }
    RoundBoxes(const RoundBoxes&) = delete;
    RoundBoxes& operator=(const RoundBoxes&) = delete;

    // Whether m keeps boxes upright (no rotation, no mirror): Fill and Ring draw nothing otherwise.
    static bool Upright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

    // The box r (canvas pixels) with corners of `radius`, through m. False, painting nothing,
    // when m is not upright: the caller draws the polygon instead.
    bool Fill(Painter& painter, Rect r, float radius, const Affine& m, SDL_Color color);
    // A band `width` wide just outside that box.
    bool Ring(Painter& painter, Rect r, float radius, float width, const Affine& m, SDL_Color color);

    // The corner textures made so far; dropping them means the painter must paint all again
    // (another texture may take a dropped one's address).
    size_t size() const { return corners_.size(); }
    void Clear();

private:
    struct Box {
        int left, top, right, bottom, rx, ry;  // output pixels; corner radii across and down
    };
    static Box Snap(Rect r, float radius, const Affine& m);
    // Four quarter rings (outer radii ox, oy; inner rx, ry; a disc when those are 0), white
    // with coverage in alpha, one corner in each quadrant of a 2ox x 2oy texture.
    SDL_Texture* Corners(int ox, int oy, int rx, int ry);

    SDL_Renderer* renderer_;
    std::map<std::array<int, 4>, SDL_Texture*> corners_;
};

}  // namespace engine::sdl
