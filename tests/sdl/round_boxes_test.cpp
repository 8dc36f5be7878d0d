// Rounded boxes painted from fills and corner textures cover what their polygons cover, each
// pixel once.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/sdl/round_boxes.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "tests/sdl/software_target.hpp"

namespace {
using namespace engine;
using namespace engine::sdl;

struct Target : sdl_test::SoftwareTarget {
    Target() : SoftwareTarget(160, 120) {}
    // 0: the black background; 1: the fill (reddish); 2: the ring (bluish). The two ways of
    // drawing round blends differently by a unit or so, not in kind.
    int Kind(int x, int y) const {
        Uint8 r, g, b;
        SDL_GetRGB(At(x, y), surface->format, &r, &g, &b);
        return r + g + b == 0 ? 0 : r > b ? 1 : 2;
    }
};

// A convex polygon through m as a fan of triangles, the way shapes without a box of their own are drawn.
void FanPolygon(SDL_Renderer* renderer, const Polygon& points, const Affine& m, SDL_Color color) {
    std::vector<SDL_Vertex> vertices;
    for (Vec2 p : points) {
        const Vec2 o = m.Apply(p);
        vertices.push_back({{o.x, o.y}, color, {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

TEST(RoundBoxes, CoverTheirPolygonsPaintingEachPixelOnce) {
    SdlSession sdl{true};
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const SDL_Color fill{200, 100, 50, 128}, edge{40, 200, 220, 160};
    const float width = 4;
    struct Case {
        Rect box;
        float radius;
        Affine m;
    } cases[] = {
        {{20, 20, 240, 160}, 22, Affine::Scale(0.5f, 0.5f)},           // a panel at the window's scale
        {{20, 20, 120, 80}, 40, Affine::Scale(1, 1)},                    // a pill: the corners meet
        {{30, 24, 200, 300}, 20, Affine::Scale(0.5f, 0.25f)},          // squashed: corners of two radii
        {{40, 40, 60, 60}, 30, Affine::Translate({30.3f, 10.7f})},      // a disc off the pixel grid
    };
    for (const Case& c : cases) {
        Target boxes, polygons;
        for (Target* t : {&boxes, &polygons}) {
            SDL_SetRenderDrawColor(t->renderer, 0, 0, 0, 255);
            SDL_RenderClear(t->renderer);
            SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_BLEND);
        }
        {
            RoundBoxes shapes(boxes.renderer);
            Painter painter(boxes.renderer);
            painter.Begin(160, 120);
            ASSERT_TRUE(shapes.Ring(painter, c.box, c.radius, width, c.m, edge));
            ASSERT_TRUE(shapes.Fill(painter, c.box, c.radius, c.m, fill));
            painter.Finish(false);
            SDL_RenderFlush(boxes.renderer);
        }
        const Polygon shape = RoundedRect(c.box, c.radius);
        for (const Polygon& piece : OutlineBand(shape, width)) FanPolygon(polygons.renderer, piece, c.m, edge);
        FanPolygon(polygons.renderer, shape, c.m, fill);
        SDL_RenderFlush(polygons.renderer);

        std::set<Uint32> colours;
        int astray = 0;
        for (int y = 1; y < 119; ++y)
            for (int x = 1; x < 159; ++x) {
                colours.insert(boxes.At(x, y));
                bool edge = false;  // the polygon's kind changes next to it: either way is fair
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) edge = edge || polygons.Kind(x + dx, y + dy) != polygons.Kind(x, y);
                astray += !edge && boxes.Kind(x, y) != polygons.Kind(x, y);
            }
        // Background, fill, ring: a pixel painted twice would blend to a fourth colour.
        EXPECT_EQ(colours.size(), 3u) << c.box.w << "x" << c.box.h;
        EXPECT_EQ(astray, 0) << c.box.w << "x" << c.box.h << ": pixels a pixel or more from the polygon's edges";
    }
}

TEST(RoundBoxes, LeaveRotatedBoxesToThePolygons) {
    SdlSession sdl{true};
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Target t;
    RoundBoxes shapes(t.renderer);
    Painter painter(t.renderer);
    painter.Begin(160, 120);
    for (const Affine& m : {Affine::Rotate(10), Affine::Scale(-1, 1)}) {
        EXPECT_FALSE(shapes.Fill(painter, {10, 10, 50, 50}, 8, m, {255, 255, 255, 255}));
        EXPECT_FALSE(shapes.Ring(painter, {10, 10, 50, 50}, 8, 4, m, {255, 255, 255, 255}));
    }
    EXPECT_EQ(painter.commands(), 0u);
}

}  // namespace
