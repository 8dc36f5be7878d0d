#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene.hpp"
#include "engine/sdl/geometry.hpp"

namespace {
using namespace engine;
using namespace engine::sdl;

// Area of a fan (centre first) or of a simple polygon.
float Area(const Polygon& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

TEST(Geometry, RadialSliceSweepsClockwiseFromTwelve) {
    Polygon square = RoundedRect({0, 0, 100, 100}, 0);
    struct Case {
        float fraction;
        bool counterClockwise;
        Vec2 inside, outside;
    } cases[] = {
        {0.25f, false, {75, 25}, {25, 25}},  // top-right quarter
        {0.25f, true, {25, 25}, {75, 25}},   // top-left quarter
        {0.5f, false, {75, 75}, {25, 75}},
    };
    for (const Case& c : cases) {
        Polygon fan = RadialSlice(square, {50, 50}, c.fraction, c.counterClockwise);
        EXPECT_NEAR(Area(fan), 10000 * c.fraction, 1) << c.fraction;
        // The fan's triangles from the centre: a point is inside when one triangle holds it.
        auto holds = [&](Vec2 q) {
            for (size_t i = 1; i + 1 < fan.size(); ++i)
                if (Area({fan[0], fan[i], q}) + Area({fan[i], fan[i + 1], q}) + Area({fan[i + 1], fan[0], q}) <=
                    Area({fan[0], fan[i], fan[i + 1]}) + 0.01f)
                    return true;
            return false;
        };
        EXPECT_TRUE(holds(c.inside));
        EXPECT_FALSE(holds(c.outside));
    }
    EXPECT_TRUE(RadialSlice(square, {50, 50}, 0, false).empty());
    EXPECT_NEAR(Area(RadialSlice(square, {50, 50}, 1, false)), 10000, 1);
}

TEST(Geometry, ClipsAndRoundsShapes) {
    EXPECT_NEAR(Area(ClipToRect(RoundedRect({0, 0, 100, 100}, 0), {50, -10, 200, 200})), 5000, 0.5f);
    EXPECT_TRUE(ClipToRect(RoundedRect({0, 0, 10, 10}, 0), {20, 20, 5, 5}).empty());
    // A fully rounded square is nearly a circle; the radius never exceeds half the short side.
    EXPECT_NEAR(Area(RoundedRect({0, 0, 100, 100}, 500)), 3.14159f * 2500, 80);
}

TEST(Geometry, LetterboxesAndMapsBack) {
    Viewport wide = Viewport::Fit(1000, 960);  // height limits: scale 0.5, bars left and right
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_FLOAT_EQ(wide.offsetX, 230);
    EXPECT_FLOAT_EQ(wide.offsetY, 0);
    Vec2 back = wide.ToCanvas(wide.ToOutput().Apply({540, 100}));
    EXPECT_NEAR(back.x, 540, 1e-3);
    EXPECT_NEAR(back.y, 100, 1e-3);

    // Scale about a pivot keeps the pivot; a parent's scale moves its children towards its pivot.
    Affine parent = Affine::About({100, 100}, 0.5f, 0.5f, 0);
    Vec2 p = (parent * Affine::About({200, 100}, 1, 1, 0)).Apply({200, 100});
    EXPECT_NEAR(p.x, 150, 1e-3);
    Vec2 r = Affine::About({0, 0}, 1, 1, 90).Apply({10, 0});  // counter-clockwise on screen: right turns up
    EXPECT_NEAR(r.x, 0, 1e-4);
    EXPECT_NEAR(r.y, -10, 1e-4);
}

}  // namespace
