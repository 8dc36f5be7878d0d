#include "engine/sdl/sprites.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {
bool InsideStar(float x, float y) {
    // Five points, the top one up; a point is inside when it is inside the outline polygon.
    constexpr int kPoints = 10;
    float px[kPoints], py[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        float r = i % 2 == 0 ? 0.5f : 0.2f;
        float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        px[i] = r * std::cos(a);
        py[i] = r * std::sin(a) + 0.03f;
    }
    bool inside = false;
    for (int i = 0, j = kPoints - 1; i < kPoints; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
    return inside;
}

bool Inside(Shape shape, float x, float y) {  // x, y centred: -0.5..0.5, y down
    float r = std::hypot(x, y);
    switch (shape) {
        case Shape::Circle: return r <= 0.48f;
        case Shape::Ring: return r <= 0.48f && r >= 0.36f;
        case Shape::Dot: return r <= 0.5f;
        case Shape::Heart: {
            float hx = x * 2.6f, hy = -(y * 2.6f - 0.15f);  // y up for the curve
            float k = hx * hx + hy * hy - 1;
            return k * k * k - hx * hx * hy * hy * hy <= 0;
        }
        case Shape::Star: return InsideStar(x, y);
        case Shape::Diamond: return std::fabs(x) * 1.3f + std::fabs(y) <= 0.48f;
        case Shape::Crescent: return r <= 0.46f && std::hypot(x - 0.18f, y - 0.1f) > 0.36f;
    }
    return false;
}
}  // namespace

float ShapeCoverage(Shape shape, float x, float y) {
    float cx = x - 0.5f, cy = y - 0.5f;
    if (shape == Shape::Dot) {  // a soft dot: fades out towards its edge
        float t = std::max(0.0f, 1 - std::hypot(cx, cy) * 2);
        return t * t;
    }
    return Inside(shape, cx, cy) ? 1.0f : 0.0f;
}

}  // namespace engine::sdl
